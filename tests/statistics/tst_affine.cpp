// The affine numbers: the counts over the six values of each draw, the rates over all draws, the
// order of the grid, and the window NumerosAffines driven through its picker and buttons.
#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "database/draws.h"
#include "database/rebuild.h"
#include "program/windows.h"
#include "statistics/affine.h"
#include "statistics/NumerosAffines.h"
#include "tests/dialogs.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/statistics/accessibletree.h"
#include "tests/testmain.h"
#include "widgets/Grid.h"
#include "widgets/NumberPicker.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tavo;
using testing::MessageCatcher;

namespace {

using Counts = QMap<int, int>;

// The default date serves the tests that count over a list in memory, where many draws may share
// one day.
Draw draw(std::array<int, 5> numeros, int chance, const QDate& date = QDate(2020, 1, 6))
{
    return {date, numeros, chance};
}

// The count of each number after a search, by number whatever the order the sort left.
QMap<int, int> countsByNumber(const StatTable& table)
{
    QMap<int, int> counts;
    // Entry 0 is not a number and is skipped. Numbers with a zero count are left out of the map,
    // so the expected maps name only what was counted.
    for (int i = 1; i <= 49; ++i) {
        if (table[i].Sorties != 0)
            counts[int(table[i].Numero)] = table[i].Sorties;
    }
    return counts;
}

// Sorting moves the entries, so the index no longer tells the number and the table has to be
// searched. A number that is not found gives entry 0, whose Numero differs from any number asked
// for.
const StatNumero& entryOf(const StatTable& table, int number)
{
    for (int i = 1; i <= 49; ++i) {
        if (table[i].Numero == number)
            return table[i];
    }
    return table[0];
}

} // namespace

// QFETCH and addColumn pass values through QVariant, which needs these vector types declared as
// metatypes.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<Draw>)

class TestAffine : public QObject {
    Q_OBJECT

private slots:
    // Empty slots are skipped and the rest keep their slot order, not their numeric order: 41 in
    // the first slot stays ahead of 5 in the third.
    void chosenNumbersInSlotOrder()
    {
        QCOMPARE(chosenNumbers({"", "7", "30"}), (std::vector<int>{7, 30}));
        QCOMPARE(chosenNumbers({"41", "", "5"}), (std::vector<int>{41, 5}));
        QCOMPARE(chosenNumbers({"", "", ""}), std::vector<int>{});
    }

