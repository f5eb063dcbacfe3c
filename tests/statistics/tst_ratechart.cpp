// The rate chart's logic: the scale's steps and limits, the bars, and the zones of a click.
#include "statistics/ratechart.h"
#include "tests/testmain.h"

#include <QtTest>

using namespace tavo;

namespace {

// Entries 1 to 49 in reverse number order, as a sort by rate may leave them; number n has the
// count 10 n and the rate n / 2.
StatTable reversedTable()
{
    // Numbers run from 1 to 49 and index 0 is left unfilled, hence 50 entries. Entry 1 gets number
    // 49 with count 490 and rate 24.5, entry 49 gets number 1 with count 10 and rate 0.5.
    StatTable table(50);
    for (int i = 1; i <= 49; ++i) {
        const int n = 50 - i;
        table[i] = {double(n), qint16(10 * n), n / 2.0};
    }
    return table;
}

// The drawing height that hauteurUtile() gives for an inner height of 60.5, as drawingHeight()
// checks.
constexpr float hauteur = 58.5f;

} // namespace

// The chart functions take plain values and a table, so no window is needed. DessineGraphique()
// turns the table into bars and InfoGraphique() turns a click position into the line of text for a
// number; the caller holds the scale and the table between calls.
class TestRateChart : public QObject {
    Q_OBJECT

private slots:
    void scaleSteps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QList<int>>("scales");

