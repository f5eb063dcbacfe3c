// The selection-from-history window driven as the user drives it: the date list, the method box
// and its help, the generation, the reset and the return.
#include "core/textforms.h"
#include "selection/AleaBase.h"
#include "selection/historyselection.h"
#include "tests/dialogs.h"
#include "tests/selection/windowfixture.h"
#include "tests/testmain.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QToolBar>
#include <QtTest>

using namespace tavo;
using testing::cutCaptions;
using testing::MessageCatcher;
using testing::WindowFixture;

namespace {

Draw draw(const QDate& date, std::array<int, 5> numeros, int chance)
{
    return Draw{date, numeros, chance};
}

// Four draws across the turn of 2030, two of them on one date, stored out of date order.
std::vector<Draw> history()
{
    // By date the order is 27 December 2029, 3 January 2030 twice, then 6 February 2031. Number 1
    // is in three of the four draws and no other main number is in more than two, which the tests
    // on counts and rates rely on.
    return {draw({2030, 1, 3}, {1, 2, 3, 4, 5}, 1), draw({2029, 12, 27}, {10, 11, 12, 13, 14}, 2),
            draw({2031, 2, 6}, {1, 20, 30, 40, 49}, 3), draw({2030, 1, 3}, {1, 2, 6, 7, 8}, 1)};
}

// The warning puts the missing name in the test log, because a null result alone does not tell
// which control was looked for.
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

// Opens the list and clicks entry i, as a pick with the mouse.
void pickEntry(QComboBox* combo, int i)
{
    // The popup has to be open before the click, so that its rows are laid out and have a
    // rectangle to aim at. scrollTo brings the row into view first, since a point outside the
    // viewport would miss it.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex index = view->model()->index(i, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCoreApplication::processEvents();
}

void pointerOver(QWidget* widget)
{
    QTest::mouseMove(widget, widget->rect().center());
    QCoreApplication::processEvents();
}

// The click is a mouse event and not a call of the button's slot, so a disabled button ignores it
// as it would for a user. Several tests depend on this.
void click(QWidget* window, const QString& button)
{
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

// Gives six rows in the form number|draws|rate. Rows 0 to 4 are the main numbers and row 5 is the
// chance number; a row with three empty labels reads "||".
QStringList details(QWidget* window)
{
    QStringList rows;
    for (int i = 0; i < 6; ++i)
        rows << text(window, QStringLiteral("Label20(%1)").arg(i)) + "|" +
                    text(window, QStringLiteral("Label21(%1)").arg(i)) + "|" +
                    text(window, QStringLiteral("Label22(%1)").arg(i));
    return rows;
}

// Entry k - 1 of the list stands for Line k. isVisible is also false while a parent is hidden, so
// the window must be open for a true value.
QList<bool> linesShown(QWidget* window)
{
    QList<bool> shown;
    for (int k = 1; k <= 8; ++k)
        shown << control<QWidget>(window, QStringLiteral("Line%1").arg(k))->isVisible();
    return shown;
}

const QStringList methods = {"Chauds", "Froids", "SansReus", "JePense"};

// Records, for each message box that shows, whether the hourglass was still on.
class PointerAtMessage : public QObject {
public:
    // A timer looks for boxes every 2 milliseconds. It also fires inside the event loop that a
    // modal box runs, while the click that opened the box has not yet returned.
    PointerAtMessage()
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<QMessageBox*>(widget) && widget->isVisible() &&
                    !widget->property("tavoPointerSeen").toBool()) {
                    // The mark on the box keeps later ticks from recording it again, so the list
                    // holds one entry for each box seen.
                    widget->setProperty("tavoPointerSeen", true);
                    hourglass << (QGuiApplication::overrideCursor() != nullptr);
                }
            }
        });
        m_timer.start();
    }
    QList<bool> hourglass;

private:
    QTimer m_timer;
};

} // namespace

