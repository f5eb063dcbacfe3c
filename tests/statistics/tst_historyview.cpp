// The figures of the history view: the counts over the whole history (a chance number also
// counts for the main number of the same value), the rounded rates, the four lists' texts.
#include "core/errors.h"
#include "core/textforms.h"
#include "database/draws.h"
#include "database/module1.h"
#include "statistics/historyview.h"
#include "tests/fixtures/damage.h"
#include "tests/statistics/historydraws.h"
#include "tests/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tavo;

namespace {

// Records what the load asks of the progress display.
class RecordingHost : public SilentHost {
public:
    // The calls in the order they came, each as one text, so that a test compares the whole
    // sequence at once. Single increments are only counted, because one entry per draw would bury
    // the two calls whose order matters.
    QStringList calls;
    int increments = 0;
    void Depart(const QString& text, qint16 maximum, qint16 step) override
    {
        calls << QStringLiteral("Depart %1 %2 %3").arg(text).arg(maximum).arg(step);
    }
    void Increment() override { ++increments; }
    // The entry carries the number of increments made up to this moment. An increment after the
    // closing would therefore not show in it, and three draws must read "close after 3 steps".
    void closeProgress() override
    {
        calls << QStringLiteral("close after %1 steps").arg(increments);
    }
};

// Three draws: 7 once among the main numbers and once as the chance number of another draw; 11
// once; 5 and 9 only as chance numbers; 8 and 49 never.
const std::vector<Draw> threeDraws = {
    {QDate(2012, 3, 26), {7, 1, 2, 3, 4}, 5},
    {QDate(2012, 3, 24), {11, 12, 13, 14, 15}, 7},
    {QDate(2012, 3, 28), {20, 21, 22, 23, 24}, 9},
};

} // namespace

// Each test gets its own empty database in a fresh directory, stores its draws there and runs
// ChargeBase. The checks look at both results of a load: the HistoryView it returns and the count
// and table it leaves in the module.
class TestHistoryView : public QObject {
    Q_OBJECT

private:
    // Declared before the module, so it is destroyed after it: the database is released before the
    // directory that holds its file goes away.
    std::unique_ptr<QTemporaryDir> m_dir;
    Module1 m_module;

    Database& db() { return *m_module.BaseDonnees; }
    // For the tests that look only at the figures: the recorded progress calls are dropped. Tests
    // about the progress call ChargeBase with a host of their own.
    HistoryView load()
    {
        RecordingHost host;
        return ChargeBase(m_module, host);
    }
    // Searches by value instead of indexing with the number, because a load leaves the table in
    // rate order: after threeDraws, index 1 holds the number 7. Index 0 is passed over, the
    // records standing at 1 to 49.
    const StatNumero& entryOf(int number) const
    {
        for (int i = 1; i <= 49; ++i) {
            if (m_module.StatNumeros[i].Numero == number)
                return m_module.StatNumeros[i];
        }
        // Static, so that the returned reference stays valid. A number that is not in the table
        // gives this default record instead of reading past the end.
        static const StatNumero none;
        return none;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // A new module also drops the count and table of the previous test, so no figure is
        // carried over.
        m_module = Module1();
        m_module.BaseDonnees = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
    }
    void cleanup()
    {
        // The database goes first, then the directory, since an open file can keep its directory
        // from being removed on some platforms.
        m_module = Module1();
        m_dir.reset();
    }

    void countsAndRates_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("reussite");
        QTest::addColumn<QStringList>("numberRow");

