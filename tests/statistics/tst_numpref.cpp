// The preferred-combinations window, opened from the main window on a real database and driven
// through its pickers, its grid and its buttons.
#include "app/MDITavo.h"
#include "program/windows.h"
#include "statistics/compare.h"
#include "statistics/NumPref.h"
#include "statistics/preferred.h"
#include "tests/dialogs.h"
#include "tests/testmain.h"
#include "widgets/Grid.h"
#include "widgets/NumberPicker.h"
#include "widgets/tiles.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tavo;
using testing::MessageCatcher;

using Rows = std::vector<QStringList>;
// Lets the data tables of the tests carry this type in a QVariant. The macro specializes a Qt
// template, so it has to stand at global scope, before the unnamed namespace opens.
Q_DECLARE_METATYPE(Rows)

namespace {

// Six empty texts serve for two things: the row the grid shows when no combination is stored, and
// the six slots when nothing is picked.
const QStringList blank{"", "", "", "", "", ""};

// A click sequence on the two pickers: a positive number is a main number, "c" and a number a
// chance number.
struct Click {
    // Selects the picker. It is needed because 1 to 10 exist on both, so the number alone would
    // not tell which button is meant.
    bool chance;
    int n;
};
using Clicks = QList<Click>;

// The main numbers are clicked in the order given and the chance number last, 0 meaning none.
// Sequences are joined with +, and a number that comes twice is released by its second click:
// picks({}, 4) + picks({}, 4) ends with nothing picked.
Clicks picks(std::initializer_list<int> numbers, int chance = 0)
{
    Clicks clicks;
    for (int n : numbers)
        clicks.append({false, n});
    if (chance)
        clicks.append({true, chance});
    return clicks;
}

} // namespace

// Declared after the unnamed namespace has closed, because the macro is only valid at global
// scope.
Q_DECLARE_METATYPE(Clicks)

class TestNumPref : public QObject {
    Q_OBJECT

private:
    // Declared before the main window and so destroyed after it, since the window's database lies
    // in this directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MDITavo> m_main;
    // The name found before the first test, put back after the last one.
    QString m_applicationName;

    // Stores the combinations, then starts the program on that database and opens the window.
    NumPref* open(const Rows& stored = {})
    {
        {
            // The inner block closes this connection before the program opens the same file. The
            // rows therefore go in as if an earlier run had saved them.
            Database db(m_dir->filePath("Tavo.Mdb"));
            for (const QStringList& combination : stored)
                AjouteMesNumeros(db, combination);
        }
        m_main = std::make_unique<MDITavo>();
        registerWorkingWindows(*m_main);
        // A failed load gives null, which the tests catch by wrapping the call in QVERIFY.
        if (!m_main->Load(m_dir->path()))
            return nullptr;
        // Needed for the checks with isVisible: a child widget does not count as visible while its
        // top window is hidden.
        m_main->show();
        m_main->commandFor("NumPref")->trigger();
        return window();
    }

    // Looked up anew at each call instead of being kept, as the tests close the window and open it
    // again. Null when it is not open.
    NumPref* window() const { return qobject_cast<NumPref*>(m_main->openWindow("NumPref")); }
    // The program's own connection, so what a test drops, deletes or blocks here takes effect for
    // the open window at once.
    Database& db() { return *m_main->module().BaseDonnees; }

