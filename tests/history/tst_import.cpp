// The passes of the import over the bytes of a results file, and the staging of its lines.
#include "core/errors.h"
#include "database/database.h"
#include "database/draws.h"
#include "database/rebuild.h"
#include "history/import.h"
#include "tests/fixtures/actinghost.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/testmain.h"
#include "tests/writefile.h"

#include <QtTest>

#include <sqlite3.h>

#include <functional>
#include <memory>

using namespace tavo;
using tavo::testing::writeFile;

namespace {

// Counts how often the import lets events run.
class CountingHost : public SilentHost {
public:
    // Raised before the comparison with cancelAfter, so it also counts the call that throws.
    int events = 0;
    int cancelAfter = -1; // raises Cancelled at that call, as a closed window does
    void TraiteEvenements() override
    {
        // With cancelAfter at 3 the first two calls return and the third throws, leaving events at
        // 3. The default of -1 can't match a count that starts at 0 and goes up, so such a host
        // doesn't cancel.
        ++events;
        if (events == cancelAfter)
            throw Cancelled();
    }
};

// A folder with a database holding a short history and a results file of other draws.
class ImportFolder {
public:
    // m_dir is declared last but is still constructed before this body runs, so the paths are
    // usable here. The database is a local and is closed on return, which lets a test read its
    // bytes or open it again.
    ImportFolder()
    {
        Database db(database());
        // Twelve draws here against 300 in the results file: a count of 300 after an import can
        // only come from the file, not from the history that was there before.
        fixtures::stageLines(db, fixtures::generateResults(12, 3, QDate(2010, 1, 4)));
        SilentHost host;
        PrepareBase(db, host);
        file = fixtures::resultsFileText(fixtures::generateResults(300, 11));
        writeFile(csv(), file);
    }
    QString database() const { return m_dir.filePath("Tavo.Mdb"); }
    QString csv() const { return m_dir.filePath("Tavo.csv"); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Hidden entries are listed too, so a temporary file left behind under a dotted name also
    // shows up. The sort is case-sensitive, which puts "Tavo.Mdb" before "Tavo.csv".
    QStringList entries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The bytes first written to csv(), kept so that a test can derive a changed file from them or
    // check that the file on disk is untouched.
    QByteArray file;

private:
    QTemporaryDir m_dir;
};

// The commit hook of the connection, for an action between the checks before the commit and
// the replacement of the file after it.
int runCommitAction(void* action)
{
    (*static_cast<std::function<void()>*>(action))();
    // Zero lets SQLite go on with the commit; any other value would turn it into a rollback.
    return 0;
}

// Gives the fields a type that QCOMPARE can compare with the QList values held in the test tables.
QList<QByteArray> asList(const FileFields& fields)
{
    return QList<QByteArray>(fields.begin(), fields.end());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. The early tests hand bytes straight to the
// passes; the later ones run importResultsFile on a temporary folder. Each test builds its own
// data, so none depends on another having run.
class TestImportPasses : public QObject {
    Q_OBJECT

private slots:
    void passes_data()
    {
        QTest::addColumn<QByteArray>("file");
        // The rows leave out the header line, while the rewritten text below keeps it.
        QTest::addColumn<QList<QList<QByteArray>>>("rows");
        QTest::addColumn<QByteArray>("rewritten");

        // The first pass turns the line into "a;b;cc\r\n" and the second takes the last two bytes
        // off, the mark and what should be the final ;. Here that second byte is the data "c", so
        // "a;b;" remains and its third field is empty.
        QTest::newRow("three one-letter fields")
            << QByteArray("h;\na;b;c\n") << QList<QList<QByteArray>>{{"a", "b", ""}}
            << QByteArray("h\r\na;b;\r\n");
        // With the final ; present, "a;b;c;c" loses only ";c" and all three fields survive.
        QTest::newRow("three fields and a final ;")
            << QByteArray("h;\na;b;c;\n") << QList<QList<QByteArray>>{{"a", "b", "c"}}
            << QByteArray("h\r\na;b;c\r\n");
        // "d;e;f;" has no line feed after it, so the first pass drops it and only one row remains.
        QTest::newRow("last line without a line feed")
            << QByteArray("h;\na;b;c;\nd;e;f;") << QList<QList<QByteArray>>{{"a", "b", "c"}}
            << QByteArray("h\r\na;b;c\r\n");
        // Neither line ends in ;, so each loses its last letter: "devise" becomes "devis" and
        // "eur" becomes "eu".
        QTest::newRow("header and one draw line")
            << QByteArray("annee;date_de_tirage;boule_1;devise\n2012037;20120326;36;eur\n")
            << QList<QList<QByteArray>>{{"2012037", "20120326", "36", "eu"}}
            << QByteArray("annee;date_de_tirage;boule_1;devis\r\n2012037;20120326;36;eu\r\n");
        QTest::newRow("a field holding the byte 0xE9")
            << QByteArray("h;\nd\xe9j\xe0;x;\n") << QList<QList<QByteArray>>{{"d\xe9j\xe0", "x"}}
            << QByteArray("h\r\nd\xe9j\xe0;x\r\n");
        // After the first pass the text is "ab\rcd;c\r\n", which the carriage return splits in
        // two. "cd;c" gives "cd", while "ab" leaves neither a row nor a blank line in the
        // rewritten text.
        QTest::newRow("a carriage return inside a line ends a line")
            << QByteArray("h;\nab\rcd;\n") << QList<QList<QByteArray>>{{"cd"}}
            << QByteArray("h\r\ncd\r\n");
        QTest::newRow("several lines keep their order")
            << QByteArray("h;\n1;2;\n3;4;\n5;6;\n")
            << QList<QList<QByteArray>>{{"1", "2"}, {"3", "4"}, {"5", "6"}}
            << QByteArray("h\r\n1;2\r\n3;4\r\n5;6\r\n");
    }
    void passes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QList<QByteArray>>, rows);
        QFETCH(QByteArray, rewritten);
        SilentHost host;
        const QByteArray marked = firstPass(file, host);
        const QByteArray normalised = secondPass(marked);
        QCOMPARE(normalised, rewritten);
        QList<QList<QByteArray>> fields;
        // dataLines passes over the header, and fieldsOf keeps an empty last field: "a;b;" gives
        // three fields, not two.
        for (const QByteArray& line : dataLines(normalised))
            fields << asList(fieldsOf(line));
        QCOMPARE(fields, rows);
    }

