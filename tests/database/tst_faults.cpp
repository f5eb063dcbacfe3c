// The database under conditions it does not control: a file held by another program, an
// input/output error, and transactions inside transactions.
#include "core/errors.h"
#include "database/database.h"
#include "database/draws.h"
#include "database/groups.h"
#include "database/rebuild.h"
#include "database/statement.h"
#include "history/import.h"
#include "tests/fixtures/actinghost.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/testmain.h"
#include "tests/writefile.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QtTest>

#include <sqlite3.h>

#include <sys/resource.h>

#include <csignal>
#include <memory>

using namespace tavo;
using fixtures::fileBytes;
using fixtures::stagingLine;
using tavo::testing::writeFile;

namespace {

// Another program's connection to the same file, holding a lock until it is destroyed.
class OtherProgram {
public:
    OtherProgram(const QString& path, const QString& begin)
        : m_name(QStringLiteral("other-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY2(query.exec(begin), qPrintable(query.lastError().text()));
        // A read inside the transaction takes the shared lock that a reader holds.
        QVERIFY2(query.exec(QStringLiteral("SELECT COUNT(*) FROM Sorties")),
                 qPrintable(query.lastError().text()));
        query.finish();
    }
    ~OtherProgram()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

QString messageOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const DatabaseError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

// Files of the process may grow no larger than a given size while it lives, as on a disk that
// has no room left; writing past it fails instead of stopping the process.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    void limit(qint64 bytes) const
    {
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

const QString busyText = QStringLiteral("est utilisée par un autre programme : réessayez quand il "
                                        "sera fermé.");

} // namespace

class TestDatabaseFaults : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path() const { return m_dir->filePath("Tavo.Mdb"); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        Database db(path());
        appendDraw(db, {QDate(2012, 3, 26), {36, 14, 49, 29, 13}, 6});
    }
    void cleanup() { m_dir.reset(); }

    void fileHeldByAnotherProgramIsNotCalledForeign()
    {
        const QByteArray before = fileBytes(path());
        QString message;
        {
            OtherProgram other(path(), "BEGIN EXCLUSIVE");
            message = messageOf([this] { Database db(path()); });
        }
        QVERIFY2(message.contains(busyText), qPrintable(message));
        QVERIFY2(!message.contains("n'est pas une base de données Tavo"), qPrintable(message));
        QVERIFY2(!message.contains("manque"), qPrintable(message));
        QCOMPARE(fileBytes(path()), before);
        // Once the other program is closed the file opens as it is.
        Database db(path());
        QCOMPARE(drawCount(db), 1);
    }

    void inputOutputErrorIsReportedAsSuch()
    {
        // A folder where SQLite looks for the file's journal makes every read fail.
        QVERIFY(QDir().mkpath(path() + "-journal"));
        const QByteArray before = fileBytes(path());
        const QString message = messageOf([this] { Database db(path()); });
        QVERIFY2(message.contains("Erreur d'entrée-sortie"), qPrintable(message));
        QVERIFY2(!message.contains("n'est pas une base de données Tavo"), qPrintable(message));
        QCOMPARE(fileBytes(path()), before);
        QVERIFY(QFileInfo(path() + "-journal").isDir());
    }

    void writeMeetingALockFailsAndRollsBack_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::newRow("a reader holds a transaction") << "BEGIN";
        QTest::newRow("a writer holds the file") << "BEGIN IMMEDIATE";
    }
    void writeMeetingALockFailsAndRollsBack()
    {
        QFETCH(QString, begin);
        Database db(path());
        QString message;
        {
            OtherProgram other(path(), begin);
            message = messageOf([&db] {
                Transaction transaction(db);
                appendDraw(db, {QDate(2012, 3, 28), {1, 2, 3, 4, 5}, 1});
                CompileGroupes(db, "01,02,03,04,05");
                transaction.commit();
            });
            QCOMPARE(db.transactionDepth(), 0);
        }
        QVERIFY2(message.contains(busyText), qPrintable(message));
        QCOMPARE(drawCount(db), 1);
        QCOMPARE(db.rowCount("Groupe2"), 0);
        // The lock is gone: the same change now goes through.
        appendDraw(db, {QDate(2012, 3, 28), {1, 2, 3, 4, 5}, 1});
        QCOMPARE(drawCount(db), 2);
    }

