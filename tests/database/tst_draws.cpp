// The reads of the stored draws, the draws of one date and the rewrite and delete of one stored
// draw.
#include "core/errors.h"
#include "database/database.h"
#include "database/draws.h"
#include "statistics/groupsearch.h"
#include "tests/fixtures/damage.h"
#include "tests/statistics/historydraws.h"
#include "tests/testmain.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace tavo;

namespace {
Draw draw(const QDate& date, std::array<int, 5> numeros, int chance)
{
    return Draw{date, numeros, chance};
}

bool sameDraw(const Draw& a, const Draw& b)
{
    return a.DateTirage == b.DateTirage && a.numeros == b.numeros &&
           a.NumeroChance == b.NumeroChance;
}

// The message of the DatabaseError that a read throws, or nothing when it returns.
QString failureOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const DatabaseError& error) {
        return error.message();
    }
    return QString();
}

constexpr int damagedHistorySize = 3000;
} // namespace

class TestDrawRows : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;
    const QDate day{2024, 3, 4};

    // A history of its own whose table Sorties has a damaged page in its middle, opened again.
    std::vector<Draw> damagedHistory(std::unique_ptr<Database>& db)
    {
        const QString path = m_dir->filePath("Damaged.Mdb");
        const std::vector<Draw> draws = fixtures::randomDraws(damagedHistorySize, 20260319);
        {
            Database fresh(path);
            fixtures::storeDraws(fresh, draws);
        }
        if (!fixtures::damageMiddlePage(path, "Sorties"))
            return {};
        db = std::make_unique<Database>(path);
        return draws;
    }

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

    void storedDates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("as stored") << QByteArray("2024-03-05") << QDate(2024, 3, 5);
        QTest::newRow("end of a leap February") << QByteArray("2024-02-29") << QDate(2024, 2, 29);
        QTest::newRow("no such day") << QByteArray("2023-02-29") << QDate();
        QTest::newRow("month 13") << QByteArray("2024-13-01") << QDate();
        QTest::newRow("day 0") << QByteArray("2024-03-00") << QDate();
        QTest::newRow("year 0") << QByteArray("0000-03-05") << QDate();
        QTest::newRow("first year") << QByteArray("0001-01-01") << QDate(1, 1, 1);
        QTest::newRow("last four-digit year") << QByteArray("9999-12-31") << QDate(9999, 12, 31);
        QTest::newRow("letter in the year") << QByteArray("20x4-03-05") << QDate();
        QTest::newRow("other separators") << QByteArray("2024/03/05") << QDate(2024, 3, 5);
        QTest::newRow("time after the date") << QByteArray("2024-03-05T10:00") << QDate(2024, 3, 5);
        QTest::newRow("digit after the date") << QByteArray("2024-03-051") << QDate();
        QTest::newRow("short") << QByteArray("2024-3-5") << QDate();
        QTest::newRow("day first") << QByteArray("05/03/2024") << QDate();
        QTest::newRow("empty") << QByteArray() << QDate();
    }
    void storedDates()
    {
        QFETCH(QByteArray, text);
        QFETCH(QDate, date);
        QCOMPARE(storedDate(text.constData(), int(text.size())), date);
        // The same as the ISO reading of the text.
        QCOMPARE(storedDate(text.constData(), int(text.size())),
                 QDate::fromString(QString::fromLatin1(text), Qt::ISODate));
    }

    void readsInDateOrder()
    {
        const std::vector<Draw> all = drawsInDateOrder(*m_db);
        QCOMPARE(all.size(), std::size_t(3));
        QVERIFY(sameDraw(all[0], draw(day.addDays(-2), {10, 11, 12, 13, 14}, 1)));
        QVERIFY(sameDraw(all[1], draw(day, {1, 2, 3, 4, 5}, 6)));
        QVERIFY(sameDraw(all[2], draw(day, {7, 8, 9, 10, 11}, 2)));
        const std::optional<Draw> latest = latestDraw(*m_db);
        QVERIFY(latest && sameDraw(*latest, all[2]));
        const std::vector<Draw> since = drawsSince(*m_db, day.addDays(-1));
        QCOMPARE(since.size(), std::size_t(2));
        QVERIFY(sameDraw(since[0], all[1]) && sameDraw(since[1], all[2]));
    }

    // Draws stored out of date order, several on one date, read back in date order and, within a
    // date, in the order stored; the reads since a date start at its first draw.
    void readsBackEveryStoredDraw()
    {
        std::vector<Draw> stored = fixtures::randomDraws(2500, 20260320);
        for (std::size_t i = 0; i < stored.size(); ++i)
            stored[i].DateTirage =
                QDate(1990 + int(i * 7919 % 2500) / 60, 1, 1).addDays(int(i % 3));
        std::unique_ptr<Database> db = std::make_unique<Database>(m_dir->filePath("Mixed.Mdb"));
        fixtures::storeDraws(*db, stored);
        std::vector<Draw> expected = stored;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Draw& a, const Draw& b) { return a.DateTirage < b.DateTirage; });
        const auto same = [](const std::vector<Draw>& a, const std::vector<Draw>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameDraw);
        };
        QVERIFY(same(drawsInDateOrder(*db), expected));
        const Draw& middle = expected[expected.size() / 2];
        const auto first = std::find_if(expected.begin(), expected.end(), [&](const Draw& d) {
            return d.DateTirage == middle.DateTirage;
        });
        QVERIFY(same(drawsSince(*db, middle.DateTirage), std::vector<Draw>(first, expected.end())));
        const std::optional<Draw> latest = latestDraw(*db);
        QVERIFY(latest && sameDraw(*latest, expected.back()));
    }

    // A damaged page in the middle of Sorties fails every read that passes over it: none returns
    // the rows before the page as if they were the whole history.
    void readsOverADamagedPageFail_data()
    {
        QTest::addColumn<QString>("read");
        QTest::newRow("in date order") << "drawsInDateOrder";
        QTest::newRow("since the first date") << "drawsSince";
        QTest::newRow("holding a number") << "drawsHolding";
    }
    void readsOverADamagedPageFail()
    {
        QFETCH(QString, read);
        std::unique_ptr<Database> db;
        const std::vector<Draw> draws = damagedHistory(db);
        QVERIFY(db);
        std::size_t rows = 0;
        const QString message = failureOf([&] {
            if (read == QLatin1String("drawsInDateOrder"))
                rows = drawsInDateOrder(*db).size();
            else if (read == QLatin1String("drawsSince"))
                rows = drawsSince(*db, draws.front().DateTirage).size();
            else
                rows = drawsHolding(*db, draws.front().numeros[0]).size();
        });
        QVERIFY2(message.contains(QStringLiteral("est endommagée")), qPrintable(message));
        QCOMPARE(rows, std::size_t(0));
        QCOMPARE(db->transactionDepth(), 0);
    }

    // The draws of one date: those on the damaged page fail, every other date reads whole.
    void drawsOnADamagedPageFail()
    {
        std::unique_ptr<Database> db;
        const std::vector<Draw> draws = damagedHistory(db);
        QVERIFY(db);
        int failed = 0;
        for (const Draw& stored : draws) {
            std::vector<DrawRow> rows;
            const QString message = failureOf([&] { rows = drawsOn(*db, stored.DateTirage); });
            if (!message.isEmpty()) {
                QVERIFY2(message.contains(QStringLiteral("est endommagée")), qPrintable(message));
                ++failed;
                continue;
            }
            QCOMPARE(rows.size(), std::size_t(1));
            QVERIFY(sameDraw(rows[0].draw, stored));
        }
        QVERIFY(failed > 0 && failed < damagedHistorySize);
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
