// The selection from the history without a window: counts and rates over a selection, the four
// methods, the texts and messages they give, and the random values they take.
#include "core/errors.h"
#include "core/textforms.h"
#include "database/database.h"
#include "database/draws.h"
#include "selection/historyselection.h"
#include "tests/selection/scripted.h"
#include "tests/testmain.h"

#include <QSet>
#include <QtTest>

#include <cmath>

using namespace tavo;
using testing::ScriptedSource;

namespace {

// Feeds hand-made draws to CompteSelection, which fills the two tables in rate order and returns
// the number of draws, then hands both to ChoisitNumeros, which proposes five main numbers and a
// chance number by one of four methods. GenereSelection runs the two steps together and gives
// either a proposition or a message. The tables are members of the test class, so a case can read
// what a call left in them. Ties have no promised order, so tied numbers are compared as sets or
// through their ranks. The count has to come before the choice, and its result is passed on as the
// number of draws.
Draw draw(std::array<int, 5> numeros, int chance, QDate date = QDate(2024, 3, 5))
{
    return Draw{date, numeros, chance};
}

// A source that must not be asked for anything.
RandomReal noRandom()
{
    return ScriptedSource().callable();
}

// Keeps the order of the rows, so callers can check ranks as well as membership. Text that is not
// a number would become 0, which no expected list contains.
QList<int> numbersOf(const std::vector<PropositionRow>& rows)
{
    QList<int> numbers;
    for (const PropositionRow& row : rows)
        numbers << row.numero.toInt();
    return numbers;
}

// Used where several numbers share a rate and their order among themselves is not part of the
// check.
QSet<int> setOf(std::initializer_list<int> numbers)
{
    return QSet<int>(numbers.begin(), numbers.end());
}

// The entry of a table that holds a number, wherever the sorts moved it.
const StatNumero& entryOf(const StatTable& table, int number)
{
    // Starts at 1 because entry 0 is no number: the tables are indexed by rank, from 1.
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].Numero == number)
            return table[i];
    }
    // Static, so that the returned reference outlives the call. A number missing from the table
    // gives this default entry, and the comparison in the caller decides.
    static const StatNumero none;
    return none;
}

// Nine draws that hold 1 to 45, then one that adds 46: 47, 48 and 49 never come out, and only
// the chance numbers 1 and 2 do.
std::vector<Draw> threeNeverDrawn()
{
    std::vector<Draw> draws;
    // d = 0 gives 1 to 5 and d = 8 gives 41 to 45. The chance is 1 for even d and 2 for odd d.
    for (int d = 0; d < 9; ++d)
        draws.push_back(draw({d * 5 + 1, d * 5 + 2, d * 5 + 3, d * 5 + 4, d * 5 + 5}, 1 + d % 2));
    draws.push_back(draw({46, 1, 2, 3, 4}, 1));
    return draws;
}

// A table already in rate order, as CompteSelection leaves it: rank r holds the number
// (11 r mod 49) + 1 with `sorties(r)` draws out of `draws`.
void rankedTable(StatTable& table, qint32 draws, const std::function<int(int)>& sorties)
{
    // 49 ranks plus the unused entry 0, the same size that CompteSelection produces.
    table.assign(50, StatNumero{});
    for (int rank = 1; rank <= 49; ++rank) {
        // 11 and 49 share no factor, so the 49 ranks get 49 different numbers: rank 1 holds 12,
        // rank 9 holds 2, rank 49 holds 1. Rank and number mostly differ, so code that confuses
        // them fails.
        table[rank].Numero = (rank * 11) % 49 + 1;
        table[rank].Sorties = qint16(sorties(rank));
        table[rank].Reussite = double(table[rank].Sorties) / draws * 100;
    }
}

// Ten ranks in falling order with the numbers reversed: rank 1 holds number 10 with 19 draws and a
// rate of 47.5, rank 10 holds number 1 with 10 draws and a rate of 25.
void chanceTable(StatTable& table)
{
    table.assign(11, StatNumero{});
    for (int rank = 1; rank <= 10; ++rank) {
        table[rank].Numero = 11 - rank;
        table[rank].Sorties = qint16(20 - rank);
        table[rank].Reussite = (20 - rank) * 2.5;
    }
}

} // namespace