    void firstPassMarksEveryLine()
    {
        SilentHost host;
        // Each line feed becomes "c\r\n", even on an empty line, and a carriage return already
        // there stays in front of the mark. "rest" has no line feed and is dropped.
        QCOMPARE(firstPass("ab\n\ncd\r\nrest", host), QByteArray("abc\r\nc\r\ncd\rc\r\n"));
        // Nothing counts as a line without a line feed, so the result is empty; the second pass
        // then refuses it, as the rows below check.
        QCOMPARE(firstPass("no line feed at all", host), QByteArray());
    }

    void filesTheSecondPassRefuses_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no line feed") << QByteArray("annee;date;boule_1;");
        QTest::newRow("empty file") << QByteArray();
        // The lines already end in \r\n, so the first pass gives "h\rc\r\na;b;c\rc\r\n", where the
        // mark stands alone as a line after each old carriage return. This keeps a rewritten file
        // from losing two more bytes per line in a second import.
        QTest::newRow("already imported") << QByteArray("h\r\na;b;c\r\n");
        // The empty line becomes a line holding only the mark, too short to lose two bytes.
        QTest::newRow("empty line") << QByteArray("h;\na;b;\n\nc;d;\n");
        QTest::newRow("empty last line") << QByteArray("h;\na;b;\n\n");
    }
    void filesTheSecondPassRefuses()
    {
        QFETCH(QByteArray, file);
        SilentHost host;
        QVERIFY_THROWS_EXCEPTION(DataError, secondPass(firstPass(file, host)));
    }

    void importLinesEndAtCarriageReturns()
    {
        // A carriage return ends a line and takes a line feed right after it along. A line feed
        // elsewhere is content, hence "c\nd", and the text after the last carriage return still
        // counts as a line.
        const auto lines = importLines("a\r\nb\rc\nd\r\n\r\ne");
        QCOMPARE(QList<QByteArray>(lines.begin(), lines.end()),
                 (QList<QByteArray>{"a", "b", "c\nd", "", "e"}));
        QVERIFY(importLines("").empty());
        // A final \r\n doesn't open another, empty line.
        QCOMPARE(importLines("x\r\n").size(), size_t(1));
    }

