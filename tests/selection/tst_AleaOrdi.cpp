// The random-selection window driven as the user drives it: the modes and their help, the count,
// the zones, the favourites picker, the generation, the reset and the return.
#include "app/Propos.h"
#include "selection/AleaOrdi.h"
#include "tests/dialogs.h"
#include "tests/selection/windowfixture.h"
#include "tests/testmain.h"
#include "widgets/NumberPicker.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace tavo;
using testing::cutCaptions;
using testing::MessageCatcher;
using testing::WindowFixture;

namespace {

// One draw is enough here: the fixture is built on it, and no test below compares a result with
// its numbers.
std::vector<Draw> someDraws()
{
    return {Draw{QDate(2024, 3, 4), {1, 2, 3, 4, 5}, 6}};
}

// Searches the window and all its descendants for an object with both this name and type T, so
// QWidget finds any kind of widget while the default finds labels only. A miss gives a warning and
// null. The helpers below use the result unchecked, so the warning is what tells which name was
// wrong before the null is dereferenced.
template <typename T = QLabel> T* control(QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

QString text(QWidget* window, const QString& name)
{
    return control<QLabel>(window, name)->text();
}

// The click goes to the centre of the widget by way of Qt's event handling, so a disabled button
// ignores it; modeButtons relies on that.
void click(QWidget* window, const QString& name)
{
    QTest::mouseClick(control<QWidget>(window, name), Qt::LeftButton);
}

// Numbers 1 to 49 are the buttons N1 to N49. N50 goes through the same helper but opens the About
// window instead of picking.
void pick(QWidget* window, int n)
{
    QTest::mouseClick(control<QToolButton>(window, QStringLiteral("N%1").arg(n)), Qt::LeftButton);
}

void pointerOver(QWidget* widget)
{
    QTest::mouseMove(widget, widget->rect().center());
    // Lets events still waiting after the move be handled before the caller reads the help and the
    // strokes.
    QCoreApplication::processEvents();
}

// Entry k - 1 stands for Line k, so the list can be compared whole with an expected pattern.
// isVisible() is also false when a parent is hidden.
QList<bool> linesShown(QWidget* window)
{
    QList<bool> shown;
    for (int k = 1; k <= 10; ++k)
        shown << control<QWidget>(window, QStringLiteral("Line%1").arg(k))->isVisible();
    return shown;
}

// The list has five entries whatever is picked: a free slot gives an empty string, so a gap
// between two picks shows in the comparison.
QStringList slotTexts(QWidget* window)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << text(window, QStringLiteral("Label5(%1)").arg(i));
    return texts;
}

QColor colourOf(QWidget* window, const QString& zone)
{
    return control<QLabel>(window, zone)->palette().color(QPalette::Window);
}

// The five numbers of the numbers text, which is 14 characters long.
QList<int> shownNumbers(QWidget* window)
{
    // The 14 characters are five fields of two plus four commas, as in " 7,41,30, 3,49". Trimming
    // removes the blank in front of a one-digit number.
    const QString shown = text(window, "Label14");
    QList<int> numbers;
    // Text of another length, such as the empty text before a generation, gives an empty list,
    // which fails a caller's check for five numbers.
    if (shown.size() != 14)
        return numbers;
    for (const QString& part : shown.split(','))
        numbers << part.trimmed().toInt();
    return numbers;
}

// The order matters: a button's index plus one is the value TypeTirage() takes after its click, so
// "Pairs" at index 1 gives 2. modeButtons turns a mode back into a button name this way.
const QStringList modes = {"Tous", "Pairs", "Impairs", "Zone", "Predefinis"};

Propos* openAbout()
{
    // The About window is looked for among the top-level widgets of the application, not inside
    // the main window. A hidden one does not count, so null means that none is on screen.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* propos = qobject_cast<Propos*>(widget); propos && propos->isVisible())
            return propos;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it and again for
// every row of its data slot, so no state passes from one test or row to the next. Helpers such as
// reopen must stay outside the slots section or they would run as tests.
class TestAleaOrdi : public QObject {
    Q_OBJECT

private:
    // Owns the fixture, and with it the main window, for the length of one test or row.
    std::unique_ptr<WindowFixture> m_fixture;
    // Not owned here. It is valid only while the fixture lives and must be fetched again whenever
    // the window is opened anew.
    AleaOrdi* alea = nullptr;

    // Opens the window afresh through its command.
    void reopen()
    {
        alea = m_fixture->open<AleaOrdi>("AleaOrdi");
        // QVERIFY returns from this helper only, but the failure is recorded; as reopen is the
        // last step of init, Qt Test then skips the test function.
        QVERIFY(alea);
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<WindowFixture>(someDraws());
        QVERIFY(m_fixture->loaded());
        // Focus needs an active window: without this wait the hasFocus() checks could fail for a
        // reason outside the code under test.
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        reopen();
    }
    void cleanup()
    {
        // The pointer is cleared before the fixture goes, so it never refers to a destroyed
        // window.
        alea = nullptr;
        m_fixture.reset();
    }

    // Checks the untouched window: captions, hidden parts, empty results, colours and fonts. init
    // has already opened it, so the toolbar click here asks for it a second time.
    void startState()
    {
        QWidget* button =
            m_fixture->window->Toolbar2->widgetForAction(m_fixture->window->M_AleatoireGeneres);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        // The pointer is read again by name, because the toolbar click may not have left the
        // window that init found.
        alea = qobject_cast<AleaOrdi*>(m_fixture->window->openWindow("AleaOrdi"));
        QVERIFY(alea);
        QCOMPARE(alea->windowTitle(), QString("Numéros aléatoires générés par l'ordinateur"));

        // Captions are compared letter for letter, including the ampersand that marks the shortcut
        // and the blanks in "<<  &Retour ".
        const QList<QPair<QString, QString>> captions = {
            {"Label1", "Votre Choix"},
            {"Tous", "Sans restriction"},
            {"Pairs", "Avec N numéros pairs"},
            {"Impairs", "Avec N numéros impairs"},
            {"Zone", "Compris dans une zone définie"},
            {"Predefinis", "Avec des numéros pré-définis"},
            {"Label7", "Description des fonctions"},
            {"Annuler", "Annuler l'opération"},
            {"Generer", "Générér"},
            {"Label15", "Numéros générés"},
            {"Label6", "Numéro Chance"},
            {"Label2", "Nombre de numéros pairs"},
            {"Groupe16", "1 à 16"},
            {"Groupe32", "16 à 32"},
            {"Groupe49", "33 à 49"},
            {"Quitter", "<<  &Retour "},
        };
        for (const auto& [name, caption] : captions) {
            // Labels and buttons share no base class with a text() method, so the caption is read
            // through the "text" property, which lets one table serve both.
            QObject* object = alea->findChild<QObject*>(name);
            QVERIFY2(object, qPrintable(name));
            QCOMPARE(object->property("text").toString(), caption);
        }
        QCOMPARE(cutCaptions(alea), QStringList());
        QCOMPARE(alea->TypeTirage(), qint16(0));
        QCOMPARE(alea->NbSelection(), qint16(0));
        QVERIFY(control<QWidget>(alea, "Picture1")->isEnabled());
        QVERIFY(control<QPushButton>(alea, "Generer")->isEnabled());
        QCOMPARE(linesShown(alea), QList<bool>(10, false));
        for (const char* hidden :
             {"Label3", "Label4", "Picture3", "Picture4", "Toolbar1", "Label5(0)", "Label5(4)"})
            QVERIFY2(!control<QWidget>(alea, hidden)->isVisible(), hidden);
        QCOMPARE(text(alea, "Label14"), QString());
        QCOMPARE(text(alea, "Label8"), QString());
        QCOMPARE(control<QLineEdit>(alea, "Text1")->text(), QString());
        // This is the colour of a freshly opened window. After a first choice the zones not chosen
        // take another one, (0, 255, 255), so the two states can be told apart.
        for (const char* zone : {"Groupe16", "Groupe32", "Groupe49"})
            QCOMPARE(colourOf(alea, zone), QColor(128, 255, 255));
        QCOMPARE(alea->chosenZone(), noZone);
        QCOMPARE(slotTexts(alea), QStringList(5, QString()));
        for (const char* result : {"Label14", "Label8"}) {
            QVERIFY(QFontInfo(control<QLabel>(alea, result)->font()).fixedPitch());
            QCOMPARE(control<QLabel>(alea, result)->palette().color(QPalette::WindowText),
                     QColor(Qt::red));
        }
        QCOMPARE(control<QToolButton>(alea, "N50")->accessibleName(), QString("A Propos"));
        QCOMPARE(control<QToolButton>(alea, "N17")->accessibleName(), QString("17"));

        // Generer before any mode changes nothing.
        MessageCatcher catcher;
        click(alea, "Generer");
        QVERIFY(catcher.messages().isEmpty());
        QCOMPARE(text(alea, "Label14"), QString());
    }

    // An empty panel means that the mode shows none of the three panels, and an empty countCaption
    // means that it asks for no count. The mode number also fixes which strokes are expected.
    void modeButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("countCaption");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Tous") << 1 << ""
                              << ""
                              << "Numéros générés sans aucun paramètre"
                              << " défini. Ils sont compris entre 1 et 49.";
        QTest::newRow("Pairs") << 2 << "Picture3"
                               << "Nombre de numéros pairs"
                               << "Numéros générés avec un nombre fixe de"
                               << "numéros pairs. Il faut spécier combien.";
        QTest::newRow("Impairs") << 3 << "Picture3"
                                 << "Nombre de numéros impairs"
                                 << "Numéros générés avec un nombre fixe de"
                                 << "numéros impairs. Il faut spécier combien.";
        QTest::newRow("Zone") << 4 << "Picture4"
                              << ""
                              << "Numéros aléatoires compris dans une zone"
                              << "de muméros pré-déterminée.";
        QTest::newRow("Predefinis") << 5 << "Toolbar1"
                                    << ""
                                    << "Numéros aléatoires qui comprendront un ou"
                                    << "plusieurs de vos muméros favorits.";
    }

    // The help and strokes of the hovered button; a click fixes the mode, shows its panel and
    // disables the box, which then takes no pointer move.
    void modeButtons()
    {
        QFETCH(int, mode);
        QFETCH(QString, panel);
        QFETCH(QString, countCaption);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString button = modes[mode - 1];
        // The pointer first goes to a neighbour, so that reaching the tested button is a real
        // move. The index mode % 5 gives the next button and wraps round: mode 2 gives "Impairs",
        // mode 5 gives "Tous".
        pointerOver(control<QPushButton>(alea, modes[mode % 5]));
        pointerOver(control<QPushButton>(alea, button));
        QVERIFY(control<QLabel>(alea, "Label3")->isVisible());
        QCOMPARE(text(alea, "Label3"), first);
        QCOMPARE(text(alea, "Label4"), second);
        QList<bool> expected(10, false);
        // Each mode owns two consecutive strokes: mode 3 sets indexes 4 and 5, which are Line5 and
        // Line6, and mode 5 sets the last two.
        expected[2 * mode - 2] = expected[2 * mode - 1] = true;
        QCOMPARE(linesShown(alea), expected);

        click(alea, button);
        QCOMPARE(alea->TypeTirage(), qint16(mode));
        QVERIFY(!control<QWidget>(alea, "Picture1")->isEnabled());
        // Checks the panels that must stay hidden along with the one that must show. For Tous the
        // empty panel name equals none of the three, so all must be hidden.
        for (const char* name : {"Picture3", "Picture4", "Toolbar1"})
            QCOMPARE(control<QWidget>(alea, name)->isVisible(), panel == name);
        if (!countCaption.isEmpty()) {
            QCOMPARE(text(alea, "Label2"), countCaption);
            QVERIFY(control<QLineEdit>(alea, "Text1")->hasFocus());
        }
        // With the box disabled, neither hovering nor clicking another mode may change anything:
        // mode, help and strokes stay those of the first click. Changing mode takes a reset
        // through Annuler.
        pointerOver(control<QPushButton>(alea, modes[mode % 5]));
        click(alea, modes[mode % 5]);
        QCOMPARE(alea->TypeTirage(), qint16(mode));
        QCOMPARE(text(alea, "Label3"), first);
        QCOMPARE(linesShown(alea), expected);
    }

    // 0 and 6 lie just outside the accepted range of 1 to 5. "2.5" is refused although parity
    // shows "2,5" accepted as 2: the point and the comma are not treated alike.
    void countFailure_data()
    {
        QTest::addColumn<QString>("count");
        for (const char* count : {"2.5", "", "0", "6", "-1"})
            QTest::newRow(count) << QString(count);
    }

    // The count message, without an icon; the results stay and the focus goes back to Text1.
    void countFailure()
    {
        QFETCH(QString, count);
        click(alea, "Pairs");
        auto* text1 = control<QLineEdit>(alea, "Text1");
        // A valid generation comes first, so that there are results on screen which the refused
        // count could wrongly clear or replace.
        QTest::keyClicks(text1, "3");
        click(alea, "Generer");
        const QString numbers = text(alea, "Label14");
        const QString chance = text(alea, "Label8");
        QCOMPARE(numbers.size(), 14);
        // Typed keys are added to what the field holds, so the old 3 must go first; otherwise
        // "2.5" would be tried as "32.5" or similar. In the empty row nothing is typed and the
        // field stays blank.
        text1->selectAll();
        QTest::keyClick(text1, Qt::Key_Delete);
        QTest::keyClicks(text1, count);
        // Moves the focus away from Text1, so that finding it there at the end proves that the
        // window put it back.
        control<QPushButton>(alea, "Generer")->setFocus();
        MessageCatcher catcher;
        click(alea, "Generer");
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages().first().text, QString("Entrez un nombre compris entre 1 et 5"));
        QCOMPARE(catcher.messages().first().icon, QMessageBox::NoIcon);
        QCOMPARE(catcher.messages().first().title, QString());
        QCOMPARE(text(alea, "Label14"), numbers);
        QCOMPARE(text(alea, "Label8"), chance);
        // The offscreen platform gives the activation back to no window once the message
        // closes: the main window is made active again, and its focus is then where the window
        // put it.
        m_fixture->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->window.get()));
        QVERIFY(text1->hasFocus());
        // The refused text is left in the field for the user to correct, not cleared.
        QCOMPARE(text1->text(), count);
    }

    // firstEvens is how many leading numbers must be even, and is read for Pairs only; the Impairs
    // rows are checked against the count itself. "3 blah" and "2,5" show that a count is taken
    // from the start of the text, giving 3 and 2.
    void parity_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("firstEvens");
        QTest::newRow("Pairs 5") << "Pairs"
                                 << "5" << 5;
        QTest::newRow("Pairs 1") << "Pairs"
                                 << "1" << 1;
        QTest::newRow("Pairs '3 blah'") << "Pairs"
                                        << "3 blah" << 3;
        QTest::newRow("Pairs '2,5'") << "Pairs"
                                     << "2,5" << 2;
        QTest::newRow("Impairs 5") << "Impairs"
                                   << "5" << 0;
        QTest::newRow("Impairs 2") << "Impairs"
                                   << "2" << 0;
    }

    // Generer may be clicked again and again; each result keeps the rules of its mode.
    void parity()
    {
        QFETCH(QString, mode);
        QFETCH(QString, count);
        QFETCH(int, firstEvens);
        click(alea, mode);
        QTest::keyClicks(control<QLineEdit>(alea, "Text1"), count);
        // The first character is enough, since the count in each row is a single digit: "3 blah"
        // gives 3.
        const int n = int(count.left(1).toInt());
        // The numbers are random, so one correct result could be luck; the rules are checked on
        // each of 30 results.
        for (int run = 0; run < 30; ++run) {
            click(alea, "Generer");
            const QList<int> numbers = shownNumbers(alea);
            QCOMPARE(numbers.size(), 5);
            for (int i = 0; i < 5; ++i) {
                const bool even = numbers[i] % 2 == 0;
                // The counted parity fills the first positions and the other parity the rest.
                // Pairs 1 expects one even number, then four odd; Impairs 2 expects odd at indexes
                // 0 and 1, then three even.
                const bool expectEven = mode == "Pairs" ? i < firstEvens : i >= n;
                QCOMPARE(even, expectEven);
                QCOMPARE(numbers.count(numbers[i]), 1);
            }
            const int chance = text(alea, "Label8").toInt();
            // The chance number follows the mode as well, whatever the count: even for Pairs, odd
            // for Impairs.
            QCOMPARE(chance % 2, mode == "Pairs" ? 0 : 1);
        }
    }

    void zones()
    {
        click(alea, "Zone");
        QVERIFY(control<QWidget>(alea, "Picture4")->isVisible());
        // One catcher serves the whole test, so a total that stays at 1 proves that no generation
        // after the first refusal raised a message.
        MessageCatcher catcher;
        click(alea, "Generer");
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages().first().text, QString("Sélectionnez une zone"));
        QCOMPARE(catcher.messages().first().icon, QMessageBox::NoIcon);
        QCOMPARE(text(alea, "Label14"), QString());

        click(alea, "Groupe32");
        // The chosen zone turns yellow and both others take the colour of a zone not chosen,
        // including those never clicked.
        QCOMPARE(colourOf(alea, "Groupe32"), QColor(255, 255, 0));
        QCOMPARE(colourOf(alea, "Groupe16"), QColor(0, 255, 255));
        QCOMPARE(colourOf(alea, "Groupe49"), QColor(0, 255, 255));
        QCOMPARE(alea->chosenZone(), 2);
        // Repeated because a number outside the zone might not appear in a single result. Both
        // bounds, 17 and 32, are allowed.
        for (int run = 0; run < 40; ++run) {
            click(alea, "Generer");
            const QList<int> numbers = shownNumbers(alea);
            QCOMPARE(numbers.size(), 5);
            for (int n : numbers)
                QVERIFY2(n >= 17 && n <= 32, qPrintable(text(alea, "Label14")));
        }
        QCOMPARE(catcher.messages().size(), 1);

        // Choosing another zone replaces the first: only one is yellow at a time, and the next
        // generation uses the new bounds.
        click(alea, "Groupe16");
        QCOMPARE(colourOf(alea, "Groupe16"), QColor(255, 255, 0));
        QCOMPARE(colourOf(alea, "Groupe32"), QColor(0, 255, 255));
        click(alea, "Generer");
        for (int n : shownNumbers(alea))
            QVERIFY(n >= 1 && n <= 16);

        // The reset keeps the chosen zone, which serves at once after a new click on Zone.
        click(alea, "Annuler");
        QVERIFY(!control<QWidget>(alea, "Picture4")->isVisible());
        QCOMPARE(colourOf(alea, "Groupe16"), QColor(255, 255, 0));
        click(alea, "Zone");
        click(alea, "Generer");
        // No new message means that the zone kept through the reset was accepted without being
        // clicked again.
        QCOMPARE(catcher.messages().size(), 1);
        for (int n : shownNumbers(alea))
            QVERIFY(n >= 1 && n <= 16);

        // A new opening starts with no zone chosen.
        reopen();
        for (const char* zone : {"Groupe16", "Groupe32", "Groupe49"})
            QCOMPARE(colourOf(alea, zone), QColor(128, 255, 255));
        QCOMPARE(alea->chosenZone(), noZone);
    }

    void favourites()
    {
        click(alea, "Predefinis");
        QVERIFY(control<QWidget>(alea, "Toolbar1")->isVisible());
        auto* picker = control<NumberPicker>(alea, "Toolbar1");
        // The picks fill the slots in order: 7, 12, 30. Picking 12 again takes it out and leaves
        // the middle slot free, and 41 then goes into that first free slot, giving 7, 41, 30. The
        // slots are neither shifted nor sorted.
        for (int n : {7, 12, 30})
            pick(alea, n);
        pick(alea, 12);
        pick(alea, 41);
        QCOMPARE(slotTexts(alea), (QStringList{"7", "41", "30", "", ""}));
        QCOMPARE(alea->NbSelection(), qint16(3));
        QVERIFY(picker->isPicked(41) && !picker->isPicked(12));
        for (int run = 0; run < 20; ++run) {
            click(alea, "Generer");
            const QList<int> numbers = shownNumbers(alea);
            // Favourites come first, in slot order. The set of size 5 then proves that the two
            // random numbers repeat neither a favourite nor each other.
            QCOMPARE(numbers.mid(0, 3), (QList<int>{7, 41, 30}));
            QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 5);
        }

        // Five favourites come out as they stand in the slots; a sixth pick is refused.
        pick(alea, 3);
        pick(alea, 49);
        QCOMPARE(alea->NbSelection(), qint16(5));
        pick(alea, 20);
        QCOMPARE(picker->image(20), 20);
        QCOMPARE(alea->NbSelection(), qint16(5));
        QCOMPARE(slotTexts(alea), (QStringList{"7", "41", "30", "3", "49"}));
        click(alea, "Generer");
        // With five favourites nothing is left to chance, so the exact text can be compared,
        // blanks before 7 and 3 included.
        QCOMPARE(text(alea, "Label14"), QString(" 7,41,30, 3,49"));

        // The About button opens the About window without waiting, and changes no pick.
        pick(alea, 50);
        // Searched for right after the click, with no event processing between, so the window must
        // already be visible when the click returns.
        Propos* about = openAbout();
        QVERIFY(about);
        QVERIFY(!about->isModal());
        QCOMPARE(slotTexts(alea), (QStringList{"7", "41", "30", "3", "49"}));
        QCOMPARE(picker->image(50), 50);
        // Closed through its own button, so that it does not stay open over the rest of the test.
        QTest::mouseClick(about->findChild<QPushButton*>("Ok"), Qt::LeftButton);
        QCoreApplication::processEvents();

        // The reset empties the slots and frees the buttons, and hides what the mode showed.
        pointerOver(control<QPushButton>(alea, "Predefinis"));
        // Typed just before the reset to show the difference: the picks and results are emptied,
        // while this text must still be there afterwards.
        QTest::keyClicks(control<QLineEdit>(alea, "Text1"), "4");
        click(alea, "Annuler");
        QCOMPARE(alea->TypeTirage(), qint16(0));
        QVERIFY(control<QWidget>(alea, "Picture1")->isEnabled());
        QCOMPARE(linesShown(alea), QList<bool>(10, false));
        for (const char* hidden : {"Label3", "Label4", "Picture3", "Picture4", "Toolbar1"})
            QVERIFY2(!control<QWidget>(alea, hidden)->isVisible(), hidden);
        QCOMPARE(text(alea, "Label14"), QString());
        QCOMPARE(text(alea, "Label8"), QString());
        QCOMPARE(slotTexts(alea), QStringList(5, QString()));
        QCOMPARE(alea->NbSelection(), qint16(0));
        for (int n = 1; n <= 49; ++n)
            QVERIFY(!picker->isPicked(n));
        QCOMPARE(control<QLineEdit>(alea, "Text1")->text(), QString("4"));

        // After the reset the first pick lands in the first slot again, so no trace of the earlier
        // five is left.
        click(alea, "Predefinis");
        pick(alea, 9);
        QCOMPARE(slotTexts(alea), (QStringList{"9", "", "", "", ""}));
    }

    // A count typed for Pairs is still there after the reset, with the caption, and serves
    // Impairs; a new opening clears it.
    void resetKeepsTheCount()
    {
        click(alea, "Pairs");
        QTest::keyClicks(control<QLineEdit>(alea, "Text1"), "4");
        click(alea, "Generer");
        click(alea, "Annuler");
        QCOMPARE(control<QLineEdit>(alea, "Text1")->text(), QString("4"));
        QCOMPARE(text(alea, "Label2"), QString("Nombre de numéros pairs"));
        QVERIFY(!control<QWidget>(alea, "Picture3")->isVisible());
        click(alea, "Impairs");
        QCOMPARE(text(alea, "Label2"), QString("Nombre de numéros impairs"));
        click(alea, "Generer");
        const QList<int> numbers = shownNumbers(alea);
        QCOMPARE(numbers.size(), 5);
        // The kept count of 4 now counts odd numbers: the first four must be odd and the fifth
        // even.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(numbers[i] % 2, 1);
        QCOMPARE(numbers[4] % 2, 0);

        reopen();
        QCOMPARE(control<QLineEdit>(alea, "Text1")->text(), QString());
        QCOMPARE(text(alea, "Label14"), QString());
        // Opening again must not pile up windows: the area still holds a single one.
        QCOMPARE(m_fixture->window->area()->subWindowList().size(), qsizetype(1));
    }

    // The mode without restriction needs no count, zone or pick: Generer works at once and gives
    // five different numbers and a chance number from 1 to 10.
    void tousAndReturn()
    {
        click(alea, "Tous");
        for (const char* name : {"Picture3", "Picture4", "Toolbar1"})
            QVERIFY(!control<QWidget>(alea, name)->isVisible());
        click(alea, "Generer");
        const QList<int> numbers = shownNumbers(alea);
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 5);
        const int chance = text(alea, "Label8").toInt();
        QVERIFY(chance >= 1 && chance <= 10);
        click(alea, "Quitter");
        // Pending events are handled before the lookup, so that the closing is complete;
        // openWindow must then find nothing under that name.
        QCoreApplication::processEvents();
        QVERIFY(!m_fixture->window->openWindow("AleaOrdi"));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
TAVO_TEST(TestAleaOrdi)
#include "tst_AleaOrdi.moc"
