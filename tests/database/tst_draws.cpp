// The draws of one date and the rewrite and delete of one stored draw.
#include "database/database.h"
#include "database/draws.h"
#include "tests/testmain.h"

#include <QtTest>

#include <memory>

using namespace tavo;

namespace {
Draw draw(const QDate& date, std::array<int, 5> numeros, int chance)
{
    return Draw{date, numeros, chance};
}
} // namespace

class TestDrawRows : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;
    const QDate day{2024, 3, 4};

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_db = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
        appendDraw(*m_db, draw(day, {1, 2, 3, 4, 5}, 6));
        appendDraw(*m_db, draw(day.addDays(-2), {10, 11, 12, 13, 14}, 1));
        appendDraw(*m_db, draw(day, {7, 8, 9, 10, 11}, 2));
    }
    void cleanup()
    {
        m_db.reset();
        m_dir.reset();
    }

    void drawsOfOneDateInStoredOrder()
    {
        const std::vector<DrawRow> rows = drawsOn(*m_db, day);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].draw.numeros, (std::array<int, 5>{1, 2, 3, 4, 5}));
        QCOMPARE(rows[1].draw.numeros, (std::array<int, 5>{7, 8, 9, 10, 11}));
        QCOMPARE(rows[1].draw.DateTirage, day);
        QVERIFY(rows[0].rowId != rows[1].rowId);
        QVERIFY(drawsOn(*m_db, day.addDays(1)).empty());
    }

    // The row is named by its id and by what was read: a row changed or removed meanwhile is
    // not touched, and the other draw of the same date never is.
    void rewriteOnlyWhileTheRowHoldsWhatWasLoaded()
    {
        const std::vector<DrawRow> rows = drawsOn(*m_db, day);
        QVERIFY(rewriteDraw(*m_db, rows[1].rowId, rows[1].draw, {20, 21, 22, 23, 24}, 9));
        const std::vector<DrawRow> after = drawsOn(*m_db, day);
        QCOMPARE(after[0].draw.numeros, rows[0].draw.numeros);
        QCOMPARE(after[1].draw.numeros, (std::array<int, 5>{20, 21, 22, 23, 24}));
        QCOMPARE(after[1].draw.NumeroChance, 9);
        // The same rewrite again: the row no longer holds the loaded values.
        QVERIFY(!rewriteDraw(*m_db, rows[1].rowId, rows[1].draw, {30, 31, 32, 33, 34}, 3));
        QCOMPARE(drawsOn(*m_db, day)[1].draw.numeros, (std::array<int, 5>{20, 21, 22, 23, 24}));
        // The values of one row with the id of another.
        QVERIFY(!rewriteDraw(*m_db, rows[0].rowId, after[1].draw, {30, 31, 32, 33, 34}, 3));
        QCOMPARE(drawsOn(*m_db, day)[0].draw.numeros, rows[0].draw.numeros);
    }

    void deleteOnlyWhileTheRowHoldsWhatWasLoaded()
    {
        const std::vector<DrawRow> rows = drawsOn(*m_db, day);
        Draw changed = rows[0].draw;
        changed.NumeroChance = 7;
        QVERIFY(!deleteDraw(*m_db, rows[0].rowId, changed));
        QCOMPARE(drawCount(*m_db), 3);
        QVERIFY(deleteDraw(*m_db, rows[0].rowId, rows[0].draw));
        QCOMPARE(drawCount(*m_db), 2);
        QVERIFY(!deleteDraw(*m_db, rows[0].rowId, rows[0].draw));
        const std::vector<DrawRow> left = drawsOn(*m_db, day);
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left[0].rowId, rows[1].rowId);
    }
};

TAVO_TEST(TestDrawRows)
#include "tst_draws.moc"