    void firstPassLetsEventsRunEveryFewThousandBytes()
    {
        // A million characters in lines of 25: events run, but not once per character or line.
        QByteArray file;
        while (file.size() < 1000000)
            file += "2012037;20120326;36;14;\n";
        CountingHost host;
        const QByteArray marked = firstPass(file, host);
        // One line feed out for each one in: letting events run in the middle of the text neither
        // loses nor doubles a line.
        QCOMPARE(marked.count('\n'), file.count('\n'));
        // The two bounds allow from one call per 10000 bytes to one per 1000. Fewer would leave a
        // window unresponsive for longer, more would slow down the pass.
        QVERIFY2(host.events >= 100, qPrintable(QString::number(host.events)));
        QVERIFY2(host.events <= file.size() / 1000, qPrintable(QString::number(host.events)));
    }

    void firstPassStopsWhenTheHostCancels()
    {
        QByteArray file;
        while (file.size() < 100000)
            file += "a;b;c;\n";
        CountingHost host;
        host.cancelAfter = 3;
        QVERIFY_THROWS_EXCEPTION(Cancelled, firstPass(file, host));
        // The count stays at the call that threw, so the pass let the exception out and didn't
        // call the host again.
        QCOMPARE(host.events, 3);
    }

    void stagedByPositionAsLatin1Text()
    {
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        // Bytes that the text of a statement would have to quote are stored as they are.
        stageFileLines(db, {"2012037;LUNDI\t;20120326;;36", "", "d\xe9j\xe0;a\"b\\c;'",
                            "\xe9t\xe9;x;\xff\xe0\xb0;;\xa0"});
        // The first five columns take the fields in file order. No staged line has more than five
        // fields, so boule_2 and devise show what happens to columns that a line doesn't reach.
        QSqlQuery query =
            db.execute("SELECT annee_numero_de_tirage, jour_de_tirage, date_de_tirage, "
                       "date_de_forclusion, boule_1, boule_2, devise FROM Tavo ORDER BY rowid");
        QList<QStringList> rows;
        while (query.next()) {
            QStringList row;
            // The bound must match the seven columns selected above. NULL gets its own text
            // because toString() gives an empty string for it as well, which would hide the
            // difference from an empty field.
            for (int i = 0; i < 7; ++i)
                row << (query.isNull(i) ? QStringLiteral("(null)") : query.value(i).toString());
            rows << row;
        }
        const QString null = QStringLiteral("(null)");
        // An empty field between two ; is stored as an empty string, a field the line doesn't have
        // as NULL, and an empty line still makes a row, all NULL. Each byte becomes the character
        // with the same code, so 0xE9 reads back as é.
        QCOMPARE(rows, (QList<QStringList>{
                           {"2012037", "LUNDI\t", "20120326", "", "36", null, null},
                           {null, null, null, null, null, null, null},
                           {QStringLiteral("déjà"), "a\"b\\c", "'", null, null, null, null},
                           {QStringLiteral("été"), "x", QStringLiteral("ÿà°"), "",
                            QStringLiteral("\u00a0"), null, null}}));
    }

    void moreFieldsThanColumnsStagesNothing()
    {
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        // 24 times "1;" and a last "1" make 25 fields, one for each column. One more ; adds a 26th
        // field, which is refused although it is empty.
        const QByteArray full = QByteArray("1;").repeated(24) + "1";
        QVERIFY_THROWS_EXCEPTION(DataError, stageFileLines(db, {full, full + ";"}));
        // The first of the two lines was valid by itself, so a count of 0 shows that the lines are
        // staged all together or not at all.
        QCOMPARE(db.rowCount("Tavo"), 0);
        stageFileLines(db, {full});
        QSqlQuery query = db.execute("SELECT annee_numero_de_tirage, devise FROM Tavo");
        QVERIFY(query.next());
        // The first and the last column are both filled, so 25 fields reach exactly to devise.
        QCOMPARE(query.value(0).toString(), "1");
        QCOMPARE(query.value(1).toString(), "1");
    }