// Each test builds its own fixture with its own draws and opens the window anew, so no test
// depends on what another one picked, generated or stored.
class TestAleaBase : public QObject {
    Q_OBJECT

private slots:
    void opensFromItsMenuItemAndToolbarButton()
    {
        WindowFixture fixture(history());
        QVERIFY(fixture.loaded());
        QAction* command = fixture.window->M_AleatoireBase;
        QCOMPARE(fixture.window->commandFor("AleaBase"), command);
        QVERIFY(command->isEnabled());
        // The menu item and the toolbar button share one action. The toolbar gives the widget it
        // made for that action, so the click goes through the real button.
        QWidget* button = fixture.window->Toolbar2->widgetForAction(command);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* alea = qobject_cast<AleaBase*>(fixture.window->openWindow("AleaBase"));
        QVERIFY(alea);
        QCOMPARE(alea->windowTitle(), QString("Numéros Générés  à partir de la Base de Données"));
        QCOMPARE(alea->size(), QSize(624, 327));
    }

    void loadShowsTheHistory()
    {
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        QVERIFY(alea);
        auto* combo = control<QComboBox>(alea, "Combo1");
        // Two of the four draws share a date and each keeps its own entry, so an entry stands for
        // a draw and not for a distinct date.
        QCOMPARE(combo->count(), 4);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        // The fixture stores the draws out of order, so this also checks that the list is sorted
        // by date.
        QCOMPARE(entries, (QStringList{"27 décembre 2029", "03 janvier 2030", "03 janvier 2030",
                                       "06 février 2031"}));
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->currentText(), QString("27 décembre 2029"));
        QCOMPARE(text(alea, "Label6"), QString("27 décembre 2029"));
        QCOMPARE(text(alea, "Label9"), QString("06 février 2031"));
        QCOMPARE(text(alea, "Label11"), QString("4"));
        QCOMPARE(text(alea, "Label13"), QString("4"));
        QCOMPARE(alea->TirSelection().size(), std::size_t(4));
        QCOMPARE(alea->TypeTirage(), qint16(0));
        // The opening state: the method box takes clicks, while Generer stays disabled until a
        // method is chosen. No help text and no stroke shows yet.
        QVERIFY(control<QWidget>(alea, "Picture1")->isEnabled());
        QVERIFY(!control<QPushButton>(alea, "Generer")->isEnabled());
        QVERIFY(!control<QLabel>(alea, "Label3")->isVisible());
        QVERIFY(!control<QLabel>(alea, "Label4")->isVisible());
        QCOMPARE(linesShown(alea), QList<bool>(8, false));
        QCOMPARE(text(alea, "Label14"), QString());
        QCOMPARE(details(alea), QStringList(6, "||"));

