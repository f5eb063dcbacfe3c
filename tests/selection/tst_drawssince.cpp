// The draws on or after a start date, read from a real database.
#include "core/errors.h"
#include "database/database.h"
#include "database/draws.h"
#include "tests/testmain.h"

#include <QtTest>

#include <memory>

using namespace tavo;

// Stores six draws in a fresh database before every case, then checks which of them drawsSince
// returns for a start date, and in what order. The draws differ in their first number, so a list
// of first numbers names both the selection and its order. A null date has to raise DataError
// instead of giving an empty list.
class TestDrawsSince : public QObject {
    Q_OBJECT

private:
    // Declared before the database, so that even without cleanup() the directory is destroyed
    // last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_db = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
        // Stored out of date order, two on one date, across the turn of 2030 and of the century.
        const struct {
            QDate date;
            // Serves as the identity of the row: 1 is the draw of 2031, 3 the one of 1999.
            int first;
        } rows[] = {{{2031, 5, 5}, 1},   {{2030, 1, 2}, 2}, {{1999, 12, 31}, 3},
                    {{2029, 12, 30}, 4}, {{2030, 1, 2}, 5}, {{2000, 1, 1}, 6}};
        for (const auto& row : rows)
            appendDraw(*m_db, Draw{row.date, {row.first, 10, 20, 30, 40}, 1});
    }
    void cleanup()
    {
        // The database goes first, because its file lies in the directory that is removed next.
        m_db.reset();
        m_dir.reset();
    }

    void selectsFromTheStartDateInDateOrder_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QList<int>>("firstNumbers");

        // By date the rows run 1999 (3), 2000 (6), 2029 (4), 2030 (2 and 5), 2031 (1).
        QTest::newRow("before everything") << QDate(1990, 1, 1) << QList<int>{3, 6, 4, 2, 5, 1};
        QTest::newRow("start date of a draw is included")
            << QDate(1999, 12, 31) << QList<int>{3, 6, 4, 2, 5, 1};
        QTest::newRow("from 2000") << QDate(2000, 1, 1) << QList<int>{6, 4, 2, 5, 1};
        QTest::newRow("the day before 2030") << QDate(2029, 12, 31) << QList<int>{2, 5, 1};
        QTest::newRow("a shared date gives both of its draws, in stored order")
            << QDate(2030, 1, 2) << QList<int>{2, 5, 1};
        QTest::newRow("from 2030 on, not read as 1930") << QDate(2030, 1, 3) << QList<int>{1};
        QTest::newRow("the last date") << QDate(2031, 5, 5) << QList<int>{1};
        // No match is an ordinary empty result, not an error.
        QTest::newRow("after the last date") << QDate(2031, 5, 6) << QList<int>{};
    }

    void selectsFromTheStartDateInDateOrder()
    {
        QFETCH(QDate, start);
        QFETCH(QList<int>, firstNumbers);
        const std::vector<Draw> draws = drawsSince(*m_db, start);
        QList<int> firsts;
        for (const Draw& draw : draws) {
            firsts << draw.numeros[0];
            QVERIFY(draw.DateTirage >= start);
            QCOMPARE(draw.NumeroChance, 1);
            QCOMPARE(draw.numeros[4], 40);
        }
        QCOMPARE(firsts, firstNumbers);
    }

    void invalidDateIsRefused() { QVERIFY_THROWS_EXCEPTION(DataError, drawsSince(*m_db, QDate())); }
};

TAVO_TEST(TestDrawsSince)
#include "tst_drawssince.moc"
