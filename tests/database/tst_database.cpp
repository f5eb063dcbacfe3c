// The draw database: opening and checking Tavo.Mdb, the group tables, the rebuild and the sorts.
#include "core/errors.h"
#include "database/database.h"
#include "database/draws.h"
#include "database/groups.h"
#include "database/rebuild.h"
#include "database/startup.h"
#include "database/statistics.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/testmain.h"

#include <QtTest>

#include <map>
#include <memory>

using namespace tavo;
using fixtures::fileBytes;
using fixtures::stagingLine;

namespace {

// Records what the rebuild asks of the window side, in order.
class RecordingHost : public TaskHost {
public:
    // One entry for each call, with its arguments or the resulting value in the text. Tests
    // compare the whole list, so a changed order of calls shows as well as a missing one.
    QStringList log;
    int value = 0;
    int maximum = 0;
    // Set by Sablier and cleared by defaultPointer. Together with progressShown it tells after a
    // failure whether the rebuild left the window side in its waiting state.
    bool pointerBusy = false;
    bool progressShown = false;

    void Sablier() override
    {
        log << "Sablier";
        pointerBusy = true;
    }
    void defaultPointer() override
    {
        log << "defaultPointer";
        pointerBusy = false;
    }
    void showMainWindow() override { log << "showMainWindow"; }
    // Starts a phase: the bar goes back to zero with a new maximum. The step is logged but not
    // used, since Increment goes on by one.
    void Depart(const QString& text, qint16 max, qint16 step) override
    {
        log << QStringLiteral("Depart %1 %2 %3").arg(text).arg(max).arg(step);
        value = 0;
        maximum = max;
        progressShown = true;
    }
    void Increment() override
    {
        // The value stops at the maximum, and the log gets the value after this check. Before a
        // first Depart the maximum is 0, so an Increment would be logged as 0.
        if (value + 1 <= maximum)
            ++value;
        log << QStringLiteral("Increment %1").arg(value);
    }
    void closeProgress() override
    {
        log << "closeProgress";
        progressShown = false;
    }
    void TraiteEvenements() override { log << "TraiteEvenements"; }
};

// Reads a group table into a map from key to count. Should a key occur in two rows, the later one
// would replace the earlier, so tests that care about the number of rows compare the map's size or
// use rowCount.
std::map<QString, int> tableContents(Database& db, const QString& table)
{
    std::map<QString, int> rows;
    QSqlQuery query = db.execute("SELECT Numeros, Sorties FROM " + table);
    while (query.next())
        rows[query.value(0).toString()] = query.value(1).toInt();
    return rows;
}

// Reads the draws in the order of their row ids and not by date, to show in which order they were
// inserted. Values are returned as text, which makes the stored form of the date, such as
// 2012-03-26, visible too.
QList<QStringList> sortiesInStoredOrder(Database& db)
{
    QList<QStringList> rows;
    QSqlQuery query = db.execute("SELECT DateTirage, numero1, numero2, numero3, numero4, numero5, "
                                 "NumeroChance FROM Sorties ORDER BY rowid");
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < 7; ++i)
            row << query.value(i).toString();
        rows << row;
    }
    return rows;
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private:
    // Declared before the database so that it is destroyed after it, members going in reverse
    // order. The folder must outlive the open file inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;
    QString path() const { return m_dir->filePath("Tavo.Mdb"); }