    // The C-API statements run on the same connection: inside its transactions, with its messages.
    void statementsShareTheConnection()
    {
        Database db(path());
        const char* insert = "INSERT INTO Sorties (DateTirage, numero1, numero2, numero3, numero4, "
                             "numero5, NumeroChance) VALUES ('2012-04-02', 1, 2, 3, 4, 5, ?)";
        {
            Transaction transaction(db);
            Statement(db, insert).bindInt(1, 7).run();
            QCOMPARE(drawCount(db), 2);
        }
        QCOMPARE(drawCount(db), 1);

        Statement read(db, "SELECT NumeroChance FROM Sorties WHERE DateTirage = ?");
        read.bindText(1, QByteArray("2012-03-26"));
        QVERIFY(read.next());
        QCOMPARE(read.string(0), QString::number(latestDraw(db)->NumeroChance));
        QVERIFY(!read.next());

        QVERIFY_THROWS_EXCEPTION(DatabaseError, Statement(db, "SELECT nothing FROM nowhere"));
        QString message;
        {
            OtherProgram other(path(), "BEGIN IMMEDIATE");
            message = messageOf([&] {
                Transaction transaction(db);
                Statement(db, insert).bindInt(1, 7).run();
                transaction.commit();
            });
        }
        QVERIFY2(message.contains(busyText), qPrintable(message));
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(drawCount(db), 1);
    }

    // A damaged page in the middle of a table fails the read that meets it; the rows before it
    // do not pass for the whole table.
    void statementStepOnADamagedPageFails()
    {
        {
            Database db(path());
            std::vector<fixtures::ResultLine> lines;
            for (int i = 0; i < 3000; ++i)
                lines.push_back(stagingLine("20120324", {"48", "8", "18", "13", "11"}, "8"));
            fixtures::stageLines(db, lines);
        }
        QVERIFY(fixtures::damageMiddlePage(path(), "Tavo"));
        Database db(path());
        Statement read(db, "SELECT boule_1 FROM Tavo ORDER BY rowid");
        int rows = 0;
        const QString message = messageOf([&] {
            while (read.next())
                ++rows;
        });
        QVERIFY2(message.contains("endommagée"), qPrintable(message));
        QVERIFY(rows > 0 && rows < 3000);
    }

    void rebuildMeetingALockChangesNothing()
    {
        Database db(path());
        fixtures::stageLines(db, {stagingLine("20120324", {"48", "8", "18", "13", "11"}, "8")});
        QString message;
        {
            OtherProgram other(path(), "BEGIN");
            SilentHost host;
            message = messageOf([&] { PrepareBase(db, host); });
        }
        QVERIFY2(message.contains(busyText), qPrintable(message));
        QCOMPARE(drawCount(db), 1);
        QCOMPARE(db.rowCount("Groupe2"), 0);
    }

    // A reader that holds the file makes the import or the rebuild wait for its lock once, at
    // the commit, and not again at every page of a change too large for the memory the
    // connection first had.
    void readerMeetsTheChangeOnlyAtItsCommit_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("an import of 30,000 draws") << true;
        QTest::newRow("a rebuild from 30,000 staged draws") << false;
    }
    void readerMeetsTheChangeOnlyAtItsCommit()
    {
        QFETCH(bool, import);
        const QString csv = m_dir->filePath("Tavo.csv");
        const auto lines = fixtures::generateResults(30000, 5);
        const QByteArray file = fixtures::resultsFileText(lines);
        writeFile(csv, file);
        if (!import) {
            Database db(path());
            fixtures::stageLines(db, lines);
        }
        const QByteArray before = fileBytes(path());
        Database db(path());
        int waits = 0;
        sqlite3_busy_handler(
            db.handle(),
            [](void* count, int) {
                ++*static_cast<int*>(count);
                return 0;
            },
            &waits);
        QString message;
        {
            OtherProgram other(path(), "BEGIN");
            SilentHost host;
            message = messageOf([&] {
                if (import)
                    importResultsFile(db, csv, host);
                else
                    PrepareBase(db, host);
            });
        }
        QVERIFY2(message.contains(busyText), qPrintable(message));
        QCOMPARE(waits, 1);
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(fileBytes(path()), before);
        QCOMPARE(fileBytes(csv), file);
    }

    // A disk that fills while the commit writes the file: the file is put back as it was at
    // once, before anyone is told, so that no other program finds it half written.
    void fullDiskDuringTheCommitLeavesTheFileAsItWas()
    {
        {
            Database db(path());
            fixtures::stageLines(db, fixtures::generateResults(100, 7));
            SilentHost host;
            PrepareBase(db, host);
        }
        const QString csv = m_dir->filePath("Tavo.csv");
        const QByteArray file = fixtures::resultsFileText(fixtures::generateResults(30000, 5));
        writeFile(csv, file);
        const QByteArray before = fileBytes(path());
        QString message;
        {
            Database db(path());
            FileSizeLimit disk;
            fixtures::ActingHost host;
            // The rewritten file is already written beside the chosen one, the journal holds the
            // pages the change overwrites: the room left is too small for the new history only.
            host.action = [&] { disk.limit(before.size() + 256 * 1024); };
            message = messageOf([&] { importResultsFile(db, csv, host); });
            QVERIFY(!host.action);
        }
        QVERIFY2(message.contains("Erreur d'entrée-sortie"), qPrintable(message));
        QVERIFY(!QFileInfo::exists(path() + "-journal"));
        QCOMPARE(fileBytes(path()), before);
        QCOMPARE(fileBytes(csv), file);
        Database db(path());
        QCOMPARE(drawCount(db), 101);
    }

