// The group search: its selection and draw texts, the search over draws, the rate beside the
// count, and the window TirGrou driven through its picker and buttons.
#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "core/textforms.h"
#include "database/draws.h"
#include "database/rebuild.h"
#include "program/windows.h"
#include "statistics/groupsearch.h"
#include "statistics/TirGrou.h"
#include "tests/dialogs.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/statistics/accessibletree.h"
#include "tests/testmain.h"
#include "widgets/NumberPicker.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tavo;
using testing::MessageCatcher;

namespace {

// Draws chosen so that a search by substring or by main numbers only would go wrong: 15, 19, 29,
// 39 and 45 end with the digits of 5 and 9, and 3 stands once as a chance number only.
const std::vector<Draw>& fixtureDraws()
{
    // Built once and shared by reference. The tests name these draws by index, 0 to 5, so
    // inserting or reordering a draw changes the expected dates and rates. Draws 0 and 4 hold 7
    // and 12 in opposite orders, which shows that order does not matter.
    static const std::vector<Draw> draws = {
        {QDate(2020, 1, 4), {7, 30, 44, 12, 2}, 5},  {QDate(2020, 1, 6), {5, 9, 20, 30, 40}, 1},
        {QDate(2020, 1, 8), {5, 11, 20, 30, 40}, 9}, {QDate(2020, 1, 11), {15, 19, 29, 39, 45}, 2},
        {QDate(2020, 1, 13), {3, 12, 7, 30, 41}, 4}, {QDate(2020, 1, 15), {13, 23, 33, 43, 12}, 3},
    };
    return draws;
}

std::vector<QDate> datesOf(std::initializer_list<int> indexes)
{
    // The dates come out in the order of the given indexes. They are later compared element by
    // element with a search result, so the indexes must follow the order of the draws. Indexing is
    // unchecked: only 0 to 5 are valid.
    std::vector<QDate> dates;
    for (int i : indexes)
        dates.push_back(fixtureDraws()[i].DateTirage);
    return dates;
}

// Generated draws, stored in the order of the results file, newest first.
void storeGenerated(Database& db, int count)
{
    // All appends share one transaction, which is committed after the last of them.
    Transaction transaction(db);
    DrawWriter writer(db);
    // Incremented before use, so the first line gets position 1. Of each line, field 2 is the
    // date, fields 4 to 8 are the main numbers and field 9 is the chance number.
    int position = 0;
    for (const fixtures::ResultLine& line : fixtures::generateResults(count, 8008))
        writer.append(stagedDraw(++position, line[2], {line[4], line[5], line[6], line[7], line[8]},
                                 line[9]));
    transaction.commit();
}

} // namespace

// Needed for the columns of expected dates in the data tables of both test classes.
Q_DECLARE_METATYPE(std::vector<QDate>)

class TestGroupSearch : public QObject {
    Q_OBJECT

private slots:
    void selectionText_data()
    {
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<QString>("expected");
        // Each picked number becomes two digits and a comma, and "0" is skipped as an unused slot.
        // "7" gives "07,", so one-digit and two-digit numbers take the same room.
        QTest::newRow("7, 12, 33") << QStringList{"7", "12", "33", "0", "0"} << "07,12,33,";
        QTest::newRow("slot order, holes skipped")
            << QStringList{"12", "", "7", "0", "0"} << "12,07,";
        // The numbers stay in slot order and are not sorted. 1 and 10, or 2 and 20, stay distinct
        // thanks to the leading zero.
        QTest::newRow("five numbers")
            << QStringList{"1", "10", "49", "2", "20"} << "01,10,49,02,20,";
        QTest::newRow("nothing picked") << QStringList{"0", "", "0", "", "0"} << "";
    }
    void selectionText()
    {
        QFETCH(QStringList, slotTexts);
        QFETCH(QString, expected);
        // The qualification is required: inside the class, the test slot of the same name hides
        // the function under test.
        const QString text = tavo::selectionText(slotTexts);
        QCOMPARE(text, expected);
        // Every token keeps its comma.
        QCOMPARE(selectionTokens(text).join(QString()), expected);
        // Two digits and a comma make three characters. With the comma kept on each token, joining
        // the tokens without a separator must give the selection text back.
        for (const QString& token : selectionTokens(text))
            QVERIFY(token.size() == 3 && token.endsWith(','));
    }