        // Each press of + lowers the scale by 5, from 50 to 15 in seven presses, and the eighth
        // leaves it at 15. Each press of - raises it by 5 up to 80, where the seventh changes
        // nothing.
        QTest::newRow("seven + reach 15") << "+" << 8 << QList<int>{45, 40, 35, 30, 25, 20, 15, 15};
        QTest::newRow("six - reach 80") << "-" << 7 << QList<int>{55, 60, 65, 70, 75, 80, 80};
    }
    void scaleSteps()
    {
        QFETCH(QString, button);
        QFETCH(int, presses);
        QFETCH(QList<int>, scales);
        qint16 echelle = echelleOuverture;
        QCOMPARE(echelle, qint16(50));
        QList<int> seen;
        for (int i = 0; i < presses; ++i) {
            // Each result is the start of the next step, as with repeated presses of one button.
            echelle = button == "+" ? echelleApresPlus(echelle) : echelleApresMoins(echelle);
            seen << echelle;
        }
        QCOMPARE(seen, scales);
    }

    void barsInNumberOrder()
    {
        // Not const, since the drawing reorders the very table it is given: entry 1 goes in with
        // number 49 and comes out with number 1.
        StatTable table = reversedTable();
        const std::vector<ChartBar> bars = DessineGraphique(50, hauteur, table);
        QCOMPARE(bars.size(), std::size_t(49));
        // The shared table is left in number order.
        for (int k = 1; k <= 49; ++k)
            QCOMPARE(table[k].Numero, double(k));

        // The left edges checked fit 3 n - 1 and the width is 1.5: number 1 spans 2 to 3.5, number
        // 2 starts at 5, and number 49 spans 146 to 147.5.
        QCOMPARE(bars[0].numero, 1);
        QCOMPARE(bars[0].rect.left(), 2.0);
        QCOMPARE(bars[0].rect.right(), 3.5);
        QCOMPARE(bars[1].rect.left(), 5.0);
        QCOMPARE(bars[48].rect.right(), 147.5);
        // Green for number 1, magenta for number 2 and green again for 49, as colours alternating
        // from bar to bar give.
        QCOMPARE(bars[0].rgb, 0x00FF00u);
        QCOMPARE(bars[1].rgb, 0xFF00FFu);
        QCOMPARE(bars[48].rgb, 0x00FF00u);
        // Every bar stands on the baseline, its height its rate against the scale.
        for (const ChartBar& bar : bars) {
            QCOMPARE(float(bar.rect.bottom()), hauteur);
            // Number 49 has the rate 24.5, so at scale 50 its bar is 58.5 / 50 * 24.5 = 28.665
            // high. The comparison is made in float, the precision of the height passed in.
            QCOMPARE(float(bar.rect.height()), float(hauteur / 50 * (bar.numero / 2.0)));
        }
    }

    void barHeightsAgainstTheScale_data()
    {
        QTest::addColumn<int>("echelle");
        QTest::addColumn<double>("rate");
        QTest::addColumn<float>("top");

        QTest::newRow("rate equal to the scale reaches the top") << 50 << 50.0 << 0.0f;
        QTest::newRow("40 at 80 fills half") << 80 << 40.0 << hauteur / 2;
        // The bar is not cut off at the top: 58.5 / 15 * 20 = 78 is higher than the drawing, which
        // puts its top at -19.5.
        QTest::newRow("above 15 at 15 runs past the top")
            << 15 << 20.0 << hauteur - hauteur / 15 * 20;
        QTest::newRow("rate 0 has no height") << 50 << 0.0 << hauteur;
    }
    void barHeightsAgainstTheScale()
    {
        QFETCH(int, echelle);
        QFETCH(double, rate);
        QFETCH(float, top);
        StatTable table = reversedTable();
        // All entries get the same rate, so it does not matter which bar is examined; below it is
        // that of number 7.
        for (StatNumero& entry : table)
            entry.Reussite = rate;
        const std::vector<ChartBar> bars = DessineGraphique(qint16(echelle), hauteur, table);
        QCOMPARE(float(bars[6].rect.top()), top);
    }

    void clickZones_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("numero"); // 0: the line is emptied

        // The expected numbers fit the whole part of (x + 2) / 3: 3.9 gives 1.97 and names 1, 4
        // gives 2, 147.9 gives 49.97 and names 49, and 148 gives 50, which is no number. Each zone
        // is 3 wide and takes in the gap beside its bar.
        QTest::newRow("x 1 names 1") << 1.0f << 10.0f << 1;
        QTest::newRow("x 3.9 names 1") << 3.9f << 10.0f << 1;
        QTest::newRow("x 4 names 2") << 4.0f << 10.0f << 2;
        QTest::newRow("between two bars") << 4.5f << 10.0f << 2;
        QTest::newRow("below 1") << 0.99f << 10.0f << 0;
        QTest::newRow("left of the chart") << -2.0f << 10.0f << 0;
        QTest::newRow("x 147.9 names 49") << 147.9f << 10.0f << 49;
        QTest::newRow("x 148") << 148.0f << 10.0f << 0;
        // Both vertical limits are themselves outside: y has to lie above 0.5 and below the
        // drawing height plus 1, here 59.5. The height of the bar plays no part.
        QTest::newRow("y 0.5 over a bar") << 3.0f << 0.5f << 0;
        QTest::newRow("y just below 0.5") << 3.0f << 0.51f << 1;
        QTest::newRow("y inner height minus 1") << 3.0f << hauteur + 1 << 0;
        QTest::newRow("y just above") << 3.0f << hauteur + 0.99f << 1;
        QTest::newRow("y beyond") << 3.0f << hauteur + 5 << 0;
    }
    void clickZones()
    {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, numero);
        StatTable table = reversedTable();
        // Drawing first puts the table in number order; as made, its entry 1 holds number 49.
        DessineGraphique(50, hauteur, table);
        const QString line = InfoGraphique(x, y, hauteur, table);
        if (numero == 0)
            QCOMPARE(line, QString());
        else
            QVERIFY2(line.startsWith(QStringLiteral("Numéro   %1 :").arg(numero)),
                     qPrintable(line));
    }

    void informationLine()
    {
        StatTable table(50);
        for (int n = 1; n <= 49; ++n)
            table[n].Numero = n;
        // x 20 falls in the zone of 7, as (20 + 2) / 3 is 7.33, and x 35 below in that of 12, as
        // 37 / 3 is 12.33.
        table[7] = {7, 123, 12.3};
        QCOMPARE(InfoGraphique(20, 10, hauteur, table),
                 "Numéro   7 :   Nombre de Sorties   123;    Taux de réusite   12.3 %");
        // A number with no draws still gets its line, with the rate written as 0 and no decimals.
        table[12] = {12, 0, 0};
        QCOMPARE(InfoGraphique(35, 10, hauteur, table),
                 "Numéro   12 :   Nombre de Sorties   0;    Taux de réusite   0 %");
    }

    void withoutStatisticsNothingIsDrawnOrNamed()
    {
        StatTable empty;
        QVERIFY(DessineGraphique(50, hauteur, empty).empty());
        // With statistics this position would name number 1, so the empty line comes from the
        // empty table and not from the click.
        QCOMPARE(InfoGraphique(3, 10, hauteur, empty), QString());
    }

    void drawingHeight() { QCOMPARE(hauteurUtile(60.5f), 58.5f); }
};

TAVO_TEST(TestRateChart)
#include "tst_ratechart.moc"