    // A damaged page in the middle of the staging table stops the rebuild with a message, and
    // the rows read before it are not stored as if they were the whole table.
    void rebuildMeetingADamagedPageCommitsNothing_data()
    {
        QTest::addColumn<bool>("overflow");
        QTest::newRow("a page of rows") << false;
        // The rows still count, so the rebuild meets the damage only where it reads that row.
        QTest::newRow("the rest of one long row") << true;
    }
    void rebuildMeetingADamagedPageCommitsNothing()
    {
        QFETCH(bool, overflow);
        {
            Database db(path());
            std::vector<fixtures::ResultLine> lines;
            for (int i = 0; i < 3000; ++i)
                lines.push_back(stagingLine("20120324", {"48", "8", "18", "13", "11"}, "8"));
            // Its first field fills more than a page: the date and numbers after it lie beyond.
            lines[1500][0] = QString(20000, QLatin1Char('7'));
            fixtures::stageLines(db, lines);
        }
        QVERIFY(overflow ? fixtures::damageMiddleOverflowPage(path(), "Tavo")
                         : fixtures::damageMiddlePage(path(), "Tavo"));
        Database db(path());
        if (overflow)
            QCOMPARE(db.rowCount("Tavo"), 3000);
        SilentHost host;
        const QString message = messageOf([&] { PrepareBase(db, host); });
        QVERIFY2(message.contains("endommagée"), qPrintable(message));
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(drawCount(db), 1);
        QCOMPARE(db.rowCount("Groupe2"), 0);
    }

    void innerTransactionsAreSavepoints()
    {
        Database db(path());
        {
            Transaction outer(db);
            appendDraw(db, {QDate(2012, 4, 2), {1, 2, 3, 4, 5}, 1});
            {
                Transaction inner(db);
                appendDraw(db, {QDate(2012, 4, 4), {6, 7, 8, 9, 10}, 2});
                QCOMPARE(db.transactionDepth(), 2);
                // Not committed: only the inner change goes.
            }
            QCOMPARE(drawCount(db), 2);
            {
                Transaction inner(db);
                appendDraw(db, {QDate(2012, 4, 7), {11, 12, 13, 14, 15}, 3});
                inner.commit();
            }
            QCOMPARE(drawCount(db), 3);
            outer.commit();
        }
        QCOMPARE(db.transactionDepth(), 0);
        QCOMPARE(drawCount(db), 3);

        // A committed inner transaction still goes with an outer one that rolls back.
        {
            Transaction outer(db);
            Transaction inner(db);
            appendDraw(db, {QDate(2012, 4, 9), {16, 17, 18, 19, 20}, 4});
            inner.commit();
        }
        QCOMPARE(drawCount(db), 3);
    }

    void rebuildRunsInsideItsCallersTransaction()
    {
        Database db(path());
        fixtures::stageLines(db, {stagingLine("20120324", {"48", "8", "18", "13", "11"}, "8")});
        SilentHost host;
        {
            Transaction outer(db);
            db.execute("DELETE FROM Sorties");
            PrepareBase(db, host);
            QCOMPARE(drawCount(db), 1);
            QCOMPARE(db.rowCount("Groupe5"), 1);
            // The caller decides: rolled back, the rebuild goes with the rest.
        }
        QCOMPARE(drawCount(db), 1);
        QCOMPARE(latestDraw(db)->DateTirage, QDate(2012, 3, 26));
        QCOMPARE(db.rowCount("Groupe5"), 0);

        // A failing rebuild inside a transaction undoes its own rows only.
        fixtures::stageLines(db, {stagingLine("20120231", {"1", "2", "3", "4", "5"}, "8")});
        {
            Transaction outer(db);
            db.execute("DELETE FROM Sorties");
            QVERIFY_THROWS_EXCEPTION(DataError, PrepareBase(db, host));
            QCOMPARE(drawCount(db), 0);
            QCOMPARE(db.transactionDepth(), 1);
        }
        QCOMPARE(drawCount(db), 1);
    }
};

TAVO_TEST(TestDatabaseFaults)
#include "tst_faults.moc"