    void drawSearchTextHoldsTheSixValues()
    {
        // The chance number comes last, in the same form as the main numbers, which is why a
        // search also finds a group through it. The date does not enter the text.
        QCOMPARE(drawSearchText({QDate(2020, 1, 1), {5, 12, 33, 41, 9}, 3}), "05,12,33,41,09,03,");
        QCOMPARE(drawSearchText({QDate(2020, 1, 1), {49, 1, 10, 2, 20}, 10}), "49,01,10,02,20,10,");
    }

    void search_data()
    {
        QTest::addColumn<QStringList>("slotTexts");
        QTest::addColumn<int>("count");
        QTest::addColumn<std::vector<QDate>>("dates");

        // Draw 1 has 5 and 9 among its main numbers, draw 2 has 9 as its chance number. Draw 3
        // holds 15 and 19 but must not match: "05," does not occur in "15,".
        QTest::newRow("5 and 9, also as chance number")
            << QStringList{"5", "9", "0", "0", "0"} << 2 << datesOf({1, 2});
        // Draw 4 has 3 as a main number, draw 5 as its chance number. The 13, 23, 33 and 43 of
        // draw 5 play no part.
        QTest::newRow("3 alone, also by chance number")
            << QStringList{"3", "0", "0", "0", "0"} << 1 << datesOf({4, 5});
        QTest::newRow("12 then 7") << QStringList{"12", "7", "0", "0", "0"} << 2 << datesOf({0, 4});
        QTest::newRow("7 then 12") << QStringList{"7", "12", "0", "0", "0"} << 2 << datesOf({0, 4});
        // The empty slot left by a released number adds no token, so the count is 2 although the
        // last pick sits in the third slot.
        QTest::newRow("7 and 30 after 12 was released")
            << QStringList{"7", "", "30", "0", "0"} << 2 << datesOf({0, 4});
        QTest::newRow("7, 41 and 30")
            << QStringList{"7", "41", "30", "0", "0"} << 3 << datesOf({4});
        QTest::newRow("a number in no draw")
            << QStringList{"48", "0", "0", "0", "0"} << 1 << std::vector<QDate>{};
        // The selection text has two tokens but the count is 1, so only "05," is looked for. That
        // brings in draw 0, whose chance number is 5 and which has no 9.
        QTest::newRow("only as many tokens as counted")
            << QStringList{"5", "9", "0", "0", "0"} << 1 << datesOf({0, 1, 2});
    }
    void search()
    {
        QFETCH(QStringList, slotTexts);
        QFETCH(int, count);
        QFETCH(std::vector<QDate>, dates);
        const QString selection = tavo::selectionText(slotTexts);
        const GroupSearchResult listed =
            ChercheSortieGroupe(fixtureDraws(), selection, qint16(count), true);
        // The number found must agree with the dates listed, while the number of draws searched
        // covers the whole history, whether a draw matches or not.
        QCOMPARE(listed.found, qint16(dates.size()));
        QCOMPARE(listed.dates, dates);
        QCOMPARE(listed.drawsSearched, qint64(fixtureDraws().size()));
        // Without the dates asked for, the count is the same and no date is kept.
        const GroupSearchResult counted =
            ChercheSortieGroupe(fixtureDraws(), selection, qint16(count), false);
        QCOMPARE(counted.found, listed.found);
        QVERIFY(counted.dates.empty());
    }

    void emptyHistoryFindsNothing()
    {
        const GroupSearchResult result = ChercheSortieGroupe({}, "07,", 1, true);
        QCOMPARE(result.found, qint16(0));
        QCOMPARE(result.drawsSearched, qint64(0));
    }