    // The chosen file is compared, before the commit, with the one that was read; whatever was
    // done to it, the history stays and the file stays as it now is.
    void fileChangedDuringTheImport_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("replaced by another file") << "replaced";
        QTest::newRow("moved away") << "moved";
        QTest::newRow("deleted") << "deleted";
        QTest::newRow("written again in place, same size") << "rewritten";
        QTest::newRow("written again in place, longer") << "appended";
        QTest::newRow("replaced by a folder") << "folder";
    }
    void fileChangedDuringTheImport()
    {
        QFETCH(QString, change);
        ImportFolder folder;
        const QByteArray other = fixtures::resultsFileText(fixtures::generateResults(20, 99));
        QByteArray sameSize = folder.file;
        // The replacement differs from the byte it overwrites whatever that was: '1' becomes '2'
        // and anything else becomes '1'. The size stays equal, so size alone can't reveal this
        // change.
        sameSize[sameSize.size() / 2] = sameSize[sameSize.size() / 2] == '1' ? '2' : '1';
        const QString csv = folder.csv();
        fixtures::ActingHost host;
        // A QVERIFY that fails in here records the failure but returns from the lambda only, so
        // the import and the checks after it still run.
        host.action = [&] {
            if (change == "replaced") {
                writeFile(folder.path("new.csv"), other);
                // QFile::rename doesn't overwrite an existing file, so the first attempt fails
                // while csv is there, and the second removes it first.
                QVERIFY(QFile::rename(folder.path("new.csv"), csv) ||
                        (QFile::remove(csv) && QFile::rename(folder.path("new.csv"), csv)));
            } else if (change == "moved") {
                QVERIFY(QFile::rename(csv, folder.path("moved.csv")));
            } else if (change == "deleted") {
                QVERIFY(QFile::remove(csv));
            } else if (change == "rewritten") {
                // Later than the read by more than the clock's step, so that its time differs.
                QThread::msleep(30);
                writeFile(csv, sameSize);
            } else if (change == "appended") {
                // The header line of the other file is skipped, so the longer file still has a
                // single header and is well formed. Only the comparison with what was read can
                // refuse it.
                writeFile(csv, folder.file + other.mid(other.indexOf('\n') + 1));
            } else {
                QVERIFY(QFile::remove(csv));
                QVERIFY(QDir().mkdir(csv));
            }
        };
        const QByteArray before = fixtures::fileBytes(folder.database());
        const QStringList beforeEntries = folder.entries();
        {
            // The inner block closes the database before its file is compared byte by byte.
            Database db(folder.database());
            QVERIFY_THROWS_EXCEPTION(Error, importResultsFile(db, csv, host));
            // The failed import must have closed the transactions it opened, or later work on this
            // connection would run inside one of them.
            QCOMPARE(db.transactionDepth(), 0);
        }
        // The action was set above, so finding it empty means the host has used it. Without this
        // check, an import that failed earlier for some other reason would pass as well.
        QVERIFY(!host.action);
        QCOMPARE(fixtures::fileBytes(folder.database()), before);
        if (change == "replaced")
            QCOMPARE(fixtures::fileBytes(csv), other);
        else if (change == "moved")
            QCOMPARE(fixtures::fileBytes(folder.path("moved.csv")), folder.file);
        else if (change == "rewritten")
            QCOMPARE(fixtures::fileBytes(csv), sameSize);
        else if (change == "deleted")
            QVERIFY(!QFileInfo::exists(csv));
        else if (change == "folder")
            QVERIFY(QFileInfo(csv).isDir());
        // No copy of the rewritten text is left beside it.
        QStringList entries = folder.entries();
        // Only the "moved" case has this entry, put there by the test itself; in the other cases
        // the call removes nothing.
        entries.removeAll("moved.csv");
        QCOMPARE(entries, change == "moved" || change == "deleted" ? QStringList{"Tavo.Mdb"}
                                                                   : beforeEntries);
    }

    // After the commit the history is the file's; a file that cannot take the rewritten text
    // then is told as such, not as a failed import.
    void fileNotReplacedAfterTheCommit()
    {
        ImportFolder folder;
        const QString csv = folder.csv();
        // Declared before the database, so it is destroyed after it: the hook holds only a pointer
        // to this object, which has to outlive its use by the connection.
        std::function<void()> action = [&] {
            QFile::remove(csv);
            QDir().mkdir(csv);
            // A file inside keeps the folder from being taken away by a plain removal, which works
            // only on an empty one.
            writeFile(csv + "/inside", "x");
        };
        SilentHost host;
        Database db(folder.database());
        sqlite3_commit_hook(db.handle(), runCommitAction, &action);
        QString warning;
        try {
            // An import that commits doesn't throw when the rewriting fails; the returned text is
            // the warning, and it is empty when everything went well.
            warning = importResultsFile(db, csv, host);
        } catch (const Error& error) {
            QFAIL(qPrintable(error.message()));
        }
        sqlite3_commit_hook(db.handle(), nullptr, nullptr);
        // Only the text before the first "\n\r" is compared, as the second argument is left empty
        // here.
        QVERIFY2(warning.startsWith(importFileNotRewrittenText(csv, "").section("\n\r", 0, 0)),
                 qPrintable(warning));
        QVERIFY(warning.endsWith("\n\r"));
        // 300 draws, not the earlier 12, show that the commit stood although the file couldn't be
        // replaced.
        QCOMPARE(drawCount(db), 300);
        QCOMPARE(db.rowCount("Tavo"), 300);
        QCOMPARE(folder.entries(), (QStringList{"Tavo.Mdb", "Tavo.csv"}));
        QVERIFY(QFileInfo(csv).isDir());
    }

    // The text after the last line feed is not a line, so no byte of it can refuse the file.
    void controlBytes_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("imports");
        QTest::newRow("end-of-file byte after the last line feed") << QByteArray("\x1a") << true;
        QTest::newRow("text and end-of-file byte after it") << QByteArray("2012;x\x1a") << true;
        // The length is given because the constructor would otherwise stop at the NUL and make an
        // empty array.
        QTest::newRow("NUL after the last line feed") << QByteArray("\0", 1) << true;
        QTest::newRow("end-of-file byte inside the last line") << QByteArray("\x1a\n") << false;
    }
    void controlBytes()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, imports);
        ImportFolder folder;
        QByteArray file = folder.file;
        if (!imports)
            file.chop(1); // the end-of-file byte then stands inside the last draw line
        writeFile(folder.csv(), file + tail);
        const QByteArray before = fixtures::fileBytes(folder.database());
        SilentHost host;
        {
            Database db(folder.database());
            if (imports) {
                // Holds either the returned warning or the message of an exception, so the check
                // below demands both an import that succeeds and a file that was rewritten.
                QString failure;
                try {
                    failure = importResultsFile(db, folder.csv(), host);
                } catch (const Error& error) {
                    failure = error.message();
                }
                QVERIFY2(failure.isEmpty(), qPrintable(failure));
                QCOMPARE(drawCount(db), 300);
            } else {
                QVERIFY_THROWS_EXCEPTION(DataError, importResultsFile(db, folder.csv(), host));
            }
        }
        if (!imports)
            QCOMPARE(fixtures::fileBytes(folder.database()), before);
    }

    void texts()
    {
        const QString instructions = importInstructions();
        QVERIFY(instructions.endsWith("\r\n"));
        // The last \r\n is cut off first, or the split would add an empty 21st entry.
        const QStringList lines = instructions.chopped(2).split("\r\n");
        QCOMPARE(lines.size(), 20);
        QCOMPARE(lines[2], "1        Import du fichier contenant les tirages");
        QCOMPARE(lines[11], "                Vous pouvez passer cette étape à condition");
        QCOMPARE(lines[15], "         Cliquez sur le bouton  'Mise à jour de la base de données'");
        QCOMPARE(importFailureText(), "Il s'est produit une erreur inconnue\n\rContactez moi à mon "
                                      "courriel\n\r'Adresse dans A Propos\n\r");
        QCOMPARE(operatorPageUrl("https://www.example.org"),
                 "https://www.example.org/jeux/tavo/tavo_s_historiques.php");
        // Without a base address the result is empty, rather than a path with no host in front.
        QCOMPARE(operatorPageUrl(""), QString());
    }
};

TAVO_TEST(TestImportPasses)
#include "tst_import.moc"