        // 7 comes out in two of the three draws: 2 / 3 is 66.66 %, rounded to one decimal as 66.7
        // and written with a comma. The numbers that come out once have 1 / 3, so 33.3.
        QTest::newRow("7 as main and as chance number")
            << 7 << 2 << 66.7 << QStringList{"7", "2", "66,7"};
        QTest::newRow("11 once") << 11 << 1 << 33.3 << QStringList{"11", "1", "33,3"};
        QTest::newRow("5 only as chance number") << 5 << 1 << 33.3 << QStringList{"5", "1", "33,3"};
        QTest::newRow("1 to 10, never drawn") << 8 << 0 << 0.0 << QStringList{"8", "0", "0"};
        QTest::newRow("11 to 49, never drawn") << 49 << 0 << 0.0 << QStringList{"49", "0", "0"};
    }
    void countsAndRates()
    {
        QFETCH(int, number);
        QFETCH(int, count);
        QFETCH(double, reussite);
        QFETCH(QStringList, numberRow);

        fixtures::storeDraws(db(), threeDraws);
        const HistoryView view = load();
        QCOMPARE(m_module.NbTirages, qint16(3));
        QCOMPARE(int(entryOf(number).Sorties), count);
        QCOMPARE(entryOf(number).Reussite, reussite);
        // The list by number starts with 1 at index 0, so 7 stands at index 6, whatever the order
        // of the shared table.
        QCOMPARE(view.byNumber.at(std::size_t(number - 1)), numberRow);
    }

    // This list counts the chance column alone. 7 has 1 here, while countsAndRates expects 2 for
    // it, because there its place among the main numbers counts as well.
    void chanceList()
    {
        fixtures::storeDraws(db(), threeDraws);
        const HistoryView view = load();
        QCOMPARE(view.chanceList.size(), std::size_t(10));
        QCOMPARE(view.chanceList[6], (QStringList{"7", "1", "33,3"}));
        QCOMPARE(view.chanceList[4], (QStringList{"5", "1", "33,3"}));
        // Never drawn: no count at all, and the rate text of 0, the separator alone.
        QCOMPARE(view.chanceList[0], (QStringList{"1", "", ","}));
        QCOMPARE(view.chanceList[9], (QStringList{"10", "", ","}));
    }

    void historyRowsOldestFirstInStoredOrder()
    {
        fixtures::storeDraws(db(), threeDraws);
        // The numbers are given in falling order to show that a row keeps them as stored: sorting
        // them would turn 49, 48, 47 into 45, 46, 47. The date repeats one already stored, which
        // tests the order of equal dates.
        appendDraw(db(), {QDate(2012, 3, 24), {49, 48, 47, 46, 45}, 10});
        const HistoryView view = load();
        QCOMPARE(view.history.size(), std::size_t(4));
        QCOMPARE(view.history[0], (QStringList{"24 mars 2012", "11", "12", "13", "14", "15", "7"}));
        // A second draw of the same date comes after the one stored first.
        QCOMPARE(view.history[1],
                 (QStringList{"24 mars 2012", "49", "48", "47", "46", "45", "10"}));
        QCOMPARE(view.history[2], (QStringList{"26 mars 2012", "7", "1", "2", "3", "4", "5"}));
        QCOMPARE(view.history[3], (QStringList{"28 mars 2012", "20", "21", "22", "23", "24", "9"}));
        QCOMPARE(view.countText, "  Nombre de tirages :   4  ");
    }

    void rateListInTheOrderOfTheSort()
    {
        fixtures::storeDraws(db(), threeDraws);
        const HistoryView view = load();
        QCOMPARE(view.byRate.size(), std::size_t(49));
        QCOMPARE(view.byRate[0], (QStringList{"7", "2", "66,7"}));
        // The numbers of equal rates stand as the Shell sort's passes leave them, run on the
        // table in number order.
        StatTable expected = m_module.StatNumeros;
        // The copy comes from a table already in rate order. It has to go back to number order
        // first, since the passes of TriReussite place equal rates according to where they
        // started.
        TriNumero(expected);
        TriReussite(49, expected);
        // The sorted table counts from 1 and the rows of the view from 0, hence the shift by one.
        for (int i = 1; i <= 49; ++i)
            QCOMPARE(view.byRate[i - 1].at(0), plainText(expected[i].Numero));
        // The shared table is left in rate order, each record whole.
        QCOMPARE(m_module.StatNumeros[1].Numero, 7.0);
        QCOMPARE(m_module.StatNumeros[1].Sorties, qint16(2));
    }

    void oneOver2500RoundsToZero()
    {
        // 49 comes out once in 2500 draws: 0.04 %, whose rate text is the separator alone.
        fixtures::storeCopies(db(), {QDate(2001, 1, 1), {1, 2, 3, 4, 5}, 6}, 2499);
        // This one draw brings the history to 2500 and is the only one without the number 1, which
        // thus comes out 2499 times.
        appendDraw(db(), {QDate(2001, 1, 2), {49, 2, 3, 4, 5}, 6});
        const HistoryView view = load();
        QCOMPARE(entryOf(49).Sorties, qint16(1));
        QCOMPARE(entryOf(49).Reussite, 0.0);
        QCOMPARE(view.byNumber[48], (QStringList{"49", "1", "0"}));
        // 2499 of 2500 is 99.96 %, which rounds up to a full 100 although one draw lacks the
        // number.
        QCOMPARE(entryOf(1).Reussite, 100.0);
        QCOMPARE(view.byNumber[0], (QStringList{"1", "2499", "100"}));
        // 2500 draws of 6 as chance number and 5 among the main numbers.
        QCOMPARE(view.byNumber[5], (QStringList{"6", "2500", "100"}));
    }

    // A history whose table has a damaged page in its middle fails the load before anything is
    // counted or shown: no short history passes for the whole one.
    void damagedHistoryFailsTheLoad()
    {
        fixtures::storeDraws(db(), fixtures::randomDraws(3000, 20260319));
        // The database is released before its file is altered and opened anew afterwards, so the
        // load reads the damaged file through a fresh connection.
        m_module.BaseDonnees.reset();
        QVERIFY(fixtures::damageMiddlePage(m_dir->filePath("Tavo.Mdb"), "Sorties"));
        m_module.BaseDonnees = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
        // A value that the 3000 stored draws could not give. Finding 12 again at the end shows
        // that the failed load did not touch the count.
        m_module.NbTirages = 12;
        RecordingHost host;
        QString message;
        try {
            ChargeBase(m_module, host);
        } catch (const DatabaseError& error) {
            // If nothing is thrown the message stays empty, and the check on its text below fails
            // the test.
            message = error.message();
        }
        QVERIFY2(message.contains(QStringLiteral("est endommagée")), qPrintable(message));
        // No call at all, not even Depart: the failure comes before the progress display is
        // opened.
        QCOMPARE(host.calls, QStringList());
        QCOMPARE(m_module.NbTirages, qint16(12));
    }

    void halvesRoundUpAsTheyRead()
    {
        // 23 of 80 draws is 28.749999999999996 when computed: it rounds as 28.75 reads.
        std::vector<Draw> draws;
        // The first 23 draws hold 30 and the chance number 3, the other 57 hold 31 and 4. Both
        // lists thus meet the same 23 of 80, and each has to round it to 28.8.
        for (int i = 0; i < 80; ++i)
            draws.push_back(
                {QDate(2005, 1, 1).addDays(i), {i < 23 ? 30 : 31, 32, 33, 34, 35}, i < 23 ? 3 : 4});
        fixtures::storeDraws(db(), draws);
        const HistoryView view = load();
        QCOMPARE(entryOf(30).Reussite, 28.8);
        QCOMPARE(view.byNumber[29], (QStringList{"30", "23", "28,8"}));
        QCOMPARE(view.chanceList[2], (QStringList{"3", "23", "28,8"}));
    }

    // The same count is written in two ways. The list by number keeps a plain figure, while the
    // chance list drops a zero on either side of the comma but keeps the comma: 120 of 1000 gives
    // "12" in one and "12," in the other.
    void percentForms_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("rate");

        // Over 1000 draws.
        QTest::newRow("12.3") << 123 << "12,3"
                              << "12,3";
        QTest::newRow("12") << 120 << "12"
                            << "12,";
        QTest::newRow("0.5") << 5 << "0,5"
                             << ",5";
        QTest::newRow("0") << 0 << "0"
                           << ",";
    }
    void percentForms()
    {
        QFETCH(int, count);
        QFETCH(QString, plain);
        QFETCH(QString, rate);

        // Fifty records for the numbers 1 to 49, as index 0 is not a number. The count goes to
        // index 1, whose row is the first one returned.
        StatTable table(50);
        table[1].Sorties = qint16(count);
        QCOMPARE(CalculeTaux(table, 1000).at(0).at(2), plain);
        CompteChance chance;
        // For 0 nothing is assigned, which is the state of a chance number that never came out.
        if (count > 0)
            chance[1] = qint16(count);
        QCOMPARE(chanceRows(chance, 1000).at(0).at(2), rate);
    }

    // The texts are the forms percentForms expects from the chance list, read back into numbers: a
    // missing part on either side of the comma counts as zero.
    void readRate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("decimals") << "12,3" << 12.3;
        QTest::newRow("whole") << "12," << 12.0;
        QTest::newRow("below one") << ",5" << 0.5;
        QTest::newRow("separator alone") << "," << 0.0;
    }
    void readRate()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        // The qualification is needed: inside the class, the plain name would find this test
        // method instead of the function under test.
        QCOMPARE(tavo::readRate(text), value);
    }

    void progressOncePerDrawThenClosedBeforeTheSort()
    {
        fixtures::storeDraws(db(), threeDraws);
        RecordingHost host;
        ChargeBase(m_module, host);
        // The maximum is the number of draws plus one, so 3 draws announce 4, and the display is
        // closed after one step for each draw.
        QCOMPARE(host.calls,
                 (QStringList{"Depart Lecture de la base de données 4 1", "close after 3 steps"}));
    }

    void countFollowsTheStoredDraws()
    {
        fixtures::storeDraws(db(), threeDraws);
        m_module.NbTirages = 1; // as an earlier count left it
        load();
        QCOMPARE(m_module.NbTirages, qint16(3));
        appendDraw(db(), {QDate(2012, 4, 2), {1, 2, 3, 4, 5}, 1});
        // The second load counts afresh: 4 draws, not the 3 of the first load plus 4.
        QCOMPARE(load().countText, "  Nombre de tirages :   4  ");
        QCOMPARE(m_module.NbTirages, qint16(4));
    }

    void emptyHistory()
    {
        RecordingHost host;
        const HistoryView view = ChargeBase(m_module, host);
        QCOMPARE(m_module.NbTirages, qint16(0));
        QCOMPARE(view.countText, "  Nombre de tirages :   0  ");
        QVERIFY(view.history.empty());
        // Without draws the lists have no rows at all, rather than 49 or 10 rows of zeros.
        QVERIFY(view.byNumber.empty());
        QVERIFY(view.byRate.empty());
        QVERIFY(view.chanceList.empty());
        QCOMPARE(host.calls,
                 (QStringList{"Depart Lecture de la base de données 1 1", "close after 0 steps"}));
        // The chart still finds every number, at the rate 0.
        QCOMPARE(m_module.StatNumeros.size(), std::size_t(50));
        for (int n = 1; n <= 49; ++n) {
            QCOMPARE(entryOf(n).Reussite, 0.0);
            QCOMPARE(entryOf(n).Sorties, qint16(0));
        }
        QCOMPARE(chanceRows(CompteChance(), 0).at(0), (QStringList{"1", "", ","}));
        // No draws means a division by zero, so the rate has to be set to 0 instead of becoming
        // NaN.
        QCOMPARE(ratePercent(0, 0), 0.0);
    }

    void mostDrawsTheViewReads()
    {
        fixtures::storeCopies(db(), {QDate(2001, 1, 1), {1, 2, 3, 4, 5}, 6}, maximumHistoryDraws);
        RecordingHost host;
        ChargeBase(m_module, host);
        // 32766 draws make a progress maximum of 32767, the largest value of the qint16 that
        // Depart takes.
        QCOMPARE(m_module.NbTirages, qint16(32766));
        QCOMPARE(host.calls.first(), "Depart Lecture de la base de données 32767 1");

        // One more does not fit the progress maximum: a clear message, nothing changed or shown.
        appendDraw(db(), {QDate(2001, 1, 2), {1, 2, 3, 4, 5}, 6});
        // Differs from the 32766 left by the first load, so the check at the end shows that the
        // refused load wrote no count.
        m_module.NbTirages = 5;
        RecordingHost refused;
        try {
            ChargeBase(m_module, refused);
            QFAIL("the load went on");
        } catch (const OverflowError& error) {
            QVERIFY2(error.message().contains("32767 tirages"), qPrintable(error.message()));
            QVERIFY2(error.message().contains("32766"), qPrintable(error.message()));
        }
        QCOMPARE(m_module.NbTirages, qint16(5));
        QVERIFY(refused.calls.isEmpty());
    }

    void countPastTheSixteenBitsIsRefused()
    {
        // 7 as a main number and as the chance number of each of 16384 draws counts 32768.
        fixtures::storeCopies(db(), {QDate(2001, 1, 1), {7, 1, 2, 3, 4}, 7}, 16384);
        // The 16384 draws are well within the number a history may have, so it is the count of the
        // 7, one past the largest qint16, that has to stop the load.
        try {
            load();
            QFAIL("the count overflowed silently");
        } catch (const OverflowError& error) {
            QVERIFY2(error.message().contains("numéro 7 est sorti 32768 fois"),
                     qPrintable(error.message()));
        }
    }

    void numberOutOfRangeIsNamed()
    {
        fixtures::storeDraws(db(), threeDraws);
        QSqlQuery insert = db().prepare("INSERT INTO Sorties VALUES (?, 50, 2, 3, 4, 5, 6)");
        db().run(insert, {"2012-05-01"});
        try {
            load();
            QFAIL("a number outside 1 to 49 was counted");
        } catch (const DataError& error) {
            // The message gives the date of the faulty draw as the history list writes it, with a
            // two-digit day, so that the user can find the row.
            QVERIFY2(error.message().contains("01 mai 2012"), qPrintable(error.message()));
        }
    }
};

TAVO_TEST(TestHistoryView)
#include "tst_historyview.moc"