class TestHistorySelection : public QObject {
    Q_OBJECT

private:
    // CompteSelection writes both tables, and JePense also reorders and reweights the main one in
    // place, so a case that needs the earlier state copies it first.
    StatTable StatNumeros;
    StatTable StatChance;

private slots:
    void init()
    {
        // QtTest runs this before each case and each data row, so no case sees the counts of
        // another.
        StatNumeros.clear();
        StatChance.clear();
    }

    void oneDrawSinceTheStartDate()
    {
        const std::vector<Draw> selection = {draw({5, 17, 23, 41, 49}, 3)};
        QCOMPARE(CompteSelection(selection, StatNumeros, StatChance), qint32(1));
        QCOMPARE(StatNumeros.size(), std::size_t(50));
        QCOMPARE(StatChance.size(), std::size_t(11));
        // Entry 0 stays at number 0 after the sort; had it been sorted with the rest, each rank
        // would be off by one.
        QCOMPARE(StatNumeros[0].Numero, 0.0);

        const auto chauds = ChoisitNumeros(Chauds, StatNumeros, StatChance, 1, noRandom());
        QVERIFY(chauds);
        QCOMPARE(chauds->mainRows.size(), std::size_t(5));
        const QList<int> hot = numbersOf(chauds->mainRows);
        // All five have a rate of 100, so only the set is certain, not the order.
        QCOMPARE(QSet<int>(hot.begin(), hot.end()), setOf({5, 17, 23, 41, 49}));
        for (const PropositionRow& row : chauds->mainRows) {
            QCOMPARE(row.sorties, QString("1"));
            // 1 draw of 1 is 100, written with the separator and no decimals.
            QCOMPARE(row.reussite, QString("100,"));
        }
        QCOMPARE(chauds->chanceRow, (PropositionRow{"3", "1", "100,"}));
        QCOMPARE(chauds->chanceText, QString("3"));

        const auto froids = ChoisitNumeros(Froids, StatNumeros, StatChance, 1, noRandom());
        QVERIFY(froids);
        const QList<int> cold = numbersOf(froids->mainRows);
        // 44 numbers tie at zero, so which five appear is left open; they only have to be five
        // that were not drawn.
        QCOMPARE(cold.size(), 5);
        for (int n : cold)
            QVERIFY(!hot.contains(n));
        for (const PropositionRow& row : froids->mainRows) {
            QCOMPARE(row.sorties, QString("0"));
            // A rate of zero loses its digit as well and leaves the separator alone.
            QCOMPARE(row.reussite, QString(","));
        }
        QVERIFY(froids->chanceRow.numero != "3");
        QCOMPARE(froids->chanceRow.sorties, QString("0"));

        // The never-drawn numbers are those of the last ranks, rank 49 first: the cold five.
        const auto sansReus = ChoisitNumeros(SansReus, StatNumeros, StatChance, 1, noRandom());
        QVERIFY(sansReus);
        QCOMPARE(numbersOf(sansReus->mainRows), cold);
        for (const PropositionRow& row : sansReus->mainRows) {
            QCOMPARE(row.sorties, QString("0"));
            // The main rows of this method show a plain "0", unlike the "," of Froids, while the
            // chance row below still shows ",". The two forms must not be merged.
            QCOMPARE(row.reussite, QString("0"));
        }
        QCOMPARE(sansReus->chanceRow, (PropositionRow{froids->chanceRow.numero, "0", ","}));
        QCOMPARE(sansReus->numbersText, froids->numbersText);
        // Five numbers of two characters and four separators of two: 10 + 8 = 18.
        QCOMPARE(sansReus->numbersText.size(), 18);
    }