    // The text has a comma as its decimal sign, and digits may be missing on either side of it:
    // "25," reads as 25 and ",79" as 0.79. A comma alone reads as zero.
    void rateValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("two decimals") << "33,33" << 33.33;
        QTest::newRow("one decimal") << "12,5" << 12.5;
        QTest::newRow("whole") << "25," << 25.0;
        QTest::newRow("below one") << ",79" << 0.79;
        QTest::newRow("the separator alone") << "," << 0.0;
    }
    void rateValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(tavo::rateValue(text), value);
    }

    void counts_data()
    {
        QTest::addColumn<std::vector<int>>("choix");
        QTest::addColumn<std::vector<Draw>>("draws");
        QTest::addColumn<Counts>("expected");

        // A chosen number found among the five is not counted at that position, but the chance
        // number still counts. So 7 gets 1 from the chance number, and 3, 12, 25 and 40 get 1
        // each.
        QTest::newRow("7 chosen, 7 also the chance number")
            << std::vector<int>{7} << std::vector<Draw>{draw({3, 7, 12, 25, 40}, 7)}
            << Counts{{3, 1}, {12, 1}, {25, 1}, {40, 1}, {7, 1}};
        // Here the choice is met by the chance number alone. That sixth value is the match itself,
        // so 5 is missing from the expected counts while the five others get 1 each.
        QTest::newRow("5 chosen, found as the chance number")
            << std::vector<int>{5} << std::vector<Draw>{draw({11, 12, 13, 14, 15}, 5)}
            << Counts{{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}};
        // The draw holds 30, so its other values count by position: 3 once among the five and once
        // as the chance number, which makes 2.
        QTest::newRow("30 chosen, 3 at two positions")
            << std::vector<int>{30} << std::vector<Draw>{draw({3, 30, 12, 25, 40}, 3)}
            << Counts{{3, 2}, {12, 1}, {25, 1}, {40, 1}};
        // All the chosen numbers must be in the draw. Having 5 without 9 adds nothing, not even
        // for the other numbers.
        QTest::newRow("5 and 9 chosen, a draw without 9")
            << std::vector<int>{5, 9} << std::vector<Draw>{draw({5, 10, 20, 30, 40}, 1)}
            << Counts{};
        // Matching three chosen numbers must not add the draw three times: 33 and 41 get 1, and so
        // does 7, through the chance number.
        QTest::newRow("5, 7 and 20 chosen, the draw counts once")
            << std::vector<int>{5, 7, 20} << std::vector<Draw>{draw({5, 7, 20, 33, 41}, 7)}
            << Counts{{33, 1}, {41, 1}, {7, 1}};
        QTest::newRow("the order of the choice does not matter")
            << std::vector<int>{20, 5, 7} << std::vector<Draw>{draw({5, 7, 20, 33, 41}, 7)}
            << Counts{{33, 1}, {41, 1}, {7, 1}};
        // The first two draws hold 7, so 12 reaches 2, and their chance numbers give 1 and 2 one
        // count each. The third draw has no 7 and adds nothing, or 1 and 2 would be higher and 4
        // would appear.
        QTest::newRow("several draws add up")
            << std::vector<int>{7}
            << std::vector<Draw>{draw({3, 7, 12, 25, 40}, 1), draw({7, 12, 13, 14, 15}, 2),
                                 draw({1, 2, 3, 4, 5}, 6)}
            << Counts{{3, 1}, {12, 2}, {25, 1}, {40, 1}, {13, 1}, {14, 1}, {15, 1}, {1, 1}, {2, 1}};
    }
    void counts()
    {
        QFETCH(std::vector<int>, choix);
        QFETCH(std::vector<Draw>, draws);
        QFETCH(Counts, expected);
        StatTable table;
        qint16 nbTirages = 0;
        QVERIFY(CompteAffines(choix, draws, table, nbTirages));
        // The number of draws is that of the whole history, not of the draws that hold the choice.
        // The case with 5 and 9 matches nothing and still reports one draw.
        QCOMPARE(nbTirages, qint16(draws.size()));
        // Entry 0 is unused, so the 49 numbers sit at indexes 1 to 49.
        QCOMPARE(table.size(), std::size_t(50));
        QCOMPARE(countsByNumber(table), expected);
        // Every number is listed once, the ones never drawn beside the choice included.
        QSet<int> numbers;
        for (int i = 1; i <= 49; ++i)
            numbers.insert(int(table[i].Numero));
        QCOMPARE(numbers.size(), 49);
        QCOMPARE(table[0].Numero, 0.0);
    }

    // The rate is the count as a percentage of all draws, rounded to two decimals: 2 in 3 gives
    // 66.67. One in 30000 is about 0.0033 percent and rounds to 0. The shown text uses a comma and
    // drops trailing zeros, so 12.5 is "12,5" and 25 is "25".
    void rates_data()
    {
        QTest::addColumn<int>("drawCount");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 in 3") << 3 << 1 << 33.33 << "33,33";
        QTest::newRow("2 in 3") << 3 << 2 << 66.67 << "66,67";
        QTest::newRow("1 in 8") << 8 << 1 << 12.5 << "12,5";
        QTest::newRow("1 in 4") << 4 << 1 << 25.0 << "25";
        QTest::newRow("0 in 4") << 4 << 0 << 0.0 << "0";
        QTest::newRow("1 in 2500") << 2500 << 1 << 0.04 << "0,04";
        QTest::newRow("1 in 30000 rounds to 0") << 30000 << 1 << 0.0 << "0";
    }
    void rates()
    {
        QFETCH(int, drawCount);
        QFETCH(int, count);
        QFETCH(double, rate);
        QFETCH(QString, shown);
        // Every draw holds the chosen 1; `count` of them hold 2 as well.
        std::vector<Draw> draws;
        // The filler values 45 to 48 and the chance number 10 differ from 2, so the count of 2 is
        // exactly `count`, whatever the number of draws.
        for (int i = 0; i < drawCount; ++i)
            draws.push_back(draw({1, i < count ? 2 : 45, 46, 47, 48}, 10));
        StatTable table;
        qint16 nbTirages = 0;
        QVERIFY(CompteAffines({1}, draws, table, nbTirages));
        const StatNumero& two = entryOf(table, 2);
        QCOMPARE(two.Sorties, qint16(count));
        QCOMPARE(two.Reussite, rate);
        const QList<QStringList> rows = affineRows(table);
        QCOMPARE(rows.size(), 49);
        for (const QStringList& row : rows) {
            // The row is looked up by its number, because its place depends on the rates of the
            // others.
            if (row[0] == "2")
                QCOMPARE(row, (QStringList{"2", QString::number(count), shown}));
        }
    }

    void highestRateFirst()
    {
        // Three of the four draws hold 7. With it come 12 three times and 13 twice, hence 75 and
        // 50 percent of four draws. The last draw adds no counts but is part of the total.
        const std::vector<Draw> draws = {draw({7, 12, 13, 14, 15}, 2), draw({7, 12, 13, 20, 21}, 3),
                                         draw({7, 12, 30, 31, 32}, 4), draw({1, 2, 3, 4, 5}, 6)};
        StatTable table;
        qint16 nbTirages = 0;
        QVERIFY(CompteAffines({7}, draws, table, nbTirages));
        const QList<QStringList> rows = affineRows(table);
        QCOMPARE(rows[0], (QStringList{"12", "3", "75"}));
        QCOMPARE(rows[1], (QStringList{"13", "2", "50"}));
        // Table entries start at 1 and grid rows at 0, so r runs over neighbouring entries from 1
        // and 2 up to 48 and 49.
        for (int r = 1; r < rows.size(); ++r)
            QVERIFY(table[r].Reussite >= table[r + 1].Reussite);
        // Equal rates in the order the sort leaves them, as the shared sort orders any table.
        StatTable expected(50);
        // The entries are put back in number order before the second sort. Many numbers share a
        // rate, and the test expects such ties to fall just as TriReussite leaves them when it
        // starts from that order.
        for (int i = 1; i <= 49; ++i)
            expected[i] = entryOf(table, i);
        TriReussite(49, expected);
        for (int i = 1; i <= 49; ++i)
            QCOMPARE(table[i].Numero, expected[i].Numero);
    }

    // The two forms of CompteAffines, one reading the database and one given the draws, must agree
    // for choices of one, two and three numbers. Comparing whole grids covers counts, rates and
    // the order of ties together.
    void databaseSearchMatchesTheSearchOverEveryDraw()
    {
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        {
            Transaction transaction(db);
            DrawWriter writer(db);
            int position = 0;
            for (const fixtures::ResultLine& line : fixtures::generateResults(700, 4242))
                writer.append(stagedDraw(++position, line[2],
                                         {line[4], line[5], line[6], line[7], line[8]}, line[9]));
            transaction.commit();
        }
        const std::vector<Draw> all = drawsInDateOrder(db);
        for (const std::vector<int>& choix :
             std::vector<std::vector<int>>{{7}, {3}, {10, 44}, {5, 9}, {1, 2, 3}, {49, 8}}) {
            StatTable fromDatabase, overAll;
            qint16 nbDatabase = 0, nbAll = 0;
            QVERIFY(CompteAffines(choix, db, fromDatabase, nbDatabase));
            QVERIFY(CompteAffines(choix, all, overAll, nbAll));
            // The database form must also report the full history as its total. A total of
            // matching draws alone would raise the rates.
            QCOMPARE(nbDatabase, qint16(700));
            QCOMPARE(nbAll, qint16(700));
            QCOMPARE(affineRows(fromDatabase), affineRows(overAll));
        }
    }

    void emptyHistoryChangesNothing()
    {
        StatTable table(50);
        // Recognisable values go in first, so that the checks can tell untouched outputs from ones
        // that were reset. The search reports the empty history by returning false, without an
        // exception.
        table[1] = {9, 3, 42.5};
        qint16 nbTirages = 12;
        QVERIFY(!CompteAffines({7}, std::vector<Draw>{}, table, nbTirages));
        QCOMPARE(nbTirages, qint16(12));
        QCOMPARE(table[1].Reussite, 42.5);
        QVERIFY(!nothingToSearchText().isEmpty());
    }

    void beyondTheSixteenBitCounts()
    {
        StatTable table;
        qint16 nbTirages = 0;
        // A qint16 ends at 32767, so 32768 draws are one too many for the draw count itself. The
        // message must name the value that did not fit.
        const std::vector<Draw> tooMany(32768, draw({1, 2, 3, 4, 5}, 6));
        try {
            CompteAffines({1}, tooMany, table, nbTirages);
            QFAIL("no overflow reported");
        } catch (const OverflowError& error) {
            QVERIFY2(error.message().contains("32768"), qPrintable(error.message()));
        }
        // Fewer draws, but 3 at two positions of each: its count passes the range.
        const std::vector<Draw> doubled(16384, draw({3, 30, 12, 25, 40}, 3));
        // The 16384 draws fit the range, but 3 counts twice in each of them, as a number and as
        // the chance number: 2 × 16384 = 32768. The check must therefore cover the counts of
        // single numbers as well as the total.
        try {
            CompteAffines({30}, doubled, table, nbTirages);
            QFAIL("no overflow reported");
        } catch (const OverflowError& error) {
            QVERIFY2(error.message().contains("32768"), qPrintable(error.message()));
        }
        // Both searches threw, and the outputs still hold their starting values: a failed search
        // leaves no partial result behind.
        QVERIFY(table.empty());
        QCOMPARE(nbTirages, qint16(0));
    }
};