    // Finds a control of the window by object name and type. The warning puts the missing name
    // into the test log, which a bare null pointer would not tell.
    template <typename T> T* control(const QString& name) const
    {
        T* found = window() ? window()->findChild<T*>(name) : nullptr;
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    Grid* grid() const { return control<Grid>("Grille"); }
    NumberPicker* numbers() const { return control<NumberPicker>("Toolbar1"); }
    NumberPicker* chances() const { return control<NumberPicker>("Toolbar2"); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }

    // Both pickers name their buttons N1, N2 and so on, so the search has to start from one picker
    // and not from the window. A number without a button gives null, which controlsAndCaptions
    // uses to show that there is no N50.
    static QToolButton* buttonOf(NumberPicker* picker, int n)
    {
        return picker->findChild<QToolButton*>(QStringLiteral("N%1").arg(n));
    }

    void click(const Click& c) const
    {
        QTest::mouseClick(buttonOf(c.chance ? chances() : numbers(), c.n), Qt::LeftButton);
    }
    void clickAll(const Clicks& clicks) const
    {
        for (const Click& c : clicks)
            click(c);
    }
    void clickButton(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Rows count from 1 as in gridRows, where 0 is the heading. The model has no heading row, so
    // row 1 is model row 0. The click goes to the viewport, which is the widget that receives the
    // mouse in a Qt item view.
    void clickRow(int row) const
    {
        Grid* g = grid();
        const QRect cell = g->visualRect(g->model()->index(row - 1, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The labels 0 to 4 hold the main numbers and 5 the chance number. They are never visible, but
    // their texts show which slot each pick took.
    QStringList slotTexts() const
    {
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts << control<QLabel>(QStringLiteral("Label3(%1)").arg(i))->text();
        return texts;
    }

    // The grid counts its heading as row 0, so the reading starts at 1: with three combinations
    // rows() is 4.
    Rows gridRows() const
    {
        Rows rows;
        for (int r = 1; r < grid()->rows(); ++r)
            rows.push_back(grid()->rowTexts(r));
        return rows;
    }

    QList<int> pickedNumbers(NumberPicker* picker) const
    {
        QList<int> picked;
        for (int n = 1; n <= picker->buttonCount(); ++n) {
            if (picker->isPicked(n))
                picked << n;
        }
        return picked;
    }

    // What every button leaves behind: nothing picked, every slot free, only the commands that
    // need no pick usable.
    void verifyCleared() const
    {
        QCOMPARE(pickedNumbers(numbers()), QList<int>{});
        QCOMPARE(pickedNumbers(chances()), QList<int>{});
        QCOMPARE(slotTexts(), blank);
        QVERIFY(!button("Saisir")->isEnabled());
        QVERIFY(!button("Supprime")->isEnabled());
        QVERIFY(button("Compare")->isEnabled());
        QVERIFY(button("Retour")->isEnabled());
        // The next pick goes into the first slot again.
        click({false, 44});
        QCOMPARE(slotTexts().first(), QString("44"));
        // Released again, so that the check leaves the window as it found it.
        // deleteTheClickedCombination goes on picking after this call and relies on free slots.
        click({false, 44});
    }

private slots:
    void initTestCase()
    {
        // Kept for cleanupTestCase. The name set next holds for the whole run, and
        // compareShowsTheReport expects the same word as the title of its message.
        m_applicationName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("Tavo");
    }
    void cleanupTestCase() { QCoreApplication::setApplicationName(m_applicationName); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // A failure here makes Qt Test skip the test itself, so no test runs without a directory.
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // The main window goes first, and its database with it, before the directory is deleted.
        m_main.reset();
        m_dir.reset();
    }

    void opensFromMenuAndToolbar_data()
    {
        QTest::addColumn<bool>("fromToolbar");
        QTest::newRow("menu item") << false;
        QTest::newRow("toolbar button") << true;
    }

    void opensFromMenuAndToolbar()
    {
        QFETCH(bool, fromToolbar);
        QVERIFY(open());
        // open() has already shown the window through its command. It is closed here so that the
        // menu item or the toolbar button has to open it by itself.
        m_main->FermeFenetres();
        QCoreApplication::processEvents();
        QVERIFY(!window());
        if (fromToolbar) {
            // The toolbar makes its own button for the action. Clicking that button tests the
            // whole way from the mouse, where triggering the action would repeat the menu case.
            QWidget* toolButton = m_main->Toolbar2->widgetForAction(m_main->M_StatMesNumeros);
            QVERIFY(toolButton);
            QTest::mouseClick(toolButton, Qt::LeftButton);
        } else {
            m_main->M_StatMesNumeros->trigger();
        }
        QVERIFY(window());
        // The parent is the frame that the main window puts around it. The caption has to reach
        // this frame, with its closing space.
        QCOMPARE(window()->parentWidget()->windowTitle(), QString("Mes Tirages Préférés "));
    }

    void controlsAndCaptions()
    {
        NumPref* w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Mes Tirages Préférés "));
        // The sizes are stated in twips and converted by the same function for the expected value,
        // so the check holds whatever pixel size the conversion gives.
        QCOMPARE(w->size(), QSize(twips(11220), twips(5790)));

        const QList<std::pair<QString, QString>> labels = {
            {"Label17", "Saisir un nouveau tirage preferé"},
            {"Label7", "Supprimer un tirage"},
            {"Label8", "Comparer un tirage"},
            {"Label1", "Mes tirages préférés"},
            {"Label4", "Numéros"},
            {"Label2", "Numéro Chance"},
        };
        for (const auto& [name, caption] : labels)
            QCOMPARE(control<QLabel>(name)->text(), caption);

        // The instructions show their command letter underlined, without the "&".
        const QList<std::pair<QString, QString>> instructions = {
            {"Label6",
             "Entrer les 5 numéros, puis lenuméro de la chance et ensuite cliquez sur &Saisir"},
            {"Label9", "Cliquez (dans la liste) sur le tirage, puis sur &Supprimer"},
            {"Label10",
             "Entrer les 5 numéros, puis le numéro de la chance et ensuite cliquez sur &Comparer"},
        };
        for (const auto& [name, caption] : instructions) {
            // The label's text is rich text, so the caption with its "&" is read from a property
            // of its own.
            QLabel* label = control<QLabel>(name);
            QCOMPARE(label->property("caption").toString(), caption);
            // Turning the rich text back into plain text removes the markup, so what remains can
            // be compared with the caption less its "&".
            QTextDocument shown;
            shown.setHtml(label->text());
            QCOMPARE(shown.toPlainText(), QString(caption).remove('&'));
            // The letter after the "&" must be the underlined one: for "&Saisir" the text has to
            // contain an underlined S.
            QVERIFY(
                label->text().contains("<u>" + caption.mid(caption.indexOf('&') + 1, 1) + "</u>"));
            QVERIFY(label->isVisible());
        }
        QVERIFY(control<QFrame>("Panel1")->isVisible());
        QVERIFY(control<QFrame>("Line1")->isVisible());
        QVERIFY(control<QFrame>("Line2")->isVisible());
        QVERIFY(!control<QLabel>("Image6")->pixmap().isNull());

        // In a button's text the "&" marks the shortcut letter. Supprime answers to U and Saisir
        // to S, so the two do not compete for one key.
        const QList<std::pair<const char*, QString>> buttons = {
            {"Retour", "<<  &Retour"},
            {"Supprime", "S&upprimer"},
            {"Saisir", "&Saisir"},
            {"Compare", "&Comparer"},
        };
        for (const auto& [name, caption] : buttons) {
            QCOMPARE(button(name)->text(), caption);
            QVERIFY(button(name)->isVisible());
            QVERIFY(w->rect().contains(button(name)->geometry()));
        }
        QVERIFY(!button("Saisir")->isEnabled());
        QVERIFY(!button("Supprime")->isEnabled());
        QVERIFY(button("Compare")->isEnabled());

        QCOMPARE(grid()->cols(), 6);
        QCOMPARE(grid()->rowTexts(0),
                 (QStringList{"  N° 1 ", " N° 2 ", " N° 3 ", " N° 4 ", " N° 5 ", " N° Pref"}));

        // The red tiles, no About button, the chance picker at its own width.
        QCOMPARE(numbers()->buttonCount(), 49);
        QVERIFY(!numbers()->hasAboutButton());
        QVERIFY(!buttonOf(numbers(), 50));
        QCOMPARE(chances()->buttonCount(), 10);
        QCOMPARE(chances()->width(), twips(1755));
        QCOMPARE(numbers()->width(), twips(3495));
        for (NumberPicker* picker : {numbers(), chances()}) {
            QVERIFY(w->rect().contains(picker->geometry()));
            for (int n = 1; n <= picker->buttonCount(); ++n) {
                QToolButton* b = buttonOf(picker, n);
                QVERIFY(b);
                // The button's face is a picture, so the accessible name is what gives the number
                // as text.
                QCOMPARE(b->accessibleName(), QString::number(n));
            }
        }
        // A picked button changes its tile: 5 then shows tile 55, while an unpicked number shows
        // the tile of its own value, as refusedPicks checks. The comparison is made on images,
        // pixel by pixel.
        click({false, 5});
        QCOMPARE(buttonOf(numbers(), 5)->icon().pixmap(16, 16).toImage(),
                 tileImage(TileSet::NumPref, 55).toImage());

        // The slots are never seen.
        for (int i = 0; i < 6; ++i)
            QVERIFY(!control<QLabel>(QStringLiteral("Label3(%1)").arg(i))->isVisible());
    }

    void loadListsTheStoredCombinations_data()
    {
        QTest::addColumn<Rows>("stored");
        QTest::addColumn<Rows>("shown");
        QTest::newRow("none: one blank row") << Rows{} << Rows{blank};
        QTest::newRow("one") << Rows{{"3", "12", "25", "33", "41", "7"}}
                             << Rows{{"3", "12", "25", "33", "41", "7"}};
        // Neither sorted nor merged: the numbers keep their order within a row, and the identical
        // combination is listed twice.
        QTest::newRow("three, two identical, in the order stored")
            << Rows{{"30", "4", "17", "8", "22", "3"},
                    {"1", "2", "3", "4", "5", "6"},
                    {"30", "4", "17", "8", "22", "3"}}
            << Rows{{"30", "4", "17", "8", "22", "3"},
                    {"1", "2", "3", "4", "5", "6"},
                    {"30", "4", "17", "8", "22", "3"}};
    }

    void loadListsTheStoredCombinations()
    {
        QFETCH(Rows, stored);
        QFETCH(Rows, shown);
        QVERIFY(open(stored));
        QCOMPARE(gridRows(), shown);
    }

    void loadFailureShowsAMessage()
    {
        // The steps of open() are repeated here without the opening, because the table has to
        // disappear after the database is loaded and before the window reads it.
        m_main = std::make_unique<MDITavo>();
        registerWorkingWindows(*m_main);
        QVERIFY(m_main->Load(m_dir->path()));
        db().execute("DROP TABLE MesNumeros");
        // Set up before the command is triggered, since the message appears while the window is
        // opening.
        MessageCatcher catcher;
        m_main->commandFor("NumPref")->trigger();
        // The failed reading does not prevent the window from opening. It comes up with the blank
        // row, as if nothing were stored.
        QVERIFY(window());
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages().first().icon, QMessageBox::Critical);
        // The first line says in the user's terms what failed. The cause from the database follows
        // it and names the table.
        QVERIFY(catcher.messages().first().text.startsWith(
            "Les tirages préférés n'ont pas pu être lus.\n"));
        QVERIFY(catcher.messages().first().text.contains("MesNumeros"));
        QCOMPARE(gridRows(), Rows{blank});
    }

    void saveStoresThePicksInSlotOrder_data()
    {
        QTest::addColumn<Rows>("stored");
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<QStringList>("saved");

        const QStringList first{"3", "12", "25", "33", "41", "7"};
        QTest::newRow("first save fills the blank row")
            << Rows{} << picks({30, 4, 17, 8, 22}, 3)
            << QStringList{"30", "4", "17", "8", "22", "3"};
        QTest::newRow("a save below the stored ones")
            << Rows{first, first} << picks({1, 2, 3, 4, 5}, 10)
            << QStringList{"1", "2", "3", "4", "5", "10"};
        // 5, 12 and 21 take the slots 0 to 2. The second click on 12 frees slot 1, which 30 takes,
        // then 33 and 41 go to 3 and 4. The saved row therefore has 30 between 5 and 21 and not at
        // the end.
        QTest::newRow("a released slot is filled first")
            << Rows{first} << picks({5, 12, 21}) + picks({12, 30, 33, 41}, 6)
            << QStringList{"5", "30", "21", "33", "41", "6"};
        // 4 is picked and released before any main number, so 8 finds the chance slot free. The
        // order in which the two pickers are used does not matter.
        QTest::newRow("chance picked first, then changed")
            << Rows{} << picks({}, 4) + picks({}, 4) + picks({49, 1, 2, 3, 9}, 8)
            << QStringList{"49", "1", "2", "3", "9", "8"};
    }

    void saveStoresThePicksInSlotOrder()
    {
        QFETCH(Rows, stored);
        QFETCH(Clicks, clicks);
        QFETCH(QStringList, saved);
        QVERIFY(open(stored));
        clickAll(clicks);
        QCOMPARE(slotTexts(), saved);
        QVERIFY(button("Saisir")->isEnabled());
        MessageCatcher catcher;
        clickButton("Saisir");

        // With nothing stored the expected grid is the saved row alone, so the blank row must have
        // been filled and not left above it.
        Rows expected = stored;
        expected.push_back(saved);
        QCOMPARE(gridRows(), expected);
        QCOMPARE(grid()->rows(), int(expected.size()) + 1);
        QCOMPARE(ListeMesNumeros(db()), expected);
        QVERIFY(catcher.messages().isEmpty());
        verifyCleared();

        // A second opening lists what was saved.
        m_main->FermeFenetres();
        // The new window has only the database to read from, so this also shows that the grid did
        // not merely keep the row on screen.
        m_main->commandFor("NumPref")->trigger();
        QCOMPARE(gridRows(), expected);
    }

    void refusedPicks_data()
    {
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<Click>("refused");
        QTest::addColumn<QStringList>("expectedSlots");
        QTest::newRow("a sixth main number") << picks({7, 8, 9, 10, 11}) << Click{false, 12}
                                             << QStringList{"7", "8", "9", "10", "11", ""};
        // The limit of five holds for the main picker alone: a free or taken chance slot makes no
        // difference to it.
        QTest::newRow("a sixth main number with the chance picked")
            << picks({7, 8, 9, 10, 11}, 2) << Click{false, 49}
            << QStringList{"7", "8", "9", "10", "11", "2"};
        QTest::newRow("a second chance number")
            << picks({7}, 2) << Click{true, 9} << QStringList{"7", "", "", "", "", "2"};
    }

    void refusedPicks()
    {
        QFETCH(Clicks, clicks);
        QFETCH(Click, refused);
        QFETCH(QStringList, expectedSlots);
        QVERIFY(open());
        clickAll(clicks);
        // Remembered because it differs between the rows: true only where five main numbers and a
        // chance number are picked. The refused click must leave it as it was.
        const bool saisir = button("Saisir")->isEnabled();
        MessageCatcher catcher;
        click(refused);
        NumberPicker* picker = refused.chance ? chances() : numbers();
        QVERIFY(!picker->isPicked(refused.n));
        // The refused button must also look unpicked: its tile is again the one of its own number.
        QCOMPARE(picker->image(refused.n), refused.n);
        QCOMPARE(slotTexts(), expectedSlots);
        QCOMPARE(button("Saisir")->isEnabled(), saisir);
        QVERIFY(catcher.messages().isEmpty());
        // The counts stayed: a release frees one place, which the refused number then takes.
        const Click release = refused.chance ? Click{true, 2} : Click{false, 9};
        // The released number must be among the picks of the data row: 9 is in both rows that
        // refuse a main number, and 2 is the chance number of the third. A new row has to keep to
        // this, or the click would pick instead of release.
        click(release);
        click(refused);
        QVERIFY(picker->isPicked(refused.n));
    }

    void releaseDisablesSaisir_data()
    {
        QTest::addColumn<Click>("released");
        QTest::newRow("a main number") << Click{false, 17};
        QTest::newRow("the chance number") << Click{true, 5};
    }

    void releaseDisablesSaisir()
    {
        QFETCH(Click, released);
        QVERIFY(open());
        clickAll(picks({4, 17, 23, 35, 48}));
        // Five main numbers are not enough. Saisir needs all six slots filled, so it turns on only
        // with the chance number.
        QVERIFY(!button("Saisir")->isEnabled());
        click({true, 5});
        QVERIFY(button("Saisir")->isEnabled());
        click(released);
        QVERIFY(!button("Saisir")->isEnabled());
        // The same click picks the number again, and it takes the one free slot, so the
        // combination is complete once more.
        click(released);
        QVERIFY(button("Saisir")->isEnabled());
    }

    void deleteTheClickedCombination_data()
    {
        QTest::addColumn<Rows>("stored");
        QTest::addColumn<int>("row");
        QTest::addColumn<Rows>("remaining");
        QTest::addColumn<Rows>("shown");

        // The two differ only in where the numbers part: joined without a separator, both read
        // 1234567. Matching on such a joined text would delete the wrong one.
        const QStringList a{"1", "23", "4", "5", "6", "7"};
        const QStringList b{"12", "3", "4", "5", "6", "7"};
        QTest::newRow("first of two") << Rows{a, b} << 1 << Rows{b} << Rows{b};
        QTest::newRow("second of two") << Rows{a, b} << 2 << Rows{a} << Rows{a};
        // The database gives up the first stored of the two equal rows and keeps b, a. The grid
        // removes the row that was clicked, the third, and shows a, b. The same combinations
        // remain in both, in a different order until the next reading.
        QTest::newRow("one of two identical") << Rows{a, b, a} << 3 << Rows{b, a} << Rows{a, b};
        QTest::newRow("the only one: back to the blank row")
            << Rows{a} << 1 << Rows{} << Rows{blank};
    }

    void deleteTheClickedCombination()
    {
        QFETCH(Rows, stored);
        QFETCH(int, row);
        QFETCH(Rows, remaining);
        QFETCH(Rows, shown);
        QVERIFY(open(stored));
        QVERIFY(!button("Supprime")->isEnabled());
        clickRow(row);
        QVERIFY(button("Supprime")->isEnabled());
        MessageCatcher catcher;
        clickButton("Supprime");
        QCOMPARE(ListeMesNumeros(db()), remaining);
        QCOMPARE(gridRows(), shown);
        QVERIFY(catcher.messages().isEmpty());
        verifyCleared();

        // Deleting back to the blank row, then saving, fills row 1 again.
        if (remaining.empty()) {
            // The window must be ready for new picks at once. The saved row has to take the place
            // of the blank one, so the grid ends with a single row.
            clickAll(picks({9, 8, 7, 6, 5}, 4));
            clickButton("Saisir");
            QCOMPARE(gridRows(), (Rows{{"9", "8", "7", "6", "5", "4"}}));
        }
    }

    void deleteThatFindsNothing_data()
    {
        QTest::addColumn<Rows>("stored");
        QTest::addColumn<bool>("deletedMeanwhile");
        const QStringList a{"1", "23", "4", "5", "6", "7"};
        QTest::newRow("the blank row") << Rows{} << false;
        QTest::newRow("a row no longer stored") << Rows{a} << true;
    }

    void deleteThatFindsNothing()
    {
        QFETCH(Rows, stored);
        QFETCH(bool, deletedMeanwhile);
        QVERIFY(open(stored));
        const Rows shown = gridRows();
        // Removed through the database only, so the grid still shows a row that is no longer
        // stored. The blank-row case skips this, having no first combination to delete.
        if (deletedMeanwhile)
            QVERIFY(SupprimeMesNumeros(db(), stored.front()));
        // Read after the removal above, so the comparison at the end concerns only what the button
        // does.
        const Rows kept = ListeMesNumeros(db());
        // Picks are made so that verifyCleared has something to find cleared: the button empties
        // the slots even when it deletes nothing.
        clickAll(picks({3, 4}, 1));
        clickRow(1);
        QVERIFY(button("Supprime")->isEnabled());
        MessageCatcher catcher;
        clickButton("Supprime");
        // The row stays on screen even when it is gone from the database, as the grid changes only
        // after a deletion that found its combination.
        QCOMPARE(gridRows(), shown);
        QCOMPARE(ListeMesNumeros(db()), kept);
        QVERIFY(catcher.messages().isEmpty());
        verifyCleared();
    }

    void clickBesideTheRowsChangesNothing()
    {
        QVERIFY(open({{"1", "2", "3", "4", "5", "6"}}));
        Grid* g = grid();
        // With one combination stored, model row 0 is also the last one.
        const QRect last = g->visualRect(g->model()->index(0, 0));
        // Same column as the row, but three pixels above the lower edge of the viewport, in the
        // empty area below the row. No row is hit, so there is nothing to delete.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          QPoint(last.center().x(), g->viewport()->height() - 3));
        QVERIFY(!button("Supprime")->isEnabled());
    }

    void compareShowsTheReport_data()
    {
        QTest::addColumn<Rows>("stored");
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<QString>("report");

        // With the picks 5, 12, 21, 33, 41 and the chance number 7, the first row shares 12, 33,
        // 41 and the 7. The second shares 5, 12 and 33, while its chance number 2 does not match.
        // 21 is in neither, so it appears nowhere.
        const Rows example{{"3", "12", "25", "33", "41", "7"}, {"5", "12", "20", "33", "40", "2"}};
        QTest::newRow("two rows listed")
            << example << picks({5, 12, 21, 33, 41}, 7)
            << QString("Liste des réussites \n\n"
                       "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => 12 - 33 - 41 - 7\n\n"
                       "Dans le tirage  - 5 - 12 - 20 - 33 - 40 - 2  => 5 - 12 - 33\n\n");
        QTest::newRow("the picks in slot order")
            << example << picks({5, 11, 21}) + picks({11, 20}, 0)
            << QString("Liste des réussites \n\n"
                       "Dans le tirage  - 5 - 12 - 20 - 33 - 40 - 2  => 5\n\n");
        QTest::newRow("no pick") << example << Clicks{}
                                 << QString("Pas de réussite dans ce tirage");
        // The row of six empty texts must not count as a combination: it gives no line, only the
        // sentence for no success.
        QTest::newRow("the blank row")
            << Rows{} << picks({5, 12, 21, 33, 41}, 7) << QString("Pas de réussite dans ce tirage");
    }

    void compareShowsTheReport()
    {
        QFETCH(Rows, stored);
        QFETCH(Clicks, clicks);
        QFETCH(QString, report);
        QVERIFY(open(stored));
        clickAll(clicks);
        MessageCatcher catcher;
        clickButton("Compare");
        QCOMPARE(catcher.messages().size(), 1);
        const MessageCatcher::Message& shown = catcher.messages().first();
        QCOMPARE(shown.text, report);
        // A report is no error, so it has no icon, unlike the critical messages of a failed
        // reading, saving or deletion.
        QCOMPARE(shown.icon, QMessageBox::NoIcon);
        QCOMPARE(shown.title, QString("Tavo"));
        // Nothing changed but the picks.
        QCOMPARE(ListeMesNumeros(db()), stored);
        verifyCleared();
    }

    void saveFailureKeepsEverything()
    {
        const QStringList a{"1", "23", "4", "5", "6", "7"};
        QVERIFY(open({a}));
        // The trigger makes the database itself refuse the insertion, so the error takes the same
        // path as a real one, and its text must show up in the message.
        db().execute("CREATE TRIGGER refuse BEFORE INSERT ON MesNumeros "
                     "BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
        clickAll(picks({9, 8, 7, 6, 5}, 4));
        MessageCatcher catcher;
        clickButton("Saisir");
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages().first().icon, QMessageBox::Critical);
        QVERIFY(catcher.messages().first().text.startsWith("Le tirage n'a pas été enregistré.\n"));
        QVERIFY(catcher.messages().first().text.contains("disque plein"));
        QCOMPARE(catcher.messages().first().title, QString());
        QCOMPARE(ListeMesNumeros(db()), Rows{a});
        QCOMPARE(gridRows(), Rows{a});
        // The picks stay and the button remains usable, so the user can try again without entering
        // the six numbers anew. verifyCleared would fail here: the slots are emptied only when the
        // saving succeeds.
        QCOMPARE(slotTexts(), (QStringList{"9", "8", "7", "6", "5", "4"}));
        QVERIFY(button("Saisir")->isEnabled());

        // Once the cause is gone the same picks are saved.
        db().execute("DROP TRIGGER refuse");
        clickButton("Saisir");
        QCOMPARE(ListeMesNumeros(db()), (Rows{a, {"9", "8", "7", "6", "5", "4"}}));
        QCOMPARE(gridRows(), (Rows{a, {"9", "8", "7", "6", "5", "4"}}));
    }

    void deleteFailureKeepsEverything()
    {
        const QStringList a{"1", "23", "4", "5", "6", "7"};
        const QStringList b{"12", "3", "4", "5", "6", "7"};
        QVERIFY(open({a, b}));
        db().execute("CREATE TRIGGER refuse BEFORE DELETE ON MesNumeros "
                     "BEGIN SELECT RAISE(ABORT, 'verrouillé'); END");
        // Two picks that have nothing to do with the deletion: they are there to show at the end
        // that a failure leaves the slots alone.
        clickAll(picks({9}, 4));
        clickRow(2);
        MessageCatcher catcher;
        clickButton("Supprime");
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages().first().icon, QMessageBox::Critical);
        QVERIFY(catcher.messages().first().text.startsWith("Le tirage n'a pas été supprimé.\n"));
        QVERIFY(catcher.messages().first().text.contains("verrouillé"));
        QCOMPARE(ListeMesNumeros(db()), (Rows{a, b}));
        // The clicked row must still be listed. It may leave the grid only once the database has
        // let it go, or the two would no longer agree.
        QCOMPARE(gridRows(), (Rows{a, b}));
        QCOMPARE(slotTexts(), (QStringList{"9", "", "", "", "", "4"}));
    }

    void retourClosesTheWindow()
    {
        QVERIFY(open());
        // A QPointer turns null by itself when its object is destroyed, so it can be tested after
        // the frame is gone.
        QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(window()->parentWidget());
        clickButton("Retour");
        // Waits with the event loop running, because the frame need not be destroyed by the time
        // the click returns.
        QTRY_VERIFY(!frame);
        QVERIFY(!window());
    }
};

TAVO_TEST(TestNumPref)
#include "tst_numpref.moc"
