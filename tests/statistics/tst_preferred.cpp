// The preferred combinations in MesNumeros, on a real database: listing in the order stored,
// adding, and deleting exactly one record.
#include "core/errors.h"
#include "statistics/preferred.h"
#include "tests/fixtures/damage.h"
#include "tests/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tavo;

using Rows = std::vector<QStringList>;
// Lets a QVariant carry Rows, which is how QtTest keeps the values of a data column until QFETCH
// takes them out by the same type name.
Q_DECLARE_METATYPE(Rows)

namespace {

// The row ids and values of MesNumeros in row-id order, read apart from the code under test.
QStringList rawTable(Database& db)
{
    // Each record becomes one text, its row id first, so a single comparison checks the values,
    // their order and which record is left: "2,12,3,4,5,6,7" is row id 2 holding 12, 3, 4, 5, 6
    // and 7.
    QStringList rows;
    QSqlQuery query = db.execute("SELECT rowid, numero1, numero2, numero3, numero4, numero5, "
                                 "NumeroChance FROM MesNumeros ORDER BY rowid");
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < 7; ++i)
            values << query.value(i).toString();
        rows << values.join(',');
    }
    return rows;
}

} // namespace

// QtTest calls init() before and cleanup() after each test function and each of its data rows, so
// every case starts on a new database file in its own directory. The tests rely on this when they
// expect row ids counted from 1. Changes go through AjouteMesNumeros and SupprimeMesNumeros, and
// rawTable() then checks the stored records without using ListeMesNumeros.
class TestPreferred : public QObject {
    Q_OBJECT

private:
    // Declared before m_db, because members are destroyed in reverse order: the directory has to
    // outlive the database whose file lies in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // No test creates MesNumeros itself; they count on the table being there once a Database
        // has been made on a new path.
        m_db = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
    }
    void cleanup()
    {
        // The database goes first, so that its file is closed before the directory is deleted with
        // its contents.
        m_db.reset();
        m_dir.reset();
    }

    void emptyTableListsNothing() { QVERIFY(ListeMesNumeros(*m_db).empty()); }

    // A damaged page in the middle of MesNumeros fails the listing and the search of a deletion,
    // rather than listing the rows before it or reporting a stored combination as missing.
    void readsOverADamagedPageFail_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::newRow("listing") << false;
        QTest::newRow("search of a deletion") << true;
    }
    void readsOverADamagedPageFail()
    {
        QFETCH(bool, deletion);
        {
            // One transaction for all 3001 records means one commit instead of one for each. The
            // many records are there to spread the table over enough pages for one in the middle
            // to be damaged.
            Transaction transaction(*m_db);
            for (int i = 0; i < 3000; ++i)
                AjouteMesNumeros(*m_db, {"1", "2", "3", "4", QString::number(5 + i % 40), "6"});
            // The combination searched for is stored last and equals none of the 3000 before it,
            // which all begin with 1. A search in the order stored therefore meets the damaged
            // page before it can find a match.
            AjouteMesNumeros(*m_db, {"7", "8", "9", "10", "11", "1"});
            transaction.commit();
        }
        // The file is altered while no connection is open on it, and read through a new one, so
        // that no page kept in memory can hide the damage.
        m_db.reset();
        QVERIFY(fixtures::damageMiddlePage(m_dir->filePath("Tavo.Mdb"), "MesNumeros"));
        m_db = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
        // Stays empty when nothing is thrown, and the check of its text then fails.
        QString message;
        try {
            if (deletion)
                SupprimeMesNumeros(*m_db, {"7", "8", "9", "10", "11", "1"});
            else
                ListeMesNumeros(*m_db);
        } catch (const DatabaseError& error) {
            message = error.message();
        }
        QVERIFY2(message.contains(QStringLiteral("est endommagée")), qPrintable(message));
        // Reached after the exception has left the call: a transaction begun by the deletion has
        // to be closed by then.
        QCOMPARE(m_db->transactionDepth(), 0);
    }

    void addedCombinationsListInTheOrderStored()
    {
        // The first and last combinations are identical and their numbers unsorted, so the
        // comparison would also notice duplicates dropped or numbers put in ascending order.
        const Rows added{{"30", "4", "17", "8", "22", "3"},
                         {"1", "2", "3", "4", "5", "6"},
                         {"30", "4", "17", "8", "22", "3"}};
        for (const QStringList& combination : added)
            AjouteMesNumeros(*m_db, combination);
        QCOMPARE(ListeMesNumeros(*m_db), added);
        // Stored as numbers, not as texts, in the order given.
        QCOMPARE(rawTable(*m_db),
                 (QStringList{"1,30,4,17,8,22,3", "2,1,2,3,4,5,6", "3,30,4,17,8,22,3"}));
        // DISTINCT gives one row for each storage class found in numero1, so "integer" followed by
        // no second row means that all three values are integers.
        QSqlQuery types = m_db->execute("SELECT DISTINCT typeof(numero1) FROM MesNumeros");
        QVERIFY(types.next());
        QCOMPARE(types.value(0).toString(), QString("integer"));
        QVERIFY(!types.next());
    }

    void valuesReadBackAsPlainText()
    {
        // Values written by other means: a real, a number given as text, a text that is no number,
        // a missing value.
        m_db->execute("INSERT INTO MesNumeros VALUES (5.0, 12.5, ' 7 ', 'sept', NULL, 10)");
        // The real 5.0 loses its decimals, 12.5 is written with a decimal comma, the blanks around
        // 7 go, 'sept' stays as it is and NULL becomes an empty text.
        QCOMPARE(ListeMesNumeros(*m_db), (Rows{{"5", "12,5", "7", "sept", "", "10"}}));
    }

    void addRefusesATextThatIsNoNumber_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("letters") << QStringList{"1", "2", "3", "4", "x", "6"};
        QTest::newRow("empty chance") << QStringList{"1", "2", "3", "4", "5", ""};
        QTest::newRow("too few texts") << QStringList{"1", "2", "3", "4", "5"};
    }

    void addRefusesATextThatIsNoNumber()
    {
        QFETCH(QStringList, texts);
        // A record stored beforehand shows that the refused call neither adds a part of the new
        // combination nor touches what was there.
        AjouteMesNumeros(*m_db, {"9", "8", "7", "6", "5", "4"});
        QVERIFY_THROWS_EXCEPTION(DataError, AjouteMesNumeros(*m_db, texts));
        QCOMPARE(rawTable(*m_db), QStringList{"1,9,8,7,6,5,4"});
    }

    void addFailureLeavesTheTable()
    {
        AjouteMesNumeros(*m_db, {"9", "8", "7", "6", "5", "4"});
        // RAISE(ABORT) makes SQLite fail the INSERT, so valid numbers meet an error of the
        // database rather than the DataError of a bad text. The first record has to be added
        // before the trigger exists.
        m_db->execute("CREATE TRIGGER refuse BEFORE INSERT ON MesNumeros "
                      "BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 AjouteMesNumeros(*m_db, {"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(rawTable(*m_db), QStringList{"1,9,8,7,6,5,4"});
    }

    void deleteRemovesTheFirstMatchOnly_data()
    {
        QTest::addColumn<Rows>("stored");
        QTest::addColumn<QStringList>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("remaining"); // row ids and values

        // Run together without a separator, both combinations read 1234567: 1 and 23 against 12
        // and 3. The cases storing both tell a comparison field by field from one on the joined
        // text.
        const QStringList a{"1", "23", "4", "5", "6", "7"};
        const QStringList b{"12", "3", "4", "5", "6", "7"};
        QTest::newRow("first of two") << Rows{a, b} << a << true << QStringList{"2,12,3,4,5,6,7"};
        QTest::newRow("second of two") << Rows{a, b} << b << true << QStringList{"1,1,23,4,5,6,7"};
        // Of the two equal records, row id 1 goes and row id 3 stays, which only the row ids can
        // show.
        QTest::newRow("one of two identical, the first")
            << Rows{a, b, a} << a << true << QStringList{"2,12,3,4,5,6,7", "3,1,23,4,5,6,7"};
        QTest::newRow("the only one") << Rows{a} << a << true << QStringList{};
        QTest::newRow("only the chance differs")
            << Rows{a} << QStringList{"1", "23", "4", "5", "6", "8"} << false
            << QStringList{"1,1,23,4,5,6,7"};
        QTest::newRow("same numbers in another order")
            << Rows{a} << QStringList{"23", "1", "4", "5", "6", "7"} << false
            << QStringList{"1,1,23,4,5,6,7"};
        // Six empty texts, which adding would refuse, are an ordinary search without a match here:
        // the result is false, with no exception.
        QTest::newRow("the blank row's six empty texts")
            << Rows{a} << QStringList{"", "", "", "", "", ""} << false
            << QStringList{"1,1,23,4,5,6,7"};
        QTest::newRow("empty table") << Rows{} << a << false << QStringList{};
    }

    void deleteRemovesTheFirstMatchOnly()
    {
        QFETCH(Rows, stored);
        QFETCH(QStringList, key);
        QFETCH(bool, found);
        QFETCH(QStringList, remaining);
        for (const QStringList& combination : stored)
            AjouteMesNumeros(*m_db, combination);
        QCOMPARE(SupprimeMesNumeros(*m_db, key), found);
        QCOMPARE(rawTable(*m_db), remaining);
    }

    void deleteFailureLeavesTheTable()
    {
        AjouteMesNumeros(*m_db, {"1", "2", "3", "4", "5", "6"});
        // The record is found but its DELETE fails, so the error comes after the search has
        // succeeded.
        m_db->execute("CREATE TRIGGER refuse BEFORE DELETE ON MesNumeros "
                      "BEGIN SELECT RAISE(ABORT, 'verrouillé'); END");
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 SupprimeMesNumeros(*m_db, {"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(rawTable(*m_db), QStringList{"1,1,2,3,4,5,6"});
        // No transaction was left open: the next change is kept.
        m_db->execute("DROP TRIGGER refuse");
        AjouteMesNumeros(*m_db, {"7", "8", "9", "10", "11", "1"});
        // SQLite drops uncommitted changes when a connection closes. Reading through a new one
        // therefore shows that the second record was really committed, not just visible inside a
        // transaction still open.
        m_db.reset();
        m_db = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
        QCOMPARE(rawTable(*m_db), (QStringList{"1,1,2,3,4,5,6", "2,7,8,9,10,11,1"}));
    }
};

TAVO_TEST(TestPreferred)
#include "tst_preferred.moc"