        const QList<QPair<QString, QString>> captions = {
            {"Label1", "Votre Choix"},
            {"Chauds", "Numéros CHAUDS depuis..."},
            {"Froids", "Numéros FROIDS depuis..."},
            {"SansReus", "Sans réussite depuis..."},
            {"JePense", "Les Numéros que je pense"},
            {"Label2", "Sélection de Date"},
            {"Label8", "Date début"},
            {"Label5", "Date finale"},
            {"Label10", "Total Tirages "},
            {"Label12", "Tirages sélectionnés"},
            {"Label7", "Description des fonctions"},
            {"Annuler", "Annuler l'opération"},
            {"Generer", "Générér"},
            {"Label15", "Numéros générés"},
            {"Label23", "Numéro Chance"},
            {"Label16", "Détails"},
            {"Label17", "Numéro"},
            {"Label18", "Sorties"},
            {"Label19", "Réussite %"},
            {"Label25", "Numéro Chance"},
            {"Quitter", "<< &Retour"},
        };
        // Reading the text as a property of a plain QObject lets one loop check labels and buttons
        // alike.
        for (const auto& [name, caption] : captions) {
            QObject* object = alea->findChild<QObject*>(name);
            QVERIFY2(object, qPrintable(name));
            QCOMPARE(object->property("text").toString(), caption);
        }
        QCOMPARE(cutCaptions(alea), QStringList());
        for (const char* name : {"Picture2", "Picture4", "Image6"})
            QVERIFY2(alea->findChild<QWidget*>(name), name);
        QVERIFY(control<QLabel>(alea, "Label14")->palette().color(QPalette::WindowText) ==
                QColor(Qt::red));
    }

    void pickInTheDateList_data()
    {
        // The selection goes by date and not by entry, so entries 1 and 2 both give three draws:
        // the two of 3 January 2030 and the later one. Entry 0 gives all four and entry 3 just
        // one.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("selected");
        QTest::newRow("the last date, after 2030") << 3 << "06 février 2031"
                                                   << "1";
        QTest::newRow("first of two equal entries") << 1 << "03 janvier 2030"
                                                    << "3";
        QTest::newRow("second of two equal entries") << 2 << "03 janvier 2030"
                                                     << "3";
        QTest::newRow("the first date") << 0 << "27 décembre 2029"
                                        << "4";
    }

    // A pick selects its date and every later one, and changes no state of the buttons.
    void pickInTheDateList()
    {
        QFETCH(int, entry);
        QFETCH(QString, start);
        QFETCH(QString, selected);
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        auto* combo = control<QComboBox>(alea, "Combo1");
        // The window opens on the first date with four draws selected. Without another pick first,
        // the row for entry 0 would pass even if its own pick did nothing.
        if (entry == 0)
            pickEntry(combo, 3);
        // The method is chosen before the pick, so that the checks below can show that the pick
        // keeps the type, Generer and the disabled method box as they were.
        click(alea, "Froids");
        pickEntry(combo, entry);
        QCOMPARE(text(alea, "Label6"), start);
        QCOMPARE(text(alea, "Label13"), selected);
        QCOMPARE(alea->TirSelection().size(), std::size_t(selected.toInt()));
        // The front of the selection has the start date, so the selected draws begin with the
        // oldest.
        QCOMPARE(longDate(alea->TirSelection().front().DateTirage), start);
        QCOMPARE(alea->TypeTirage(), qint16(Froids));
        QVERIFY(control<QPushButton>(alea, "Generer")->isEnabled());
        QVERIFY(!control<QWidget>(alea, "Picture1")->isEnabled());
        QCOMPARE(combo->count(), 4);
    }

    void typedTextSelectsNothing_data()
    {
        // The rows go from a date that is not in the list to texts that match an entry wholly,
        // apart from capitals, or by their start, since each of these could lead a list to choose
        // an entry.
        QTest::addColumn<QString>("typed");
        QTest::newRow("a date not listed") << "01 janvier 1990";
        QTest::newRow("a listed date") << "03 janvier 2030";
        QTest::newRow("a listed date in capitals") << "03 JANVIER 2030";
        QTest::newRow("the start of a listed date") << "03 janv";
        QTest::newRow("one digit") << "2";
    }

    // Typed text, even a listed date, reaches neither the start date nor the selection, is never
    // completed and is never added; neither Enter nor leaving the list acts on it.
    void typedTextSelectsNothing()
    {
        QFETCH(QString, typed);
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        auto* combo = control<QComboBox>(alea, "Combo1");
        // A completer would turn the start of a date into the whole entry as it is typed.
        QVERIFY(!combo->completer());
        // The last date is picked first, so that its start date and its single draw differ from
        // the opening state. A fall back to the first date would then show as four draws.
        pickEntry(combo, 3);
        // The old text is selected so that the typed text replaces it and is not added to it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // Leaving the list for a method button does not pick the typed text either.
        click(alea, "Chauds");
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(text(alea, "Label6"), QString("06 février 2031"));
        QCOMPARE(text(alea, "Label13"), QString("1"));
        QCOMPARE(alea->TirSelection().size(), std::size_t(1));
        // An editable QComboBox adds typed text as a new entry on Enter by default; a count still
        // at four shows that this did not happen.
        QCOMPARE(combo->count(), 4);
    }

    // The list has no current entry after its fill nor after a reset, so that the first Down key
    // chooses the oldest date.
    void firstDownChoosesTheOldestDate()
    {
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        auto* combo = control<QComboBox>(alea, "Combo1");
        // The text shows the first date although no entry is current. With index 0 current, the
        // Down key would move on to entry 1 and skip the oldest date.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString("27 décembre 2029"));
        pickEntry(combo, 3);
        click(alea, "Annuler");
        QCOMPARE(combo->currentIndex(), -1);
        // The reset empties the count of selected draws; the choice made with the key below fills
        // it again with 4.
        QCOMPARE(text(alea, "Label13"), QString());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(text(alea, "Label6"), QString("27 décembre 2029"));
        QCOMPARE(text(alea, "Label13"), QString("4"));
        QCOMPARE(alea->TirSelection().size(), std::size_t(4));
    }

    void helpOnPointerMove_data()
    {
        // Here the method is an index into methods, from 0 to 3, while the generation test counts
        // from 1 as the type does.
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("Chauds") << 0 << "Numéros possedant la frequence de sortie"
                                << "la plus forte depuis la date sélectionnée.";
        QTest::newRow("Froids") << 1 << "Numéros possedant la frequence de sortie"
                                << "la plus faible depuis la date sélectionnée.";
        QTest::newRow("SansReus") << 2 << "Ces numéros ne sont jamais sortis depuis"
                                  << "la date sélectionnée.";
        QTest::newRow("JePense") << 3 << "Je fais mon enquête et vous donne les"
                                 << "résultats que je préfère. Bonne chance";
    }

    void helpOnPointerMove()
    {
        QFETCH(int, method);
        QFETCH(QString, first);
        QFETCH(QString, second);
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        // Another button first, so that its strokes have to be hidden again.
        pointerOver(control<QPushButton>(alea, methods[(method + 1) % 4]));
        pointerOver(control<QPushButton>(alea, methods[method]));
        // The help labels are hidden when the window opens, so their visibility comes from the
        // pointer moves.
        QVERIFY(control<QLabel>(alea, "Label3")->isVisible());
        QVERIFY(control<QLabel>(alea, "Label4")->isVisible());
        QCOMPARE(text(alea, "Label3"), first);
        QCOMPARE(text(alea, "Label4"), second);
        // Just the two strokes of the current method may show. For SansReus, index 2, entries 4
        // and 5 are true, which are Line5 and Line6.
        QList<bool> expected(8, false);
        expected[2 * method] = expected[2 * method + 1] = true;
        QCOMPARE(linesShown(alea), expected);
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(control<QWidget>(alea, QStringLiteral("Line%1").arg(k))
                         ->palette()
                         .color(QPalette::Window),
                     QColor(Qt::red));

        // With a method chosen the box takes no pointer move and no click.
        click(alea, methods[method]);
        // Two steps on is neither the chosen method nor the one the pointer passed first. For
        // Chauds, index 0, the first was Froids and this one is SansReus, so its help or strokes
        // could not be mistaken for older ones.
        const int other = (method + 2) % 4;
        pointerOver(control<QPushButton>(alea, methods[other]));
        click(alea, methods[other]);
        QCOMPARE(text(alea, "Label3"), first);
        QCOMPARE(linesShown(alea), expected);
        // The type is still that of the first click, so the second method did not replace it.
        QCOMPARE(alea->TypeTirage(), qint16(method + 1));

        // The reset hides every stroke but leaves the help as it reads.
        click(alea, "Annuler");
        QCOMPARE(linesShown(alea), QList<bool>(8, false));
        QVERIFY(control<QLabel>(alea, "Label3")->isVisible());
        QCOMPARE(text(alea, "Label3"), first);
        QCOMPARE(text(alea, "Label4"), second);
    }

    // Each method shows what the logic proposes over the same selection, with the same random
    // values, and the window moves through its states.
    void generation_data()
    {
        // The method is the type itself, 1 to 4, so its button is at method - 1 in methods.
        QTest::addColumn<int>("method");
        for (int m = 0; m < 4; ++m)
            QTest::newRow(qPrintable(methods[m])) << m + 1;
    }

    void generation()
    {
        QFETCH(int, method);
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        // Entry 1 is 3 January 2030, the date given to drawsSince below; both sides then work on
        // the same three draws.
        pickEntry(control<QComboBox>(alea, "Combo1"), 1);
        fixture.module().Aleatoire.seed(4242);
        // The copy is taken after the seeding and before the window draws anything. Taken later,
        // it would give other values than the window used and the results would differ.
        RandomSource copy = fixture.module().Aleatoire;

        // No method is chosen yet, so Generer is disabled and this click must produce nothing.
        QTest::mouseClick(control<QPushButton>(alea, "Generer"), Qt::LeftButton);
        QCOMPARE(text(alea, "Label14"), QString());
        click(alea, methods[method - 1]);
        QCOMPARE(alea->TypeTirage(), qint16(method));
        QVERIFY(!control<QWidget>(alea, "Picture1")->isEnabled());
        QVERIFY(control<QPushButton>(alea, "Generer")->isEnabled());

        // The catcher has to exist before the click, since a message box would open during the
        // click itself.
        MessageCatcher catcher;
        click(alea, "Generer");
        QVERIFY(catcher.messages().isEmpty());
        // The hourglass is an override cursor; one left set would stay on for the whole program.
        QVERIFY(!QGuiApplication::overrideCursor());

        // The expected result goes into tables of its own, so that the shared ones still hold what
        // the window put there.
        StatTable numeros, chance;
        // The expectation comes from the same selection logic, so this test covers the inputs the
        // window passes and the labels it fills, not whether the choice of numbers is right.
        const SelectionOutcome expected = GenereSelection(
            qint16(method), drawsSince(*fixture.module().BaseDonnees, QDate(2030, 1, 3)), numeros,
            chance, fromSource(copy), "");
        QVERIFY(expected.proposition);
        const Proposition& p = *expected.proposition;
        QCOMPARE(text(alea, "Label14"), p.numbersText);
        QCOMPARE(text(alea, "Label24"), p.chanceText);
        QStringList rows;
        for (const PropositionRow& row : p.mainRows)
            rows << row.numero + "|" + row.sorties + "|" + row.reussite;
        // A proposal may have fewer than five main rows. The empty ones are filled in so that the
        // chance row stays at index 5, where details reads it.
        while (rows.size() < 5)
            rows << "||";
        rows << p.chanceRow.numero + "|" + p.chanceRow.sorties + "|" + p.chanceRow.reussite;
        QCOMPARE(details(alea), rows);
        // The shared tables are the ones the window filled.
        QCOMPARE(fixture.module().StatNumeros.size(), std::size_t(50));

        // Generated: only the date list, the reset and the return stay usable.
        QVERIFY(!control<QPushButton>(alea, "Generer")->isEnabled());
        QVERIFY(!control<QWidget>(alea, "Picture1")->isEnabled());
        QVERIFY(control<QComboBox>(alea, "Combo1")->isEnabled());
        QVERIFY(control<QPushButton>(alea, "Quitter")->isEnabled());
        QVERIFY(control<QPushButton>(alea, "Annuler")->isEnabled());
        // The type stays set after a generation; the reset below is what brings it back to 0.
        QCOMPARE(alea->TypeTirage(), qint16(method));

        // The reset: back to choosing, from the first date, the results emptied.
        click(alea, "Annuler");
        QVERIFY(control<QWidget>(alea, "Picture1")->isEnabled());
        QVERIFY(!control<QPushButton>(alea, "Generer")->isEnabled());
        QCOMPARE(alea->TypeTirage(), qint16(0));
        QCOMPARE(control<QComboBox>(alea, "Combo1")->currentText(), QString("27 décembre 2029"));
        QCOMPARE(text(alea, "Label6"), QString("27 décembre 2029"));
        // The count label is emptied by the reset although the selection itself is opened again,
        // as the size of four at the end shows.
        QCOMPARE(text(alea, "Label13"), QString());
        QCOMPARE(text(alea, "Label14"), QString());
        QCOMPARE(text(alea, "Label24"), QString());
        QCOMPARE(details(alea), QStringList(6, "||"));
        QCOMPARE(text(alea, "Label9"), QString("06 février 2031"));
        QCOMPARE(text(alea, "Label11"), QString("4"));
        // The reset leaves the list with its four entries, so it neither empties it nor adds to
        // it.
        QCOMPARE(control<QComboBox>(alea, "Combo1")->count(), 4);
        QCOMPARE(alea->TirSelection().size(), std::size_t(4));
    }

    // After a reset a generation covers what the window shows: every draw since the first date.
    void resetOpensTheSelectionOfTheFirstDate()
    {
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        // The selection is first narrowed to one draw. If the reset failed to open it again, the
        // counts below would come from that draw alone.
        pickEntry(control<QComboBox>(alea, "Combo1"), 3);
        QCOMPARE(text(alea, "Label13"), QString("1"));
        click(alea, "Annuler");
        click(alea, "Chauds");
        click(alea, "Generer");
        // Number 1 came out in three of the four draws.
        QCOMPARE(text(alea, "Label20(0)"), QString("1"));
        // Three draws out of four give 75 percent. The rate is shown with its decimal comma even
        // when no digit follows, hence "75,".
        QCOMPARE(text(alea, "Label21(0)"), QString("3"));
        QCOMPARE(text(alea, "Label22(0)"), QString("75,"));
    }

    // The reset reads the first stored draw again: one stored beside the open window since its
    // opening becomes the start date, and the selection holds it.
    void resetReadsTheFirstDrawAgain()
    {
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        // The new draw goes into the database directly, behind the open window, and is older than
        // the four others, so it must become the first date.
        appendDraw(*fixture.module().BaseDonnees, draw({2029, 1, 4}, {7, 8, 9, 10, 11}, 4));
        pickEntry(control<QComboBox>(alea, "Combo1"), 3);
        click(alea, "Annuler");
        QCOMPARE(control<QComboBox>(alea, "Combo1")->currentText(), QString("04 janvier 2029"));
        QCOMPARE(text(alea, "Label6"), QString("04 janvier 2029"));
        // Five draws are selected while the list still has four entries: the reset reads the draws
        // again but does not fill the list again.
        QCOMPARE(alea->TirSelection().size(), std::size_t(5));
        QCOMPARE(alea->TirSelection().front().DateTirage, QDate(2029, 1, 4));
        QCOMPARE(control<QComboBox>(alea, "Combo1")->count(), 4);
    }

    // Every chance number came out: the message quotes the list's text as it reads, shows with
    // the default pointer, and changes no label.
    void neverDrawnMessage()
    {
        // Ten draws from 2 to 11 March 2024 use up the chance numbers 1 to 10. The main numbers 6
        // to 49 never come out, so the message is caused by the chance numbers alone.
        std::vector<Draw> draws;
        for (int c = 1; c <= 10; ++c)
            draws.push_back(draw(QDate(2024, 3, 1).addDays(c), {1, 2, 3, 4, 5}, c));
        WindowFixture fixture(draws);
        auto* alea = fixture.open<AleaBase>("AleaBase");
        auto* combo = control<QComboBox>(alea, "Combo1");
        // The typed words replace the date in the list. The message must quote them as they stand,
        // which gives the odd "Depuis le depuis toujours".
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), "depuis toujours");
        click(alea, "SansReus");
        MessageCatcher catcher;
        // The watcher starts before the click, because the box has come and gone by the time the
        // click returns.
        PointerAtMessage pointer;
        click(alea, "Generer");
        QCOMPARE(catcher.messages().size(), 1);
        const auto message = catcher.messages().first();
        QCOMPARE(message.text, QString("Depuis le depuis toujours, ou bien tous les numéros\n"
                                       "ou bien les numéros de la chance\n"
                                       "sont sortis au moins 1 fois\n"));
        QCOMPARE(message.icon, QMessageBox::Information);
        QCOMPARE(message.title, QString());
        // One entry means that one box was seen, and false that no override cursor was set while
        // it stood.
        QCOMPARE(pointer.hourglass, QList<bool>{false});
        QCOMPARE(text(alea, "Label14"), QString());
        QCOMPARE(details(alea), QStringList(6, "||"));
        // Generer is disabled after the message too, as it is after a generation that gave
        // numbers.
        QVERIFY(!control<QPushButton>(alea, "Generer")->isEnabled());
    }

    // Three numbers never came out: three rows, ten characters, and rows 3 and 4 left as they
    // were; the chance row stands in row 5 all the same.
    void threeNeverDrawnInTheDetails()
    {
        std::vector<Draw> draws;
        // Draw d holds the five numbers from 5d + 1 on: 1 to 5 for d = 0 and 41 to 45 for d = 8.
        // The nine draws cover 1 to 45 without a repeat.
        for (int d = 0; d < 9; ++d)
            draws.push_back(draw(QDate(2024, 1, 1).addDays(d),
                                 {d * 5 + 1, d * 5 + 2, d * 5 + 3, d * 5 + 4, d * 5 + 5}, 1));
        // This draw adds 46, which leaves 47, 48 and 49 as the numbers never drawn. Its chance
        // number 2, with the 1 of the other draws, leaves 3 to 10.
        draws.push_back(draw(QDate(2024, 2, 1), {46, 1, 2, 3, 4}, 2));
        WindowFixture fixture(draws);
        auto* alea = fixture.open<AleaBase>("AleaBase");
        click(alea, "SansReus");
        click(alea, "Generer");
        const QStringList rows = details(alea);
        QCOMPARE(text(alea, "Label14").size(), 10);
        // The three numbers are compared as a set, so the test does not depend on the order in
        // which they are proposed.
        QSet<QString> numbers;
        for (int i = 0; i < 3; ++i) {
            numbers.insert(rows[i].section('|', 0, 0));
            QCOMPARE(rows[i].section('|', 1), QString("0|0"));
        }
        QCOMPARE(numbers, (QSet<QString>{"47", "48", "49"}));
        QCOMPARE(rows[3], QString("||"));
        QCOMPARE(rows[4], QString("||"));
        // The rate of the chance row reads as a lone comma, where the main rows above show a plain
        // 0.
        QCOMPARE(rows[5].section('|', 1), QString("0|,"));
        const int chance = rows[5].section('|', 0, 0).toInt();
        // The chance number is drawn at random, so the test checks its range and then that both
        // labels show the same one.
        QVERIFY(chance >= 3 && chance <= 10);
        QCOMPARE(text(alea, "Label24"), rows[5].section('|', 0, 0));
    }

    // With no draw stored the window opens, and a generation says there is nothing to select.
    void emptyHistory()
    {
        WindowFixture fixture({});
        auto* alea = fixture.open<AleaBase>("AleaBase");
        QVERIFY(alea);
        // An empty history still opens the window: the list and the start date are empty, and both
        // counts read 0.
        QCOMPARE(control<QComboBox>(alea, "Combo1")->count(), 0);
        QCOMPARE(text(alea, "Label6"), QString());
        QCOMPARE(text(alea, "Label11"), QString("0"));
        QCOMPARE(text(alea, "Label13"), QString("0"));
        click(alea, "JePense");
        MessageCatcher catcher;
        click(alea, "Generer");
        QCOMPARE(catcher.messages().size(), 1);
        // A method can be chosen and Generer clicked without any draw; the answer is a message,
        // and the result labels stay empty.
        QCOMPARE(catcher.messages().first().text, noDrawMessage());
        QCOMPARE(catcher.messages().first().icon, QMessageBox::Information);
        QCOMPARE(text(alea, "Label14"), QString());
        // With no draw a rate would be 0 divided by 0, which prints as nan, so the details are
        // searched for that text.
        QVERIFY(!details(alea).join("").contains("nan"));
        // The reset goes back to the first stored draw; here there is none, and the selection must
        // simply stay empty.
        click(alea, "Annuler");
        QCOMPARE(alea->TirSelection().size(), std::size_t(0));
    }

    void returnAndReopen()
    {
        WindowFixture fixture(history());
        auto* alea = fixture.open<AleaBase>("AleaBase");
        // The window is given a later start, a method and a result, so that what the reopened one
        // shows cannot be left over from it.
        pickEntry(control<QComboBox>(alea, "Combo1"), 3);
        click(alea, "Chauds");
        click(alea, "Generer");
        QVERIFY(!text(alea, "Label14").isEmpty());

        // Its own command again: the window opens afresh.
        alea = fixture.open<AleaBase>("AleaBase");
        QCoreApplication::processEvents();
        QVERIFY(alea);
        // One subwindow in the area shows that the command replaced the used window and did not
        // open a second beside it.
        QCOMPARE(fixture.window->area()->subWindowList().size(), qsizetype(1));
        QCOMPARE(text(alea, "Label14"), QString());
        QCOMPARE(text(alea, "Label13"), QString("4"));
        QCOMPARE(alea->TypeTirage(), qint16(0));
        QVERIFY(control<QWidget>(alea, "Picture1")->isEnabled());

        // A QPointer turns null when its object is destroyed, so it can tell a frame that was
        // deleted from one that was just hidden.
        QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(alea->parentWidget());
        click(alea, "Quitter");
        QCoreApplication::processEvents();
        // Qt holds back deferred deletions when processEvents is called outside a running event
        // loop, so they are delivered here before the frame is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fixture.window->openWindow("AleaBase"));
        QVERIFY(!frame);
    }
};

TAVO_TEST(TestAleaBase)
#include "tst_AleaBase.moc"