private slots:
    // statusPanelTexts expects French month names, so the locale of the machine must not decide
    // them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    // Runs before each test and before each data row, so that no test sees rows stored by another.
    // The file does not exist yet in the new folder, and opening the database creates it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_db = std::make_unique<Database>(path());
    }
    void cleanup()
    {
        // The database has to be closed before its folder goes, since an open file can keep the
        // folder from being removed on some platforms.
        m_db.reset();
        m_dir.reset();
    }

    void newFileHasTheFullSchemaAndReopens()
    {
        for (const char* table :
             {"Sorties", "Groupe2", "Groupe3", "Groupe4", "Groupe5", "MesNumeros", "Tavo"})
            QCOMPARE(m_db->rowCount(table), 0);
        // Closing the first connection before the second is opened shows that the draw reached the
        // file. The numbers must come back in the order given, 7 before 5, not sorted.
        appendDraw(*m_db, {QDate(2024, 3, 5), {7, 41, 12, 30, 5}, 3});
        m_db.reset();
        Database reopened(path());
        QCOMPARE(drawCount(reopened), 1);
        const auto latest = latestDraw(reopened);
        QVERIFY(latest);
        QCOMPARE(latest->DateTirage, QDate(2024, 3, 5));
        QCOMPARE(latest->numeros, (std::array<int, 5>{7, 41, 12, 30, 5}));
        QCOMPARE(latest->NumeroChance, 3);
    }

    // The column holds either one of the words text and empty or SQL statements to run on a good
    // copy. In the last row the table exists with both columns, but its key has lost its
    // uniqueness.
    void notATavoDatabase_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("text file") << "text";
        QTest::newRow("empty database") << "empty";
        QTest::newRow("table missing") << "DROP TABLE Groupe4";
        QTest::newRow("staging table missing") << "DROP TABLE Tavo";
        QTest::newRow("date index missing") << "DROP INDEX DateTirage";
        QTest::newRow("column missing") << "ALTER TABLE MesNumeros DROP COLUMN NumeroChance";
        QTest::newRow("group key not unique")
            << "DROP TABLE Groupe3; CREATE TABLE Groupe3 (Numeros TEXT, Sorties INTEGER)";
    }
    void notATavoDatabase()
    {
        QFETCH(QString, damage);
        // The original is closed before it is copied, so that the copy is taken from a file nobody
        // is writing to.
        m_db.reset();
        const QString other = m_dir->filePath("Autre.Mdb");
        if (damage == "text") {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("annee_numero_de_tirage;jour_de_tirage\n2012037;LUNDI\n");
        } else if (damage == "empty") {
            // Opening for writing and closing again leaves a file of zero bytes. It must be
            // refused, although a path with no file at all gets a new database.
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QFile::copy(path(), other));
            // The copy is still valid at this point, so it opens, and the statements then spoil
            // it. The connection ends with this block, before the bytes are read below.
            Database db(other);
            for (const QString& statement : damage.split("; "))
                db.execute(statement);
        }
        // Taken after the damage is done and the file closed. The comparison at the end shows that
        // a refused file is left as it was, without missing tables being added to it.
        const QByteArray before = fileBytes(other);
        bool raised = false;
        try {
            Database db(other);
        } catch (const DatabaseError& error) {
            raised = true;
            // The message must name the file, so that a user can see which one was refused.
            QVERIFY2(error.message().contains("Autre.Mdb"), qPrintable(error.message()));
        }
        QVERIFY(raised);
        QCOMPARE(fileBytes(other), before);
    }

    // A missing file is created, but a missing folder is not: the opening fails and leaves nothing
    // behind.
    void folderThatCannotHoldTheFile()
    {
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 Database(m_dir->filePath("absent/folder/Tavo.Mdb")));
        QVERIFY(!QFile::exists(m_dir->filePath("absent/folder/Tavo.Mdb")));
    }

    // The first block ends without a commit, so the destructor of Transaction takes the stored
    // draw back. The second block stores the same draw and commits, and it stays.
    void transactionRollsBackUnlessCommitted()
    {
        {
            Transaction transaction(*m_db);
            appendDraw(*m_db, {QDate(2024, 3, 5), {1, 2, 3, 4, 5}, 1});
        }
        QCOMPARE(drawCount(*m_db), 0);
        {
            Transaction transaction(*m_db);
            appendDraw(*m_db, {QDate(2024, 3, 5), {1, 2, 3, 4, 5}, 1});
            transaction.commit();
        }
        QCOMPARE(drawCount(*m_db), 1);
    }

    // Each row breaks one rule of a draw: five different numbers from 1 to 49, a chance number
    // from 1 to 10 and a valid date. The values 0, 50 and 11 stand just outside those ranges.
    void invalidDrawsAreNotStored_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("chance");
        QTest::newRow("repeated number") << QDate(2024, 1, 1) << QList<int>{1, 2, 3, 3, 5} << 1;
        QTest::newRow("zero") << QDate(2024, 1, 1) << QList<int>{0, 2, 3, 4, 5} << 1;
        QTest::newRow("fifty") << QDate(2024, 1, 1) << QList<int>{1, 2, 3, 4, 50} << 1;
        QTest::newRow("chance 0") << QDate(2024, 1, 1) << QList<int>{1, 2, 3, 4, 5} << 0;
        QTest::newRow("chance 11") << QDate(2024, 1, 1) << QList<int>{1, 2, 3, 4, 5} << 11;
        QTest::newRow("no date") << QDate() << QList<int>{1, 2, 3, 4, 5} << 1;
    }
    void invalidDrawsAreNotStored()
    {
        QFETCH(QDate, date);
        QFETCH(QList<int>, numbers);
        QFETCH(int, chance);
        // The five entries are read by index, so a row's list must hold at least five numbers.
        Draw draw{date, {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]}, chance};
        QVERIFY_THROWS_EXCEPTION(DataError, appendDraw(*m_db, draw));
        QCOMPARE(drawCount(*m_db), 0);
    }

    // The chance numbers 1 to 4 mark the order of storing. Two draws share the latest date, and
    // the one stored later counts as the latest. The draw stored last of all has the earliest
    // date, so taking the last row alone would give 4.
    void latestDrawIsTheLastStoredOfTheLatestDate()
    {
        appendDraw(*m_db, {QDate(2024, 3, 9), {1, 2, 3, 4, 5}, 1});
        appendDraw(*m_db, {QDate(2024, 3, 11), {6, 7, 8, 9, 10}, 2});
        appendDraw(*m_db, {QDate(2024, 3, 11), {11, 12, 13, 14, 15}, 3});
        appendDraw(*m_db, {QDate(2024, 3, 6), {16, 17, 18, 19, 20}, 4});
        const auto latest = latestDraw(*m_db);
        QVERIFY(latest);
        QCOMPARE(latest->DateTirage, QDate(2024, 3, 11));
        QCOMPARE(latest->NumeroChance, 3);
        // Sorted by date, with draws of one date kept in the order they were stored: 6 March, 9
        // March, then both of 11 March, which gives 4, 1, 2, 3.
        const auto ordered = drawsInDateOrder(*m_db);
        QCOMPARE(ordered.size(), size_t(4));
        QCOMPARE(ordered[0].NumeroChance, 4);
        QCOMPARE(ordered[1].NumeroChance, 1);
        QCOMPARE(ordered[2].NumeroChance, 2);
        QCOMPARE(ordered[3].NumeroChance, 3);
    }

    // The group tables.

    void drawText_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("text");
        QTest::newRow("as drawn, not sorted") << QList<int>{36, 14, 49, 29, 3} << "36,14,49,29,03";
        QTest::newRow("single digits") << QList<int>{1, 2, 3, 4, 5} << "01,02,03,04,05";
    }
    // The text keeps the order of drawing and pads each number to two digits, so it has a fixed
    // length of 14 characters. The key functions below rely on those fixed places.
    void drawText()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, text);
        QCOMPARE(TexteTirage({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]}), text);
    }

    // The same five numbers in different orders and with different separators. They must give the
    // same keys, so the numbers are sorted first and the characters between them are ignored.
    void keysDoNotDependOnTheOrderOfTheNumbers_data()
    {
        QTest::addColumn<QString>("texteTirage");
        QTest::newRow("ascending") << "03,14,29,36,49";
        QTest::newRow("descending") << "49,36,29,14,03";
        QTest::newRow("as drawn") << "36,14,49,29,03";
        QTest::newRow("other separators") << "36-14/49.29 03";
    }
    void keysDoNotDependOnTheOrderOfTheNumbers()
    {
        QFETCH(QString, texteTirage);
        const auto keys = combinationKeys(texteTirage);
        // The array holds the keys by size, pairs at index 0 up to the full five at index 3. Five
        // numbers give 10 pairs, 10 triples, 5 fours and 1 five, each list in ascending order.
        QCOMPARE(keys[0], (std::vector<QString>{"03,14", "03,29", "03,36", "03,49", "14,29",
                                                "14,36", "14,49", "29,36", "29,49", "36,49"}));
        QCOMPARE(keys[1].size(), size_t(10));
        QCOMPARE(keys[1].front(), "03,14,29");
        QCOMPARE(keys[1].back(), "29,36,49");
        QCOMPARE(keys[2], (std::vector<QString>{"03,14,29,36", "03,14,29,49", "03,14,36,49",
                                                "03,29,36,49", "14,29,36,49"}));
        QCOMPARE(keys[3], (std::vector<QString>{"03,14,29,36,49"}));
    }

    void countedKeysAreTheKeysOfTheDrawText_data()
    {
        QTest::addColumn<QString>("texteTirage");
        QTest::newRow("as drawn") << "36,14,49,29,03";
        QTest::newRow("extremes") << "49,01,48,02,25";
        QTest::newRow("other separators") << "07-41/12.30 05";
    }
    // GroupCounts holds its keys as codes, while combinationKeys builds texts. This test ties the
    // two together by turning the codes back into text.
    void countedKeysAreTheKeysOfTheDrawText()
    {
        QFETCH(QString, texteTirage);
        GroupCounts counts;
        counts.add(texteTirage);
        const auto keys = combinationKeys(texteTirage);
        for (int size = 2; size <= 5; ++size) {
            QStringList counted;
            // One draw contains each of its combinations once, so a count above 1 would mean that
            // two different combinations share a code.
            for (const auto& [code, count] : counts.table(size)) {
                QCOMPARE(count, 1);
                counted << GroupCounts::keyText(code, size);
            }
            const auto& expected = keys[size - 2];
            // The lists are compared with their order, so the table must also come out in the
            // order of the key texts.
            QCOMPARE(counted, QStringList(expected.begin(), expected.end()));
        }
        // The same numbers given as numbers count the same keys.
        GroupCounts again;
        again.add(texteTirage);
        // Each number takes two characters with one separator after it, hence the starts 0, 3, 6,
        // 9 and 12. If the two forms of add made different codes, some entries would stay at 1
        // instead of reaching 2.
        again.add({texteTirage.mid(0, 2).toInt(), texteTirage.mid(3, 2).toInt(),
                   texteTirage.mid(6, 2).toInt(), texteTirage.mid(9, 2).toInt(),
                   texteTirage.mid(12, 2).toInt()});
        for (int size = 2; size <= 5; ++size) {
            for (const auto& entry : again.table(size))
                QCOMPARE(entry.second, 2);
        }
    }

    void drawTextsThatAreNotNumbersAreRefused()
    {
        GroupCounts counts;
        QVERIFY_THROWS_EXCEPTION(DataError, counts.add(QString("01,02,03,04")));
        // This text has the right length of 14, but the third pair of characters is "3," and not a
        // number. A check of the length alone would miss it.
        QVERIFY_THROWS_EXCEPTION(DataError, counts.add(QString("01,02,3,,04,05")));
        QVERIFY_THROWS_EXCEPTION(DataError, counts.add(std::array<int, 5>{1, 2, 3, 4, 100}));
        // A refused draw must leave no keys behind, not even those of the numbers read before the
        // bad one.
        for (int size = 2; size <= 5; ++size)
            QVERIFY(counts.table(size).empty());
        // Single digits without their zero are refused here too, and before anything is written to
        // the tables.
        QVERIFY_THROWS_EXCEPTION(DataError, CompileGroupes(*m_db, "1,2,3,4,5"));
        QCOMPARE(m_db->rowCount("Groupe2"), 0);
    }

    void oneDrawIntoEmptyTables()
    {
        CompileGroupes(*m_db, "36,14,49,29,03");
        // The number of ways to choose 2, 3, 4 and 5 numbers out of five.
        const int expected[] = {10, 10, 5, 1};
        for (int k = 2; k <= 5; ++k) {
            const auto rows = tableContents(*m_db, QStringLiteral("Groupe%1").arg(k));
            QCOMPARE(int(rows.size()), expected[k - 2]);
            for (const auto& [key, count] : rows) {
                // A key of k numbers has two digits for each and a comma between them: 3 * 3 - 1 =
                // 8 characters for "03,14,29".
                QCOMPARE(key.size(), 3 * k - 1);
                QCOMPARE(count, 1);
            }
        }
        QCOMPARE(tableContents(*m_db, "Groupe5").begin()->first, "03,14,29,36,49");
    }

    // The draws share 5, 12 and 30. This makes three pairs and one triple that count 2, while the
    // other keys count 1.
    void twoDrawsSharingThreeNumbers()
    {
        CompileGroupes(*m_db, "05,12,30,41,07");
        CompileGroupes(*m_db, "30,02,12,44,05");
        const std::map<int, std::map<QString, int>> raised = {
            {2, {{"05,12", 2}, {"05,30", 2}, {"12,30", 2}}}, {3, {{"05,12,30", 2}}}};
        // Two draws give 20 pairs, of which 3 are shared, so 17 rows. In the same way 20 - 1 = 19
        // triples, and no shared fours or fives, so 10 and 2.
        const int distinct[] = {17, 19, 10, 2};
        for (int k = 2; k <= 5; ++k) {
            const auto rows = tableContents(*m_db, QStringLiteral("Groupe%1").arg(k));
            QCOMPARE(int(rows.size()), distinct[k - 2]);
            for (const auto& [key, count] : rows) {
                const auto table = raised.find(k);
                const bool shared = table != raised.end() && table->second.count(key);
                QVERIFY2(count == (shared ? 2 : 1), qPrintable(key));
            }
        }
    }

    // The second draw has the same numbers in reverse. Its keys must meet those of the first,
    // raising the counts without new rows.
    void theSameDrawTwiceCountsTwice()
    {
        CompileGroupes(*m_db, "01,02,03,04,05");
        CompileGroupes(*m_db, "05,04,03,02,01");
        for (int k = 2; k <= 5; ++k) {
            for (const auto& [key, count] : tableContents(*m_db, QStringLiteral("Groupe%1").arg(k)))
                QCOMPARE(count, 2);
        }
    }

    // Many keys of one size go in by runs, with events between runs; each key keeps its count,
    // and counts gathered after a first reading join it.
    void manyCountsAddedToTablesThatHoldSome()
    {
        CompileGroupes(*m_db, "01,02,03,04,05");
        GroupCounts counts;
        std::map<QString, int> expected[4];
        // The expected counts start from what the tables already hold. The length of a key tells
        // its size: "01,02,03" has 8 characters, (8 + 1) / 3 = 3 numbers, so it belongs at index 3
        // - 2 = 1.
        for (const auto& rows : {tableContents(*m_db, "Groupe2"), tableContents(*m_db, "Groupe3"),
                                 tableContents(*m_db, "Groupe4"), tableContents(*m_db, "Groupe5")})
            for (const auto& [key, count] : rows)
                expected[(key.size() + 1) / 3 - 2][key] += count;
        // A fixed seed gives the same draws in every run. The multiplication below overflows on
        // purpose, which is well defined for unsigned values.
        quint32 seed = 7;
        const auto draw = [&seed] {
            std::array<int, 5> numeros{};
            for (int i = 0; i < 5; ++i) {
                bool again = true;
                while (again) {
                    seed = seed * 1103515245u + 12345u;
                    // The upper 16 bits are used because the low bits of such a generator repeat
                    // after short periods. The remainder by 49 plus 1 gives 1 to 49.
                    numeros[i] = int(seed >> 16) % 49 + 1;
                    // Only the places filled so far are searched. The rest of the array still
                    // holds zeros, and a repeated number is drawn again.
                    again = std::find(numeros.begin(), numeros.begin() + i, numeros[i]) !=
                            numeros.begin() + i;
                }
            }
            return numeros;
        };
        for (int d = 0; d < 6000; ++d) {
            const std::array<int, 5> numeros = draw();
            // Reading a table half way makes the counts available while more are still to come.
            // The 3000 draws added afterwards must not be lost or kept apart from the earlier
            // ones.
            if (d == 3000)
                QVERIFY(!counts.table(4).empty());
            counts.add(numeros);
            const auto keys = combinationKeys(TexteTirage(numeros));
            for (int k = 0; k < 4; ++k)
                for (const QString& key : keys[k])
                    ++expected[k][key];
        }
        // Makes sure that the test has enough different keys of one size to need several runs.
        // Fewer draws could pass without reaching that case.
        QVERIFY(expected[2].size() > 20000);
        RecordingHost host;
        addGroupCounts(*m_db, counts, &host);
        QVERIFY(host.log.contains("TraiteEvenements"));
        for (int k = 2; k <= 5; ++k)
            QVERIFY2(tableContents(*m_db, QStringLiteral("Groupe%1").arg(k)) == expected[k - 2],
                     qPrintable(QStringLiteral("Groupe%1").arg(k)));
    }

    // The rebuild.

    void rebuildKeepsStagingOrderAndCompilesEveryDraw()
    {
        // The rows are not in date order and two share a date, so that storing them by date would
        // show. The pair 14 and 29 is in the first, third and fourth rows.
        fixtures::stageLines(*m_db, {stagingLine("20120326", {"36", "14", "49", "29", "13"}, "6"),
                                     stagingLine("20081006", {"19", "33", "41", "24", "27"}, "9"),
                                     stagingLine("20100602", {"14", "29", "2", "3", "4"}, "10"),
                                     stagingLine("20100602", {"14", "29", "36", "7", "8"}, "1")});
        SilentHost host;
        PrepareBase(*m_db, host);
        const QList<QStringList> stored = sortiesInStoredOrder(*m_db);
        QCOMPARE(stored.size(), 4);
        QCOMPARE(stored[0], (QStringList{"2012-03-26", "36", "14", "49", "29", "13", "6"}));
        QCOMPARE(stored[1][0], "2008-10-06");
        QCOMPARE(stored[2], (QStringList{"2010-06-02", "14", "29", "2", "3", "4", "10"}));
        QCOMPARE(stored[3][0], "2010-06-02");
        const auto pairs = tableContents(*m_db, "Groupe2");
        // Three of the four draws hold both 14 and 29. The number 36 is with them in the first and
        // the last, which gives 2 for its pairs and for the triple below.
        QCOMPARE(pairs.at("14,29"), 3);
        QCOMPARE(pairs.at("14,36"), 2);
        QCOMPARE(pairs.at("29,36"), 2);
        QCOMPARE(pairs.at("19,24"), 1);
        QCOMPARE(tableContents(*m_db, "Groupe3").at("14,29,36"), 2);
        QCOMPARE(m_db->rowCount("Groupe5"), 4);
        // The staging table is read, not consumed.
        QCOMPARE(m_db->rowCount("Tavo"), 4);
    }

    void oneStagingRowShowsEachPhaseWithMaximumTwo()
    {
        fixtures::stageLines(*m_db, {stagingLine("20240305", {"7", "41", "12", "30", "5"}, "3")});
        RecordingHost host;
        PrepareBase(*m_db, host);
        // The complete course of a rebuild: the waiting pointer comes first and the normal one
        // last, and each of the two phases closes its progress before the next begins. One staged
        // row gives a maximum of 2 and a single Increment, so the bar ends at 1.
        QCOMPARE(host.log,
                 (QStringList{"Sablier", "showMainWindow",
                              "Depart Preparation de la base de données 2 1", "Increment 1",
                              "closeProgress", "Depart Compilation des Tables des Sorties 2 1",
                              "Increment 1", "closeProgress", "defaultPointer"}));
        QCOMPARE(drawCount(*m_db), 1);
    }

    // Counts already in the group tables are kept and added to. The combination of 1 to 5 is there
    // once and staged once, which gives 2, and the pair 1 and 2 occurs in the second staged draw
    // too, which gives 3.
    void rebuildAddsToRowsLeftInTheGroupTables()
    {
        CompileGroupes(*m_db, "01,02,03,04,05");
        fixtures::stageLines(*m_db, {stagingLine("20240305", {"5", "4", "3", "2", "1"}, "3"),
                                     stagingLine("20240307", {"1", "2", "10", "11", "12"}, "4")});
        SilentHost host;
        PrepareBase(*m_db, host);
        QCOMPARE(tableContents(*m_db, "Groupe5").at("01,02,03,04,05"), 2);
        QCOMPARE(tableContents(*m_db, "Groupe2").at("01,02"), 3);
        QCOMPARE(tableContents(*m_db, "Groupe2").at("10,11"), 1);
        QCOMPARE(m_db->rowCount("Groupe5"), 2);
    }

    // Each row spoils one field of a staged line and leaves the others good. Dates must be eight
    // digits of a real day, and the numbers keep to the same ranges as in appendDraw.
    void failedRebuildChangesNothing_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("balls");
        QTest::addColumn<QString>("chance");
        const QStringList good = {"7", "41", "12", "30", "5"};
        QTest::newRow("no such day") << "20120231" << good << "3";
        QTest::newRow("month 13") << "20121301" << good << "3";
        QTest::newRow("dashed date") << "2012-03-26" << good << "3";
        QTest::newRow("seven digits") << "2012032" << good << "3";
        QTest::newRow("empty date") << "" << good << "3";
        QTest::newRow("number not whole")
            << "20120326" << QStringList{"7", "41", "12.5", "30", "5"} << "3";
        QTest::newRow("number missing")
            << "20120326" << QStringList{"7", "41", "", "30", "5"} << "3";
        QTest::newRow("number is text")
            << "20120326" << QStringList{"7", "x", "12", "30", "5"} << "3";
        QTest::newRow("number repeated")
            << "20120326" << QStringList{"7", "41", "12", "7", "5"} << "3";
        QTest::newRow("number 50") << "20120326" << QStringList{"7", "41", "12", "50", "5"} << "3";
        QTest::newRow("number 0") << "20120326" << QStringList{"0", "41", "12", "30", "5"} << "3";
        QTest::newRow("chance 11") << "20120326" << good << "11";
        QTest::newRow("chance 0") << "20120326" << good << "0";
        QTest::newRow("chance missing") << "20120326" << good << "";
    }
    void failedRebuildChangesNothing()
    {
        QFETCH(QString, date);
        QFETCH(QStringList, balls);
        QFETCH(QString, chance);
        // One draw and its groups are there beforehand, so the test can tell unchanged tables from
        // emptied ones.
        appendDraw(*m_db, {QDate(2000, 1, 1), {1, 2, 3, 4, 5}, 1});
        CompileGroupes(*m_db, "01,02,03,04,05");
        // The bad row comes after good ones, so that the failure happens half way.
        fixtures::stageLines(*m_db, {stagingLine("20120324", {"48", "8", "18", "13", "11"}, "8"),
                                     stagingLine(date, balls, chance),
                                     stagingLine("20120328", {"1", "2", "3", "4", "6"}, "2")});
        RecordingHost host;
        QVERIFY_THROWS_EXCEPTION(DataError, PrepareBase(*m_db, host));
        // The good line before the bad one must be gone again, and so must any change to the older
        // draw: the rebuild is stored as a whole or not at all.
        QCOMPARE(sortiesInStoredOrder(*m_db),
                 (QList<QStringList>{{"2000-01-01", "1", "2", "3", "4", "5", "1"}}));
        QCOMPARE(m_db->rowCount("Groupe2"), 10);
        QCOMPARE(tableContents(*m_db, "Groupe5").at("01,02,03,04,05"), 1);
        // The window side has to be put back on the failing path too. A progress display or a
        // waiting pointer left over would outlast the error.
        QVERIFY(!host.progressShown);
        QVERIFY(!host.pointerBusy);
        QCOMPARE(host.log.last(), "defaultPointer");
    }

    void stagedDrawsAcceptTheFileForms()
    {
        // Blanks around the date and the numbers are accepted, and so are leading zeros: "024" is
        // 24.
        const Draw draw = stagedDraw(1, " 20081006", {"19", " 33", "41 ", "024", "27"}, "9");
        QCOMPARE(draw.DateTirage, QDate(2008, 10, 6));
        QCOMPARE(draw.numeros, (std::array<int, 5>{19, 33, 41, 24, 27}));
        QCOMPARE(draw.NumeroChance, 9);
    }

    // With nothing staged the error comes before the first call to the host, so there is no
    // pointer or progress to put back.
    void emptyStagingRaisesBeforeShowingAnything()
    {
        RecordingHost host;
        QVERIFY_THROWS_EXCEPTION(DatabaseError, PrepareBase(*m_db, host));
        QVERIFY(host.log.isEmpty());
        QCOMPARE(drawCount(*m_db), 0);
    }

    void moreStagedDrawsThanTheCountCanHold()
    {
        {
            // One transaction around all the inserts. Without it each row would be committed on
            // its own, which is far slower for this many.
            Transaction transaction(*m_db);
            QSqlQuery insert = m_db->prepare("INSERT INTO Tavo (date_de_tirage, boule_1, boule_2, "
                                             "boule_3, boule_4, boule_5, numero_chance) "
                                             "VALUES ('20240305', 1, 2, 3, 4, 5, 6)");
            // The limit itself is included, so one row more than maximumStagedDraws goes in.
            for (qint64 i = 0; i <= maximumStagedDraws; ++i)
                m_db->run(insert);
            transaction.commit();
        }
        RecordingHost host;
        bool raised = false;
        // The message is checked as well as the type, so the exception is caught by hand. The
        // count is checked before the host is called and before a draw is stored.
        try {
            PrepareBase(*m_db, host);
        } catch (const OverflowError& error) {
            raised = true;
            QVERIFY(error.message().contains("32767"));
        }
        QVERIFY(raised);
        QVERIFY(host.log.isEmpty());
        QCOMPARE(drawCount(*m_db), 0);
    }

    void rebuildOfTheRealResultsFile()
    {
        const QString csv =
            QStringLiteral(TAVO_SOURCE_DIR) + "/../shared/data/resultats-2008-2012.csv";
        // The results file lies outside the project folder, so its absence skips the test and does
        // not fail it.
        if (!QFile::exists(csv))
            QSKIP("the shared data folder beside the project is absent");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::vector<fixtures::ResultLine> lines;
        file.readLine(); // the header
        while (!file.atEnd()) {
            QByteArray line = file.readLine();
            // A last line without its line feed is left out. The cut of two characters below would
            // take away data from it.
            if (!line.endsWith('\n'))
                continue;
            line.chop(2); // the line feed and the character that carries no data
            lines.push_back(QString::fromLatin1(line).split(';'));
        }
        fixtures::stageLines(*m_db, lines);

        // An independent count: each sorted combination as a sorted list of numbers.
        std::map<QList<int>, int> expected;
        // Fields 4 to 8 hold the five numbers. They are sorted first, so that a combination is the
        // same list whatever the order of drawing.
        for (const auto& line : lines) {
            QList<int> balls;
            for (int i = 4; i < 9; ++i)
                balls << line[i].toInt();
            std::sort(balls.begin(), balls.end());
            // Each of the 32 masks picks a subset, bit i standing for the number at index i: mask
            // 5 takes the first and the third. Without the empty set and the 5 single numbers, 26
            // combinations remain for each draw.
            for (int mask = 0; mask < 32; ++mask) {
                QList<int> combination;
                for (int i = 0; i < 5; ++i) {
                    if (mask & (1 << i))
                        combination << balls[i];
                }
                if (combination.size() >= 2)
                    ++expected[combination];
            }
        }

        SilentHost host;
        PrepareBase(*m_db, host);
        QCOMPARE(drawCount(*m_db), 544);
        const auto draws = drawsInDateOrder(*m_db);
        QCOMPARE(draws.front().DateTirage, QDate(2008, 10, 6));
        QCOMPARE(draws.back().DateTirage, QDate(2012, 3, 26));
        QCOMPARE(draws.back().numeros, (std::array<int, 5>{36, 14, 49, 29, 13}));

        std::map<QList<int>, int> stored;
        for (int k = 2; k <= 5; ++k) {
            // The keys are split back into numbers, so the comparison with the independent count
            // does not depend on how the key texts are built.
            for (const auto& [key, count] :
                 tableContents(*m_db, QStringLiteral("Groupe%1").arg(k))) {
                QList<int> combination;
                for (const QString& number : key.split(','))
                    combination << number.toInt();
                QCOMPARE(combination.size(), k);
                stored[combination] = count;
            }
        }
        QCOMPARE(stored.size(), expected.size());
        QVERIFY(stored == expected);
    }

    // The sorts.

    void TriReussite_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<QList<int>>("order");
        // The sort goes by falling rate but is not stable. Entry 3 with rate 9 changes places with
        // entry 1, which puts 2 ahead of 1 although both have rate 5. A stable sort would give 3,
        // 1, 2, 4 and fail.
        QTest::newRow("equal rates change places")
            << 4 << QList<double>{5, 5, 9, 1} << QList<int>{3, 2, 1, 4};
        QTest::newRow("already in order")
            << 4 << QList<double>{9, 5, 5, 1} << QList<int>{1, 2, 3, 4};
        QTest::newRow("one entry") << 1 << QList<double>{1, 9} << QList<int>{1, 2};
        QTest::newRow("no entry") << 0 << QList<double>{1, 9} << QList<int>{1, 2};
        // The count of 3 leaves the fourth entry out, so it stays in place although its rate of 99
        // is the highest.
        QTest::newRow("only the first n")
            << 3 << QList<double>{1, 2, 3, 99} << QList<int>{3, 2, 1, 4};
        QTest::newRow("ten chance numbers")
            << 10 << QList<double>{10, 30, 20, 30, 5, 50, 20, 40, 30, 10}
            << QList<int>{6, 8, 2, 4, 9, 3, 7, 1, 10, 5};
    }
    void TriReussite()
    {
        QFETCH(int, n);
        QFETCH(QList<double>, rates);
        QFETCH(QList<int>, order);
        StatTable table(rates.size() + 1);
        // The records start at index 1. Index 0 gets a rate above all the others, so a sort that
        // touched it would be noticed at the end.
        table[0] = {0, 77, 1000};
        // Each record carries ten times its number as its count, and its rate can be looked up by
        // its number. The checks below can thus tell whether the three fields moved together.
        for (int i = 0; i < rates.size(); ++i)
            table[i + 1] = {double(i + 1), qint16(10 * (i + 1)), rates[i]};
        tavo::TriReussite(qint16(n), table);
        QList<int> numbers;
        for (int i = 1; i < int(table.size()); ++i) {
            numbers << int(table[i].Numero);
            // Records move whole.
            QCOMPARE(table[i].Sorties, qint16(10 * table[i].Numero));
            QCOMPARE(table[i].Reussite, rates[int(table[i].Numero) - 1]);
        }
        QCOMPARE(numbers, order);
        QCOMPARE(table[0].Numero, 0.0);
        QCOMPARE(table[0].Reussite, 1000.0);
    }

    void TriNumeroRestoresNumberOrder()
    {
        StatTable table(50);
        table[0] = {0, 0, 1000};
        for (int k = 1; k <= 49; ++k)
            table[k] = {double(k), qint16(k), double((k * 37) % 11)};
        tavo::TriReussite(49, table);
        // Entry 1 has rate 37 % 11 = 4 and higher rates exist, so it must have moved. Without this
        // check TriNumero could pass on a table that was still in order.
        QVERIFY(table[1].Numero != 1.0);
        TriNumero(table);
        for (int k = 1; k <= 49; ++k) {
            QCOMPARE(table[k].Numero, double(k));
            QCOMPARE(table[k].Sorties, qint16(k));
        }
        QCOMPARE(table[0].Reussite, 1000.0);
    }

    // The start-up texts.

    void programFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("without separator") << "/opt/tavo"
                                           << "/opt/tavo/";
        QTest::newRow("with separator") << "/opt/tavo/"
                                        << "/opt/tavo/";
        QTest::newRow("root") << "/"
                              << "/";
    }
    void programFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(tavo::programFolder(folder), expected);
    }

    void statusPanelTexts()
    {
        // The current date is passed in as the last argument, so the expected text does not depend
        // on the day of the run. The five blanks at both ends of each panel are part of the text.
        const StatusPanels panels = statusPanels(544, QDate(2012, 3, 26), QDate(2026, 12, 5));
        QCOMPARE(panels.panel1, "     Nombre de Tirages  :   544     ");
        QCOMPARE(panels.panel2, "     Dernière mise à jour  :  26 mars 2012     ");
        QCOMPARE(panels.panel3, "     05 décembre 2026     ");
    }
};

TAVO_TEST(TestDatabase)
#include "tst_database.moc"