    void moreMatchesThanTheCountHolds()
    {
        // One draw more than a signed 16-bit count can hold, and each contains 1, so the last
        // match would take the count past 32767. The search must throw instead of wrapping to a
        // negative number.
        const std::vector<Draw> draws(32768, Draw{QDate(2020, 1, 1), {1, 2, 3, 4, 5}, 6});
        try {
            ChercheSortieGroupe(draws, "01,", 1, true);
            QFAIL("no overflow reported");
        } catch (const OverflowError& error) {
            QVERIFY2(error.message().contains("32767"), qPrintable(error.message()));
        }
        // Exactly 32767 matches still fit, which fixes the limit from the other side.
        const std::vector<Draw> fitting(32767, draws.front());
        QCOMPARE(ChercheSortieGroupe(fitting, "01,", 1, false).found, qint16(32767));
    }

    void rate_data()
    {
        QTest::addColumn<double>("found");
        QTest::addColumn<double>("shown");
        QTest::addColumn<qint64>("searched");
        QTest::addColumn<QString>("expected");
        // 12 * 100 / 1523 is about 0.79, rounded to one decimal. The zero before the comma is
        // dropped, which gives ",8".
        QTest::newRow("12 of 1523") << 12.0 << 1523.0 << qint64(1523) << ",8";
        QTest::newRow("1 of 3") << 1.0 << 3.0 << qint64(3) << "33,3";
        // The comma stays even when no decimal follows it, so a full rate reads "100,".
        QTest::newRow("all of them") << 4.0 << 4.0 << qint64(4) << "100,";
        // The shown count is the divisor when it is not 0: 1 of 4 gives 25, where 1 of the 8
        // searched would give 12,5.
        QTest::newRow("over the shown count, not the searched one")
            << 1.0 << 4.0 << qint64(8) << "25,";
        // With a shown count of 0, the draws searched take its place: 2 of 8 gives 25.
        QTest::newRow("shown 0: over the draws searched") << 2.0 << 0.0 << qint64(8) << "25,";
        // With both divisors at 0 the text is empty, and no division takes place.
        QTest::newRow("nothing to divide by") << 0.0 << 0.0 << qint64(0) << "";
    }
    void rate()
    {
        QFETCH(double, found);
        QFETCH(double, shown);
        QFETCH(qint64, searched);
        QFETCH(QString, expected);
        QCOMPARE(groupRateText(found, shown, searched), expected);
    }

    void databaseSearchMatchesTheSearchOverEveryDraw()
    {
        // Declared before the database, so the database is closed before the directory is removed
        // at the end of the test.
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        storeGenerated(db, 700);
        const std::vector<Draw> all = drawsInDateOrder(db);
        // The picks vary in length, and one carries the "0" of unused slots. The token count is
        // taken from the selection text, so that pick counts as two numbers.
        const QList<QStringList> picks = {
            {"7"}, {"3"}, {"10", "44"}, {"5", "9", "0", "0", "0"}, {"1", "2", "3"}, {"49"}};
        for (const QStringList& pick : picks) {
            const QString selection = tavo::selectionText(pick);
            const qint16 count = qint16(selectionTokens(selection).size());
            const GroupSearchResult fromDatabase = ChercheSortieGroupe(db, selection, count, true);
            // The search over the draws in memory serves as the reference. Dates are compared in
            // order, so the database search must list them in date order too, although the draws
            // were stored newest first.
            const GroupSearchResult overAll = ChercheSortieGroupe(all, selection, count, true);
            QCOMPARE(fromDatabase.found, overAll.found);
            QCOMPARE(fromDatabase.dates, overAll.dates);
            QCOMPARE(fromDatabase.drawsSearched, qint64(700));
        }
        // Two searches that find nothing would agree as well. This makes sure that at least one of
        // the picks has matches in the generated draws.
        QVERIFY(ChercheSortieGroupe(db, "07,", 1, false).found > 0);
    }

    void numbersOfADate()
    {
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        appendDraw(db, {QDate(2020, 1, 13), {3, 12, 7, 30, 41}, 4});
        appendDraw(db, {QDate(2020, 1, 15), {13, 23, 33, 43, 12}, 3});
        appendDraw(db, {QDate(2020, 1, 15), {1, 2, 3, 4, 5}, 6});
        QCOMPARE(drawNumbersText(db, QDate(2020, 1, 13)), " 3, 12, 7, 30, 41, 4");
        // The first stored draw of a date shared by two.
        QCOMPARE(drawNumbersText(db, QDate(2020, 1, 15)), " 13, 23, 33, 43, 12, 3");
        // A date without a draw gives an empty text and no error.
        QCOMPARE(drawNumbersText(db, QDate(2020, 1, 14)), QString());
    }
};