    // Rates over three draws: two decimals, the locale's separator, 100 with the separator alone.
    void ratesOfTheDetails()
    {
        const std::vector<Draw> selection = {draw({1, 2, 3, 4, 5}, 1), draw({1, 2, 3, 4, 6}, 1),
                                             draw({1, 2, 3, 7, 8}, 2)};
        QCOMPARE(CompteSelection(selection, StatNumeros, StatChance), qint32(3));
        const auto chauds = ChoisitNumeros(Chauds, StatNumeros, StatChance, 3, noRandom());
        QVERIFY(chauds);
        QStringList rates;
        for (const PropositionRow& row : chauds->mainRows)
            rates << row.sorties + " " + row.reussite;
        // 1, 2 and 3 come out in 3 of 3 draws, 4 in 2 of 3, and the last place goes to one of 5 to
        // 8, each drawn once. Only the fourth row has a certain number, which is why it alone is
        // checked by name.
        QCOMPARE(rates, (QStringList{"3 100,", "3 100,", "3 100,", "2 66,67", "1 33,33"}));
        QCOMPARE(chauds->mainRows[3].numero, QString("4"));
        QCOMPARE(chauds->chanceRow, (PropositionRow{"1", "2", "66,67"}));

        // Every draw adds five main counts and one chance count.
        double mainSum = 0;
        double chanceSum = 0;
        for (int i = 1; i <= 49; ++i)
            mainSum += StatNumeros[i].Reussite;
        for (int i = 1; i <= 10; ++i)
            chanceSum += StatChance[i].Reussite;
        // 15 main counts over 3 draws give 15 / 3 * 100 = 500, and 3 chance counts give 100.
        // QCOMPARE on doubles allows for the rounding of the thirds.
        QCOMPARE(mainSum, 500.0);
        QCOMPARE(chanceSum, 100.0);
        // Ties are allowed, so the test is for "not rising". It stops at 48 because it reads the
        // next rank too.
        for (int i = 1; i < 49; ++i)
            QVERIFY(StatNumeros[i].Reussite >= StatNumeros[i + 1].Reussite);
    }