// Drives the real window through mouse clicks. A test calls start() with its draws, then open(),
// then click() for the picker's buttons; init() and cleanup() give it a folder and main window of
// its own. Results are read from the slot labels, the grid and the module shared through the main
// window.
class TestNumerosAffines : public QObject {
    Q_OBJECT

private:
    // Declared before the main window, so that by default too the folder is destroyed after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MDITavo> m_main;

    // Stores the draws and then loads the main window on the same folder. The inner block closes
    // this connection before Load opens the file. A failed QVERIFY here returns from this helper,
    // not from the calling test.
    void start(const std::vector<Draw>& draws)
    {
        {
            Database db(m_dir->filePath("Tavo.Mdb"));
            Transaction transaction(db);
            DrawWriter writer(db);
            for (const Draw& d : draws)
                writer.append(d);
            transaction.commit();
        }
        m_main = std::make_unique<MDITavo>();
        registerWorkingWindows(*m_main);
        QVERIFY(m_main->Load(m_dir->path()));
        m_main->show();
    }
    // Gives null when the command opened no window of this type, which the opening tests check and
    // quitterCloses relies on in its own lookup.
    NumerosAffines* open()
    {
        m_main->commandFor("NumerosAffines")->trigger();
        return qobject_cast<NumerosAffines*>(m_main->openWindow("NumerosAffines"));
    }
    // Finds the button by its object name, "N7" for 7. Button 50 is reached the same way, though
    // it is not a number to pick: it opens the About window.
    static void click(NumerosAffines* window, int n)
    {
        auto* button = window->Toolbar1->findChild<QToolButton*>(QStringLiteral("N%1").arg(n));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QStringList slotTexts(NumerosAffines* window)
    {
        QStringList texts;
        for (QLabel* slot : window->Label8)
            texts << slot->text();
        return texts;
    }
    // Row 0 holds the headings, so comparing two results compares the headings as well.
    static QList<QStringList> gridRows(Grid* grid)
    {
        QList<QStringList> rows;
        for (int r = 0; r < grid->rows(); ++r)
            rows << grid->rowTexts(r);
        return rows;
    }
    // The tests lean on these values. Choosing 7 matches the first and last draws; 3, 12 and 25
    // together match the first and third; 5, 7 and 20 match the last alone. With five draws, one
    // sortie is 20 percent.
    static std::vector<Draw> fiveDraws()
    {
        return {draw({3, 7, 12, 25, 40}, 7, QDate(2020, 1, 6)),
                draw({11, 12, 13, 14, 15}, 5, QDate(2020, 1, 8)),
                draw({3, 30, 12, 25, 40}, 3, QDate(2020, 1, 11)),
                draw({5, 10, 20, 30, 40}, 1, QDate(2020, 1, 13)),
                draw({5, 7, 20, 33, 41}, 7, QDate(2020, 1, 15))};
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // The window goes first, so the folder is removed once nothing of the main window is left
        // to use the database in it.
        m_main.reset();
        m_dir.reset();
    }

    void opensFromItsCommand()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), "Numéros Affines");
        QCOMPARE(window->size(), QSize(539, 416));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 128, 128));
        QCOMPARE(window->Recherche->text(), "&Chercher");
        QCOMPARE(window->Efface->text(), "&Effacer la sélection");
        QCOMPARE(window->Quitter->text(), "<<  &Quitter");
        QCOMPARE(window->Grille->rows(), 2);
        QCOMPARE(window->Grille->cols(), 3);
        QCOMPARE(window->Grille->rowTexts(0), (QStringList{"Numéros ", " Sorties ", "   %  "}));
        QCOMPARE(slotTexts(window), QStringList(3, ""));
        // The slots lie at or below the window's bottom edge: they keep the picked numbers as text
        // but are not seen.
        for (QLabel* slot : window->Label8)
            QVERIFY(slot->y() >= window->height());
        QWidget* button = m_main->Toolbar2->widgetForAction(m_main->M_NumAfines);
        m_main->FermeFenetres();
        // Lets the pending close events run before the toolbar button is tried, so that the last
        // check sees a newly opened window and not the earlier one.
        QCoreApplication::processEvents();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_main->openWindow("NumerosAffines"));
    }

    // The texts are compared exactly, double spaces included. Label8(0) to Label8(2) are the three
    // slots, which are empty when the window opens.
    void controlsByNameAndCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Label1") << "Label1"
                                << "1";
        QTest::newRow("Label2") << "Label2"
                                << "Choisir les nombres (3 maximum)";
        QTest::newRow("Label4") << "Label4"
                                << "2";
        QTest::newRow("Label7") << "Label7"
                                << "... et cliquer Chercher";
        QTest::newRow("Label3") << "Label3"
                                << "Si Vous choisissez un seul numéro, vous aurez tous les numéros "
                                   "sortis avec lui ainsi que le nombre de sorties";
        QTest::newRow("Label5") << "Label5"
                                << "En choisissant deux ou trois, vous aurez  les numéros qui "
                                   "seront  sortis avec l'ensemble de ceux sélectionnés.";
        QTest::newRow("Label6") << "Label6"
                                << "Numéros Affines";
        QTest::newRow("Label8(0)") << "Label8(0)"
                                   << "";
        QTest::newRow("Label8(1)") << "Label8(1)"
                                   << "";
        QTest::newRow("Label8(2)") << "Label8(2)"
                                   << "";
    }
    void controlsByNameAndCaption()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        start(fiveDraws());
        NumerosAffines* window = open();
        QVERIFY(window);
        auto* label = window->findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
    }

    // The three slots out of sight are out of the accessibility tree too; the picker's buttons
    // say which numbers are picked.
    void hiddenSlotsAreNotReadOut()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        QVERIFY(window);
        click(window, 9);
        const QList<QObject*> read = testing::accessibleObjects(window);
        for (QLabel* slot : window->Label8)
            QVERIFY2(!read.contains(slot), qPrintable(slot->objectName()));
        // The slot does hold the pick, so its absence from the tree is not due to an empty label.
        QCOMPARE(window->Label8[0]->text(), "9");
        auto* nine = window->Toolbar1->findChild<QToolButton*>("N9");
        QVERIFY(read.contains(nine));
        QCOMPARE(QAccessible::queryAccessibleInterface(nine)->text(QAccessible::Description),
                 "choisi");
        // A second click on the same number releases it, and the spoken description must go with
        // it.
        click(window, 9);
        QCOMPARE(QAccessible::queryAccessibleInterface(nine)->text(QAccessible::Description), "");
        QVERIFY(read.contains(window->Grille));
    }

    void searchFillsTheGrid()
    {
        start(fiveDraws());
        // Cleared so that the 5 checked below can only come from the search, not from loading the
        // history.
        m_main->module().NbTirages = 0;
        NumerosAffines* window = open();
        MessageCatcher catcher;
        click(window, 7);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QVERIFY(catcher.messages().isEmpty());
        // No override cursor may remain after the search, or the whole application would keep
        // showing it.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(m_main->module().NbTirages, qint16(5));
        Grid* grid = window->Grille;
        QCOMPARE(grid->rows(), 50);
        // With 7: 3, 12, 25, 40 (draw 1), 7 by its chance number (draws 1 and 5), 5, 20, 33, 41.
        QCOMPARE(grid->rowTexts(1), (QStringList{"7", "2", "40"}));
        // Only 7 has two sorties, so only its row has a certain place. The others tie and are
        // looked up by number.
        QMap<QString, QStringList> byNumber;
        for (int r = 1; r < grid->rows(); ++r)
            byNumber[grid->textMatrix(r, 0)] = grid->rowTexts(r);
        QCOMPARE(byNumber.size(), 49);
        QCOMPARE(byNumber["3"], (QStringList{"3", "1", "20"}));
        QCOMPARE(byNumber["41"], (QStringList{"41", "1", "20"}));
        QCOMPARE(byNumber["11"], (QStringList{"11", "0", "0"}));
        QCOMPARE(byNumber["7"], (QStringList{"7", "2", "40"}));
        // The window leaves its table in the module: 49 numbers and the unused entry 0.
        QCOMPARE(m_main->module().StatNumeros.size(), std::size_t(50));

        // The same search again gives the same grid.
        const QList<QStringList> first = gridRows(grid);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(gridRows(grid), first);
    }

    void nothingPickedAsksForANumber()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        MessageCatcher catcher;
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, "Sélectionnez au moins un numéro");
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Information);
        QCOMPARE(catcher.messages()[0].title, QString());
        QCOMPARE(window->Grille->rows(), 2);
        // The request for a number comes before any search, so the shared table has not been
        // filled.
        QVERIFY(m_main->module().StatNumeros.empty());
    }

    void fourthPickIsRefused()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        for (int n : {5, 7, 20, 33})
            click(window, n);
        QCOMPARE(slotTexts(window), (QStringList{"5", "7", "20"}));
        QVERIFY(!window->Toolbar1->isPicked(33));
        QCOMPARE(window->Toolbar1->image(33), 33);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        // Only the last draw holds 5, 7 and 20, so 33, 41 and 7 tie at one sortie in five. The
        // number in the first row is therefore left out of the check. Had 33 been accepted, the
        // total would look the same, which is why the slots are checked above.
        QCOMPARE(window->Grille->rowTexts(1).mid(1), (QStringList{"1", "20"}));
    }

    void releasedSlotIsFilledFirst()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        for (int n : {30, 3, 12})
            click(window, n);
        // Releasing 30 leaves a gap in the first slot; 3 and 12 do not move up. The next pick
        // takes that first empty slot rather than the end.
        click(window, 30);
        QCOMPARE(slotTexts(window), (QStringList{"", "3", "12"}));
        click(window, 25);
        QCOMPARE(slotTexts(window), (QStringList{"25", "3", "12"}));
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        // The draws holding 3, 12 and 25: the first and the third.
        QMap<QString, QString> counts;
        for (int r = 1; r < window->Grille->rows(); ++r)
            counts[window->Grille->textMatrix(r, 0)] = window->Grille->textMatrix(r, 1);
        // In the first draw 7 counts twice, among the five and as the chance number. In the third,
        // 30 counts once, and the chosen 3 counts once through the chance number. 40 is in both
        // draws.
        QCOMPARE(counts["40"], "2");
        QCOMPARE(counts["7"], "2");
        QCOMPARE(counts["30"], "1");
        QCOMPARE(counts["3"], "1");
    }

    void aboutOpensWithoutWaiting()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        click(window, 7);
        // Were the About window to wait for its answer, this click would not return and the test
        // would hang here.
        click(window, 50);
        // The click returned while the About window is open.
        Propos* about = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Propos*>(widget); found && found->isVisible())
                about = found;
        }
        QVERIFY(about);
        // Button 50 must not take a slot or stay pressed, though two slots are still free.
        QCOMPARE(slotTexts(window), (QStringList{"7", "", ""}));
        QVERIFY(!window->Toolbar1->isPicked(50));
        about->findChild<QPushButton*>("Ok")->click();
        QCoreApplication::processEvents();
        QVERIFY(m_main->isVisible());
    }

    void effaceLeavesOneEmptyRow()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        click(window, 7);
        click(window, 12);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(window->Grille->rows(), 50);
        QTest::mouseClick(window->Efface, Qt::LeftButton);
        QCOMPARE(window->Grille->rows(), 2);
        QCOMPARE(window->Grille->rowTexts(1), (QStringList{"", "", ""}));
        QCOMPARE(window->Grille->rowTexts(0), (QStringList{"Numéros ", " Sorties ", "   %  "}));
        QCOMPARE(slotTexts(window), QStringList(3, ""));
        for (int n = 1; n <= 49; ++n)
            QVERIFY(!window->Toolbar1->isPicked(n));
        // Being asked for a number again shows that the choice itself was emptied, not just the
        // labels. The next pick then goes into the first slot.
        MessageCatcher catcher;
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        click(window, 41);
        QCOMPARE(slotTexts(window), (QStringList{"41", "", ""}));
    }

    void emptyHistorySaysThereIsNothingToSearch()
    {
        start({});
        NumerosAffines* window = open();
        MessageCatcher catcher;
        click(window, 7);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, nothingToSearchText());
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Information);
        // The grid keeps its heading and one empty row, since a search without draws gives no
        // table to show.
        QCOMPARE(window->Grille->rows(), 2);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void moreDrawsThanTheCountsHold()
    {
        // Created before start(), because loading this many draws already gives a message of its
        // own. That is message 0, and the search adds message 1.
        MessageCatcher catcher;
        start(std::vector<Draw>(32768, draw({1, 2, 3, 4, 5}, 6)));
        QCOMPARE(catcher.messages().size(), 1);
        NumerosAffines* window = open();
        click(window, 1);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 2);
        // The overflow reaches the user as an error message, unlike the plain information shown
        // for an empty history or choice. The grid and the cursor must be left as they were before
        // the search.
        QCOMPARE(catcher.messages()[1].icon, QMessageBox::Critical);
        QVERIFY2(catcher.messages()[1].text.contains("32768"),
                 qPrintable(catcher.messages()[1].text));
        QCOMPARE(window->Grille->rows(), 2);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void quitterCloses()
    {
        start(fiveDraws());
        NumerosAffines* window = open();
        QTest::mouseClick(window->Quitter, Qt::LeftButton);
        // Closing may finish through queued events, so these run before the window is looked up.
        QCoreApplication::processEvents();
        QVERIFY(!m_main->openWindow("NumerosAffines"));
    }
};

TAVO_TEST(TestAffine)
TAVO_TEST(TestNumerosAffines)

#include "tst_affine.moc"