// Drives the group window inside a real main window. Each test fills a database file, starts the
// main window on its directory, opens TirGrou through its command, then clicks the picker and
// buttons and reads the labels and the list.
class TestTirGrou : public QObject {
    Q_OBJECT

private:
    // Declared before the main window, so that the directory is removed after it. The cleanup
    // keeps the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MDITavo> m_main;

    // The main window started on a database holding the draws, as the program starts.
    void start(const std::vector<Draw>& draws)
    {
        {
            // The inner block closes this database before the main window is started on the same
            // file.
            Database db(m_dir->filePath("Tavo.Mdb"));
            Transaction transaction(db);
            DrawWriter writer(db);
            for (const Draw& draw : draws)
                writer.append(draw);
            transaction.commit();
        }
        startMain();
    }
    void startMain()
    {
        m_main = std::make_unique<MDITavo>();
        registerWorkingWindows(*m_main);
        QVERIFY(m_main->Load(m_dir->path()));
        m_main->show();
    }
    TirGrou* open()
    {
        // Opens the window the way a user does, through its command. The result is null if no
        // TirGrou window is open afterwards, so the first test checks the pointer.
        m_main->commandFor("TirGrou")->trigger();
        return qobject_cast<TirGrou*>(m_main->openWindow("TirGrou"));
    }
    static void click(TirGrou* window, int n)
    {
        // The picker names its buttons N followed by the number. N1 to N49 are the numbers, and
        // N50 is the button that opens the about box.
        auto* button = window->Toolbar1->findChild<QToolButton*>(QStringLiteral("N%1").arg(n));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QStringList slotTexts(TirGrou* window)
    {
        QStringList texts;
        for (QLabel* slot : window->Label3)
            texts << slot->text();
        return texts;
    }
    static QStringList listed(TirGrou* window)
    {
        QStringList texts;
        for (int i = 0; i < window->Liste->count(); ++i)
            texts << window->Liste->item(i)->text();
        return texts;
    }
    static QStringList longDates(const std::vector<QDate>& dates)
    {
        // The expected dates go through the same formatting function as the rest of the program,
        // so the tests compare which dates are listed and in what order, not how a date is
        // spelled.
        QStringList texts;
        for (const QDate& date : dates)
            texts << longDate(date);
        return texts;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        m_main.reset();
        m_dir.reset();
    }

    void opensFromItsCommand()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        QVERIFY(window);
        QCOMPARE(m_main->module().ListerDates, qint16(1));
        QCOMPARE(window->windowTitle(), "Sorties d'un groupe de numéros");
        QCOMPARE(window->parentWidget()->windowTitle(), "Sorties d'un groupe de numéros");
        QCOMPARE(window->Label9->text(), "6");
        QCOMPARE(window->Label6->text(), "NbTirages ");
        QCOMPARE(window->Recherche->text(), "&Recherche");
        QCOMPARE(window->Efface->text(), "&Efface la sélection");
        QCOMPARE(window->Quitter->text(), "<<  &Retour");
        const QList<std::pair<const char*, QString>> captions{
            {"Label2", "Sélectionnez les numéros (5 maxi)"},
            {"Label7", "... et cliquez sur Recherche"},
            {"Label14", "Nota.-   Les sorties groupées de jusqu'à 5 numéros, ne tiennent pas "
                        "compte du numéro de la chance"},
            {"Label5", "Dates des Tirages"},
            {"Label10", "Réussites"},
            {"Label11", "%"},
            {"Label8", ""},
            {"Label12", ""},
            {"Label3(0)", "0"},
            {"Label3(4)", "0"}};
        for (const auto& [name, caption] : captions) {
            const auto* l = window->findChild<QLabel*>(name);
            QVERIFY2(l, name);
            QCOMPARE(l->text(), caption);
        }
        QVERIFY(window->Label5->font().underline());
        QVERIFY(window->Picture2->isHidden());
        QCOMPARE(window->Label13->text(), QString());
        // Unused slots read "0" when the window opens. A released or cleared slot reads ""
        // instead, and both count as empty.
        QCOMPARE(slotTexts(window), QStringList(5, "0"));
        // The slots lie below what the window shows.
        for (QLabel* slot : window->Label3)
            QVERIFY(slot->y() >= window->height());
        QVERIFY(window->Toolbar1->hasAboutButton());
        QCOMPARE(window->Toolbar1->findChild<QToolButton*>("N7")->accessibleName(), "7");
        QCOMPARE(window->Toolbar1->findChild<QToolButton*>("N50")->accessibleName(), "A Propos");
        // The toolbar button runs the same command.
        m_main->FermeFenetres();
        // Lets pending events from the closing run before the window is opened a second time.
        QCoreApplication::processEvents();
        // Reset by hand, so that finding 1 again further down proves that the toolbar button set
        // it and that it is not left over from the first opening.
        m_main->module().ListerDates = 0;
        auto* button =
            qobject_cast<QToolButton*>(m_main->Toolbar2->widgetForAction(m_main->M_StatGroupes));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_main->openWindow("TirGrou"));
        QCOMPARE(m_main->module().ListerDates, qint16(1));
    }

    void searches_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("slotsAfter");
        QTest::addColumn<std::vector<QDate>>("dates");
        QTest::addColumn<QString>("rate");

        // The rate is taken over the six fixture draws: two matches give 33,3 and a single one
        // gives 16,7.
        QTest::newRow("5 and 9") << QList<int>{5, 9} << QStringList{"5", "9", "0", "0", "0"}
                                 << datesOf({1, 2}) << "33,3";
        QTest::newRow("3 alone") << QList<int>{3} << QStringList{"3", "0", "0", "0", "0"}
                                 << datesOf({4, 5}) << "33,3";
        QTest::newRow("12 then 7") << QList<int>{12, 7} << QStringList{"12", "7", "0", "0", "0"}
                                   << datesOf({0, 4}) << "33,3";
        // A second click on 12 releases it. Its slot becomes empty and 30 stays in the third slot,
        // so the others do not move up.
        QTest::newRow("12 released from 7, 12, 30")
            << QList<int>{7, 12, 30, 12} << QStringList{"7", "", "30", "0", "0"} << datesOf({0, 4})
            << "33,3";
        // A new pick takes the first free slot, here the one that 12 left, and not the one after
        // 30.
        QTest::newRow("41 refills the released slot")
            << QList<int>{7, 12, 30, 12, 41} << QStringList{"7", "41", "30", "0", "0"}
            << datesOf({4}) << "16,7";
        // With five slots filled, the click on 11 has no effect. Draw 2 still matches, since its
        // chance number is 9.
        QTest::newRow("a sixth pick is refused")
            << QList<int>{5, 20, 30, 40, 9, 11} << QStringList{"5", "20", "30", "40", "9"}
            << datesOf({1, 2}) << "33,3";
    }
    void searches()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, slotsAfter);
        QFETCH(std::vector<QDate>, dates);
        QFETCH(QString, rate);
        start(fixtureDraws());
        TirGrou* window = open();
        MessageCatcher catcher;
        for (int n : clicks)
            click(window, n);
        QCOMPARE(slotTexts(window), slotsAfter);
        // The pressed state of the buttons must follow the slots: a number clicked twice and a
        // number refused as the sixth both end up not picked.
        for (int n : clicks)
            QCOMPARE(window->Toolbar1->isPicked(n), slotsAfter.contains(QString::number(n)));

        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QVERIFY(catcher.messages().isEmpty());
        QVERIFY(window->Picture2->isVisible());
        QCOMPARE(listed(window), longDates(dates));
        QCOMPARE(window->Label8->text(), QString::number(dates.size()));
        QCOMPARE(window->Label12->text(), rate);
        // A second search lists the dates afresh.
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        // The same list is expected again, which fails if the second search appends its dates to
        // those already shown.
        QCOMPARE(listed(window), longDates(dates));
    }

    void nothingPickedAsksForANumber()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        MessageCatcher catcher;
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        // With an empty selection no search runs: the user gets this message, and the results
        // panel stays hidden.
        QCOMPARE(catcher.messages()[0].text, "Au moins un numéro");
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Information);
        QCOMPARE(catcher.messages()[0].title, QString());
        QVERIFY(window->Picture2->isHidden());
    }

    void groupInNoDrawHidesThePanel()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        MessageCatcher catcher;
        // A successful search comes first, so that the panel is visible and filled. The failed
        // search after it has to hide the panel and clear the count and the list.
        click(window, 7);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QVERIFY(window->Picture2->isVisible());
        // The second click releases 7, so that 48 is searched alone.
        click(window, 7);
        click(window, 48);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        // The line feed and carriage return at its end show as an empty second line.
        QCOMPARE(catcher.messages()[0].text, "Pas de sorties groupées des numéros sélectionnés\n");
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Information);
        QVERIFY(window->Picture2->isHidden());
        QCOMPARE(window->Label8->text(), QString());
        QCOMPARE(window->Liste->count(), 0);
    }

    void emptyHistoryShowsItsMessage()
    {
        // The main window starts without any draws having been stored, so the count shown is 0 and
        // the search has nothing to go through.
        startMain();
        TirGrou* window = open();
        QCOMPARE(window->Label9->text(), "0");
        MessageCatcher catcher;
        click(window, 7);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, "Pas de sorties groupées des numéros sélectionnés\n");
        QVERIFY(window->Picture2->isHidden());
    }

    void twelveOf1523Draws()
    {
        // 12 of the draws hold 12; the others hold none of 11 to 14 and have chance number 1.
        std::vector<Draw> draws;
        QDate date(2000, 1, 1);
        for (int i = 0; i < 1523; ++i) {
            // True for i = 5, 132, 259 and so on up to 5 + 11 * 127 = 1402. The next value, 1529,
            // is past the end, which leaves exactly 12 draws.
            const bool holds = i % 127 == 5;
            draws.push_back({date, {holds ? 12 : 20, 21, 22, 23, 24}, 1});
            date = date.addDays(3);
        }
        start(draws);
        TirGrou* window = open();
        QCOMPARE(window->Label9->text(), "1523");
        click(window, 12);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(window->Label8->text(), "12");
        // 12 of 1523 is about 0.79 %, shown as ",8": the same case as in the rate table, this time
        // through the window.
        QCOMPARE(window->Label12->text(), ",8");
        QCOMPARE(window->Liste->count(), 12);
        QCOMPARE(window->Label11->text(), "%");
    }

    void countNotSetYetRatesOverTheDrawsFound()
    {
        // A start-up that rebuilt the history leaves the count at 0.
        {
            // The draws are only staged here, and the block closes the database before the main
            // window starts and builds the history from them.
            Database db(m_dir->filePath("Tavo.Mdb"));
            fixtures::stageLines(
                db, {fixtures::stagingLine("20200106", {"5", "9", "20", "30", "40"}, "1"),
                     fixtures::stagingLine("20200108", {"5", "11", "20", "30", "40"}, "9"),
                     fixtures::stagingLine("20200111", {"15", "19", "29", "39", "45"}, "2"),
                     fixtures::stagingLine("20200113", {"3", "12", "7", "30", "41"}, "4")});
        }
        startMain();
        QCOMPARE(m_main->module().NbTirages, qint16(0));
        TirGrou* window = open();
        QCOMPARE(window->Label9->text(), "0");
        // 30 is in three of the four draws. The count of the main window is 0, so the rate falls
        // back on the draws searched: 3 of 4 gives "75,".
        click(window, 30);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(window->Label8->text(), "3");
        QCOMPARE(window->Label12->text(), "75,");
        // The search uses its own number of draws for the rate and leaves the shown count as it
        // was.
        QCOMPARE(window->Label9->text(), "0");
    }

    void moreDrawsThanTheCountsHold()
    {
        // Created before the start, because the start-up itself already raises a message with this
        // many draws.
        MessageCatcher catcher;
        start(std::vector<Draw>(32768, Draw{QDate(2020, 1, 1), {1, 2, 3, 4, 5}, 6}));
        // The start-up already said that it cannot count the draws.
        QCOMPARE(catcher.messages().size(), 1);
        TirGrou* window = open();
        // Each of the 32768 draws holds 1, so the count of matches passes its limit. The window
        // has to report that as a critical message and leave the panel hidden.
        click(window, 1);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 2);
        QCOMPARE(catcher.messages()[1].icon, QMessageBox::Critical);
        QVERIFY2(catcher.messages()[1].text.contains("32767"),
                 qPrintable(catcher.messages()[1].text));
        QVERIFY(window->Picture2->isHidden());
        // A group that no draw holds is still searched.
        click(window, 1);
        // No draw holds 40, so the count of matches stays at 0 and the limit is not reached. The
        // large history alone does not stop a search, and the ordinary message follows.
        click(window, 40);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 3);
        QCOMPARE(catcher.messages()[2].text, "Pas de sorties groupées des numéros sélectionnés\n");
    }

    void pressOnADateShowsItsDraw()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        click(window, 12);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        // 12 occurs in draws 0, 4 and 5, so the second entry of the list stands for draw 4 and the
        // first for draw 0.
        QCOMPARE(window->Liste->count(), 3);
        QListWidget* list = window->Liste;
        const QRect second = list->visualItemRect(list->item(1));
        // The mouse events go to the viewport, since that is the widget that receives them in a Qt
        // item view, and the item rectangles are in its coordinates.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(window->Label13->text(), " 3, 12, 7, 30, 41, 4");
        // Any button counts.
        const QRect first = list->visualItemRect(list->item(0));
        // No release follows: the press alone has to show the numbers.
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, first.center());
        QCOMPARE(window->Label13->text(), " 7, 30, 44, 12, 2, 5");
        // A press below the entries changes nothing.
        const QPoint below(first.center().x(), list->visualItemRect(list->item(2)).bottom() + 20);
        // Makes sure that the point is really off the entries, so that the press below tests the
        // blank area.
        QVERIFY(!list->itemAt(below));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(window->Label13->text(), " 7, 30, 44, 12, 2, 5");
        // The numbers stay across searches.
        click(window, 12);
        // 12 has just been released, so this search is for 5 alone. The list changes, but the
        // numbers shown for the last pressed date remain.
        click(window, 5);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(window->Label13->text(), " 7, 30, 44, 12, 2, 5");
    }

    void pressOnTheBlankAreaTakesTheCurrentItem_data()
    {
        QTest::addColumn<int>("downKeys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no current item") << 0 << "";
        QTest::newRow("first date current") << 1 << " 7, 30, 44, 12, 2, 5";
        QTest::newRow("moved to the second with the arrow keys") << 2 << " 3, 12, 7, 30, 41, 4";
    }

    // A press in the list below the dates shows the draw of the list's current item, wherever
    // the arrow keys left it; with no current item it shows nothing.
    void pressOnTheBlankAreaTakesTheCurrentItem()
    {
        QFETCH(int, downKeys);
        QFETCH(QString, shown);
        start(fixtureDraws());
        TirGrou* window = open();
        click(window, 12);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QListWidget* list = window->Liste;
        QCOMPARE(list->count(), 3);
        // A finished search leaves no current item, which is the starting point for the case
        // without arrow keys.
        QVERIFY(!list->currentItem());
        list->setFocus();
        for (int k = 0; k < downKeys; ++k)
            QTest::keyClick(list, Qt::Key_Down);
        // Without a current item, the first press of Down goes to row 0. The row is therefore one
        // less than the number of presses, and -1 when there were none.
        QCOMPARE(list->currentRow(), downKeys - 1);
        // Moving with the arrow keys does not show a draw by itself. The text changes only with
        // the mouse press that follows.
        QCOMPARE(window->Label13->text(), QString());
        const QRect last = list->visualItemRect(list->item(2));
        const QPoint below(last.center().x(), last.bottom() + 20);
        QVERIFY(!list->itemAt(below));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(window->Label13->text(), shown);
    }

    // The slots out of sight are out of the accessibility tree too; the picker's buttons are in
    // it and say which numbers are picked.
    void hiddenSlotsAreNotReadOut()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        click(window, 12);
        click(window, 3);
        // Collected after the two picks, so that the slots hold texts a screen reader could have
        // read out.
        const QList<QObject*> read = testing::accessibleObjects(window);
        for (QLabel* slot : window->Label3)
            QVERIFY2(!read.contains(slot), qPrintable(slot->objectName()));
        // The slot still carries the pick, so it is missing from the tree because it is hidden and
        // not because it is empty.
        QCOMPARE(window->Label3[0]->text(), "12");
        auto* twelve = window->Toolbar1->findChild<QToolButton*>("N12");
        auto* seven = window->Toolbar1->findChild<QToolButton*>("N7");
        QVERIFY(read.contains(twelve));
        // The description carries the picked state in words, and it is empty for a number that is
        // not picked, such as 7.
        QCOMPARE(QAccessible::queryAccessibleInterface(twelve)->text(QAccessible::Description),
                 "choisi");
        QCOMPARE(QAccessible::queryAccessibleInterface(seven)->text(QAccessible::Description), "");
        QVERIFY(read.contains(window->Label13));
        QVERIFY(read.contains(window->Recherche));
    }

    void effaceClearsTheChoiceAndTheResults()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        click(window, 5);
        click(window, 9);
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QVERIFY(window->Picture2->isVisible());
        QTest::mouseClick(window->Efface, Qt::LeftButton);
        QVERIFY(window->Picture2->isHidden());
        QCOMPARE(window->Liste->count(), 0);
        // Clearing leaves empty texts, not the "0" of a newly opened window.
        QCOMPARE(slotTexts(window), QStringList(5, ""));
        for (int n = 1; n <= 49; ++n)
            QVERIFY(!window->Toolbar1->isPicked(n));
        MessageCatcher catcher;
        // Searching again shows that the selection itself is gone, and not just the pressed state
        // of the buttons.
        QTest::mouseClick(window->Recherche, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, "Au moins un numéro");
        // The next pick goes into the first slot.
        click(window, 33);
        // The pick fills the first slot alone, and the other slots keep the empty text left by the
        // clearing.
        QCOMPARE(slotTexts(window), (QStringList{"33", "", "", "", ""}));
    }

    void aboutButtonChangesNoChoice()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        click(window, 7);
        bool shown = false;
        // The click on the about button does not return until the box is closed, so the closing is
        // scheduled beforehand. The timer fires while the box is open, finds it among the
        // top-level windows and presses its Ok button.
        QTimer::singleShot(50, [&shown] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* about = qobject_cast<Propos*>(widget); about && about->isVisible()) {
                    shown = true;
                    about->findChild<QPushButton*>("Ok")->click();
                }
            }
        });
        click(window, 50);
        // Without this check the test would also pass if the button did nothing.
        QVERIFY(shown);
        QCOMPARE(slotTexts(window), (QStringList{"7", "0", "0", "0", "0"}));
        QVERIFY(!window->Toolbar1->isPicked(50));
    }

    void retourClearsListerDates()
    {
        start(fixtureDraws());
        TirGrou* window = open();
        // The frame may be deleted when the window closes. The guarded pointer then becomes null,
        // so the last check accepts a frame that is either gone or hidden.
        QPointer<QWidget> frame = window->parentWidget();
        QTest::mouseClick(window->Quitter, Qt::LeftButton);
        // Runs the events that the closing left pending before the state is checked.
        QCoreApplication::processEvents();
        QCOMPARE(m_main->module().ListerDates, qint16(0));
        QVERIFY(!m_main->openWindow("TirGrou"));
        QVERIFY(!frame || frame->isHidden());
    }
};

TAVO_TEST(TestGroupSearch)
TAVO_TEST(TestTirGrou)

#include "tst_groupsearch.moc"