    void threeNumbersNeverDrawn()
    {
        const std::vector<Draw> selection = threeNeverDrawn();
        const qint32 count = CompteSelection(selection, StatNumeros, StatChance);
        QCOMPARE(count, qint32(10));
        const auto sansReus = ChoisitNumeros(SansReus, StatNumeros, StatChance, count, noRandom());
        QVERIFY(sansReus);
        const QList<int> numbers = numbersOf(sansReus->mainRows);
        // Fewer than five numbers were never drawn, so the proposition has three rows and is not
        // filled up with drawn ones.
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()), setOf({47, 48, 49}));
        // In the order of the ranks from 49 down.
        QCOMPARE(numbers, (QList<int>{int(StatNumeros[49].Numero), int(StatNumeros[48].Numero),
                                      int(StatNumeros[47].Numero)}));
        // Three numbers of two characters and two separators of two: 6 + 4 = 10.
        QCOMPARE(sansReus->numbersText.size(), 10);
        QCOMPARE(sansReus->numbersText,
                 QStringLiteral("%1, %2, %3").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]));
        const int chance = sansReus->chanceRow.numero.toInt();
        // 3 to 10 all tie at zero. Any of them may stand at rank 10, and that is the one taken, as
        // the next comparison shows.
        QVERIFY(chance >= 3 && chance <= 10);
        QCOMPARE(chance, int(StatChance[10].Numero));
        QCOMPARE(sansReus->chanceRow.reussite, QString(","));
        QCOMPARE(sansReus->chanceText, sansReus->chanceRow.numero);
    }

    void nothingNeverDrawnGivesTheMessage_data()
    {
        QTest::addColumn<bool>("everyChance");
        QTest::newRow("every chance number came out") << true;
        QTest::newRow("every main number came out") << false;
    }

    void nothingNeverDrawnGivesTheMessage()
    {
        QFETCH(bool, everyChance);
        std::vector<Draw> selection;
        // Here 6 to 49 are still free among the main numbers, so the missing chance number alone
        // has to prevent a proposition.
        if (everyChance) {
            for (int c = 1; c <= 10; ++c)
                selection.push_back(draw({1, 2, 3, 4, 5}, c));
        } else {
            // The reverse case: chance numbers 2 to 10 are free but no main number is. The last
            // draw would end in 50, so it takes 1 again: 46, 47, 48, 49, 1.
            for (int d = 0; d < 10; ++d)
                selection.push_back(
                    draw({d * 5 + 1, d * 5 + 2, d * 5 + 3, d * 5 + 4, d < 9 ? d * 5 + 5 : 1}, 1));
        }
        const qint32 count = CompteSelection(selection, StatNumeros, StatChance);
        QVERIFY(!ChoisitNumeros(SansReus, StatNumeros, StatChance, count, noRandom()));

        // Does its own count from the selection, so the tables filled above do not matter here.
        // The date text goes into the message as given.
        const SelectionOutcome outcome = GenereSelection(SansReus, selection, StatNumeros,
                                                         StatChance, noRandom(), "05 mars 2024");
        QVERIFY(!outcome.proposition);
        // Each line ends with a line feed and then a carriage return, in that order, and the text
        // is compared character by character.
        QCOMPARE(outcome.message, QString("Depuis le 05 mars 2024, ou bien tous les numéros\n\r"
                                          "ou bien les numéros de la chance\n\r"
                                          "sont sortis au moins 1 fois\n\r"));
    }

    void twoDrawsOnOneDateCountTwice()
    {
        // Declared before the database, so the database is destroyed first and its directory after
        // it.
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        const QDate day(2024, 3, 5);
        // Lies before the start date. Number 8 staying at 0 below shows that it was left out of
        // the count.
        appendDraw(db, draw({8, 9, 10, 11, 12}, 4, day.addDays(-3)));
        appendDraw(db, draw({1, 2, 3, 4, 5}, 6, day));
        appendDraw(db, draw({1, 2, 3, 4, 5}, 6, day));
        // The two equal draws must stay two: merged by date or by content, the count would be 1.
        const qint32 count = CompteSelection(drawsSince(db, day), StatNumeros, StatChance);
        QCOMPARE(count, qint32(2));
        QCOMPARE(entryOf(StatNumeros, 1).Sorties, qint16(2));
        QCOMPARE(entryOf(StatNumeros, 8).Sorties, qint16(0));
        QCOMPARE(entryOf(StatChance, 6).Sorties, qint16(2));
        QCOMPARE(entryOf(StatChance, 6).Reussite, 100.0);
    }

    // Ranks 1 to 5 are far ahead, so the weighting leaves them on top and every other rank keeps
    // its weighted value, by which the weight of each rank shows.
    void weightsByRank_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<double>("weight");
        // The rows sit on both sides of each change of weight: 20 up to rank 10, 50 from 11 to 39,
        // 80 from 40.
        QTest::newRow("rank 6") << 6 << 20.0;
        QTest::newRow("rank 10") << 10 << 20.0;
        QTest::newRow("rank 11") << 11 << 50.0;
        QTest::newRow("rank 39") << 39 << 50.0;
        QTest::newRow("rank 40") << 40 << 80.0;
        QTest::newRow("rank 49") << 49 << 80.0;
    }

    void weightsByRank()
    {
        QFETCH(int, rank);
        QFETCH(double, weight);
        // Of 400 draws, ranks 1 to 5 have 380 down to 364, so 95 down to 91 percent. Even at a
        // weight of 20, rank 5 reaches 1820, while rank 40, with 86 draws, gets 21.5 * 80 = 1720
        // and stays below.
        auto sorties = [](int r) { return r <= 5 ? 384 - 4 * r : 126 - r; };
        rankedTable(StatNumeros, 400, sorties);
        chanceTable(StatChance);
        // A copy, because the call below changes order and rates in the table itself.
        const StatTable before = StatNumeros;
        ScriptedSource source({0.0f});
        const auto jePense =
            ChoisitNumeros(JePense, StatNumeros, StatChance, 400, source.callable());
        QVERIFY(jePense);
        QCOMPARE(source.used(), qsizetype(1));

        // The five rows show their true rates, never the weighted values.
        QStringList shown;
        for (const PropositionRow& row : jePense->mainRows)
            shown << row.numero + " " + row.sorties + " " + row.reussite;
        QStringList expected;
        for (int r = 1; r <= 5; ++r)
            expected << QStringLiteral("%1 %2 %3,")
                            .arg(int(before[r].Numero))
                            .arg(sorties(r))
                            .arg(95 - (r - 1));
        QCOMPARE(shown, expected);
        QCOMPARE(StatNumeros[1].Reussite, 95.0);

        // Looked up by number, since the weighting has moved the entry away from its old rank.
        const StatNumero& entry = entryOf(StatNumeros, int(before[rank].Numero));
        QCOMPARE(entry.Sorties, before[rank].Sorties);
        // Rank 6, for example, has 120 draws of 400, so 30, and must now hold 30 * 20 = 600. The
        // count of draws keeps its value.
        QCOMPARE(entry.Reussite, before[rank].Reussite * weight);
    }

    // Here the ranks 11 to 15 win on weight; the one random value comes after the new order and
    // after the five got their true rates back, and picks the chance rank.
    void weightedOrderAndTheChanceDraw_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("chanceRank");
        QTest::newRow("u = 0: rank 1") << 0.0f << 1;
        // 0.65 * 10 + 1 is 7.5 and 0.69 * 10 + 1 is 7.9; both are cut down to 7.
        QTest::newRow("u = 0.65: rank 7") << 0.65f << 7;
        QTest::newRow("u = 0.69: rank 7, not rounded to 8") << 0.69f << 7;
        // The largest float below 1 must still give the last rank; 11 would lie past the end of
        // the chance table.
        QTest::newRow("u just below 1: rank 10") << std::nextafter(1.0f, 0.0f) << 10;
    }

    void weightedOrderAndTheChanceDraw()
    {
        QFETCH(float, u);
        QFETCH(int, chanceRank);
        // Rank r has a rate of 60 - r. Weighted, rank 11 gets 49 * 50 = 2450 and rank 15 gets
        // 2250, ahead of rank 40 with 20 * 80 = 1600 and of rank 1, which at a weight of 20 has
        // 1180.
        rankedTable(StatNumeros, 100, [](int r) { return 60 - r; });
        chanceTable(StatChance);
        const StatTable before = StatNumeros;
        int calls = 0;
        // Runs inside ChoisitNumeros at the moment the value is asked for, so it sees the table as
        // it stands then. Entries 1 to 5 must hold true rates again (60 - 11 = 49 to 60 - 15 =
        // 45), while entry 6, the former rank 16, is still weighted at 44 * 50.
        const RandomReal random = [&]() -> float {
            ++calls;
            // Already ordered by weight, with the true rates back on the five.
            auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
            if (StatNumeros[1].Numero != before[11].Numero || !near(StatNumeros[1].Reussite, 49) ||
                !near(StatNumeros[5].Reussite, 45) || !near(StatNumeros[6].Reussite, 44.0 * 50))
                throw std::logic_error("the chance was drawn before the weighting ended");
            return u;
        };
        const auto jePense = ChoisitNumeros(JePense, StatNumeros, StatChance, 100, random);
        QCOMPARE(calls, 1);
        QVERIFY(jePense);
        QList<int> expected;
        for (int r = 11; r <= 15; ++r)
            expected << int(before[r].Numero);
        QCOMPARE(numbersOf(jePense->mainRows), expected);
        QCOMPARE(jePense->mainRows[0].reussite, QString("49,"));
        // Read after the call: the chance table is not reordered, so the drawn rank still points
        // at the same entry.
        const StatNumero& chance = StatChance[chanceRank];
        QCOMPARE(jePense->chanceRow,
                 (PropositionRow{QString::number(int(chance.Numero)),
                                 QString::number(chance.Sorties), rateText2(chance.Reussite)}));
        QCOMPARE(jePense->chanceText, jePense->chanceRow.numero);
    }

    // Rows 0 to 4 hold main numbers and the chance row a chance number, in every method, over a
    // larger selection; only JePense takes a value, and exactly one.
    void everyMethodOverALargerSelection_data()
    {
        QTest::addColumn<qint16>("method");
        QTest::addColumn<int>("values");
        QTest::newRow("Chauds") << qint16(Chauds) << 0;
        QTest::newRow("Froids") << qint16(Froids) << 0;
        QTest::newRow("SansReus") << qint16(SansReus) << 0;
        QTest::newRow("JePense") << qint16(JePense) << 1;
    }

    void everyMethodOverALargerSelection()
    {
        QFETCH(qint16, method);
        QFETCH(int, values);
        std::vector<Draw> selection;
        // 40 draws over 1 to 40 only, chance numbers 1 to 8: 41 to 49 and 9, 10 never come out.
        for (int d = 0; d < 40; ++d)
            selection.push_back(draw({(d * 3) % 40 + 1, (d * 3 + 1) % 40 + 1, (d * 3 + 2) % 40 + 1,
                                      (d * 3 + 17) % 40 + 1, (d * 3 + 29) % 40 + 1},
                                     d % 8 + 1));
        // One value is on offer to every method, and the column of expected values tells whether
        // it may be taken.
        ScriptedSource source({0.25f});
        const SelectionOutcome outcome = GenereSelection(method, selection, StatNumeros, StatChance,
                                                         source.callable(), "01 janvier 2024");
        QVERIFY(outcome.proposition);
        QVERIFY(outcome.message.isEmpty());
        QCOMPARE(source.used(), qsizetype(values));
        const Proposition& p = *outcome.proposition;
        QCOMPARE(p.mainRows.size(), std::size_t(5));
        QSet<int> seen;
        for (const PropositionRow& row : p.mainRows) {
            const int n = row.numero.toInt();
            QVERIFY(n >= 1 && n <= 49);
            QVERIFY(!seen.contains(n));
            seen.insert(n);
            // JePense reorders the table, so the entry is found by number. The rate is worked out
            // again from the draws, so a weighted rate would not pass.
            QCOMPARE(row.sorties.toInt(), int(entryOf(StatNumeros, n).Sorties));
            if (method == SansReus)
                QVERIFY(n > 40);
            else
                QCOMPARE(row.reussite, rateText2(entryOf(StatNumeros, n).Sorties / 40.0 * 100));
        }
        const int chance = p.chanceRow.numero.toInt();
        QVERIFY(chance >= 1 && chance <= 10);
        QCOMPARE(p.chanceRow.sorties.toInt(), int(entryOf(StatChance, chance).Sorties));
        QCOMPARE(p.chanceText, p.chanceRow.numero);
        QCOMPARE(p.numbersText.size(), 18);
        if (method == SansReus)
            QVERIFY(chance == 9 || chance == 10);
    }

    void emptySelection_data()
    {
        QTest::addColumn<qint16>("method");
        QTest::newRow("Chauds") << qint16(Chauds);
        QTest::newRow("SansReus") << qint16(SansReus);
        QTest::newRow("JePense") << qint16(JePense);
    }

    // No draw to select from: a notice, no random value, and rates of 0 rather than "nan".
    void emptySelection()
    {
        QFETCH(qint16, method);
        const SelectionOutcome outcome =
            GenereSelection(method, {}, StatNumeros, StatChance, noRandom(), "");
        QVERIFY(!outcome.proposition);
        QCOMPARE(outcome.message, noDrawMessage());
        // init() emptied the tables, so reading up to 49 also shows that they are given their full
        // size when there is no draw.
        for (int i = 1; i <= 49; ++i)
            QCOMPARE(StatNumeros[i].Reussite, 0.0);

        // Called directly with a count of 0, past the notice GenereSelection gives, to show that
        // the rates do not divide by zero. JePense takes its one value for the chance as usual.
        const auto forced =
            ChoisitNumeros(JePense, StatNumeros, StatChance, 0, ScriptedSource({0.5f}).callable());
        QVERIFY(forced);
        for (const PropositionRow& row : forced->mainRows)
            QCOMPARE(row.reussite, QString(","));
    }

    void refusedInput()
    {
        // 50 and 11 are the first values above each range. Used as an index they would fall just
        // past the tables of 50 and 11 entries.
        QVERIFY_THROWS_EXCEPTION(
            DataError, CompteSelection({draw({1, 2, 3, 4, 50}, 1)}, StatNumeros, StatChance));
        QVERIFY_THROWS_EXCEPTION(
            DataError, CompteSelection({draw({1, 2, 3, 4, 5}, 11)}, StatNumeros, StatChance));
        // A valid count comes first, so the next two errors stem from the method and the random
        // value, not from empty tables.
        CompteSelection({draw({1, 2, 3, 4, 5}, 1)}, StatNumeros, StatChance);
        QVERIFY_THROWS_EXCEPTION(Error, ChoisitNumeros(5, StatNumeros, StatChance, 1, noRandom()));
        // Values have to lie in 0 up to but not including 1. At 1, the chance rank would be 11.
        ScriptedSource outOfRange({1.0f});
        QVERIFY_THROWS_EXCEPTION(
            Error, ChoisitNumeros(JePense, StatNumeros, StatChance, 1, outOfRange.callable()));
    }

    void texteNumeros_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("text");
        // Order is kept as given, single digits take a leading blank, and a comma and a blank
        // separate.
        QTest::newRow("five, not sorted")
            << QList<int>{7, 23, 41, 3, 12} << QString(" 7, 23, 41,  3, 12");
        QTest::newRow("three") << QList<int>{49, 1, 10} << QString("49,  1, 10");
        QTest::newRow("one") << QList<int>{9} << QString(" 9");
    }

    void texteNumeros()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, text);
        const QString shown = TexteNumeros(std::vector<int>(numbers.begin(), numbers.end()));
        QCOMPARE(shown, text);
        // Two characters for each number and two for each separator, one separator fewer than
        // numbers: 18 for five, 10 for three, 2 for one.
        QCOMPARE(shown.size(), 4 * numbers.size() - 2);
    }
};

TAVO_TEST(TestHistorySelection)
#include "tst_historyselection.moc"
