// The grouped-draws window, driven as the user drives it: the search and its messages, its states,
// the stop buttons, the print, and the commands of the main window that close it or end the
// program while a loop runs.
#include "app/MDITavo.h"
#include "core/textforms.h"
#include "program/windows.h"
#include "statistics/TirVerif.h"
#include "tests/dialogs.h"
#include "tests/statistics/groupfixtures.h"
#include "tests/testmain.h"
#include "widgets/Grid.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tavo;
using testing::MessageCatcher;

namespace {

// The controls of the window's state table, as the user sees them.
QString state(TirVerif* w)
{
    // isHidden() reads the control's own hide flag, not whether it is on screen, so the table
    // stays right even when a parent window is not visible.
    const auto shown = [](QWidget* c) { return c->isHidden() ? "hidden" : "shown"; };
    const auto enabled = [](QWidget* c) { return c->isEnabled() ? "enabled" : "disabled"; };
    return QStringLiteral("ChercheSorties %1, ArretRecherche %2, Quitter %3, Imprimer %4, "
                          "Grille %5, Gauge1 %6")
        .arg(shown(w->ChercheSorties), shown(w->ArretRecherche), enabled(w->Quitter),
             enabled(w->Imprimer), shown(w->Grille), shown(w->Gauge1));
}

// Each constant is a complete expected value of state(), compared as one string: a control that
// changes by mistake fails the comparison even if the test is about another one.
const QString opened = "ChercheSorties shown, ArretRecherche hidden, Quitter enabled, "
                       "Imprimer disabled, Grille hidden, Gauge1 shown";
const QString searching = "ChercheSorties hidden, ArretRecherche shown, Quitter disabled, "
                          "Imprimer disabled, Grille shown, Gauge1 shown";
const QString afterFullRun = "ChercheSorties shown, ArretRecherche hidden, Quitter enabled, "
                             "Imprimer enabled, Grille shown, Gauge1 hidden";
// Differs from a full run in two controls: the grid is hidden and Imprimer is disabled, so a
// partial result cannot be printed.
const QString afterStoppedRun = "ChercheSorties shown, ArretRecherche hidden, Quitter enabled, "
                                "Imprimer disabled, Grille hidden, Gauge1 hidden";
// Same as after a full run except for Imprimer, which stays disabled until another search.
const QString afterPrint = "ChercheSorties shown, ArretRecherche hidden, Quitter enabled, "
                           "Imprimer disabled, Grille shown, Gauge1 hidden";

} // namespace

// Each test gets its own temporary directory, fills a database there and loads a main window on
// it. The helpers then act through the menu, keys and mouse. Searches and prints run to their end
// inside the click that starts them, so whatever must be seen or done during a loop is connected
// or scheduled before that click, on the gauge's valueChanged signal or on a zero timer that fires
// when the loop lets events run.
class TestTirVerif : public QObject {
    Q_OBJECT

private:
    // Declared before m_main so that it is destroyed after it: the main window works on the
    // database file in this directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MDITavo> m_main;

    void openMain(const std::function<void(Database&)>& fill)
    {
        {
            // The inner scope closes this database before the main window loads the same file.
            Database db(m_dir->filePath("Tavo.Mdb"));
            fill(db);
        }
        m_main = std::make_unique<MDITavo>();
        registerWorkingWindows(*m_main);
        QVERIFY(m_main->Load(m_dir->path()));
        m_main->showMaximized();
    }
    void openWithDraws()
    {
        openMain([](Database& db) { fixtures::storeDraws(db, fixtures::groupDraws()); });
    }
    // Gives null when no window is open under that name or when it has another type.
    TirVerif* open()
    {
        m_main->M_StatVerif->trigger();
        return qobject_cast<TirVerif*>(m_main->openWindow("TirVerif"));
    }
    // Types the size key by key, as a user would. A field that the list does not hold, such as the
    // empty one, makes findText return -1, which leaves the combo box without a selection. A radio
    // button reacts to clicks on its indicator and text, not on its whole area, so the click is
    // aimed 5 pixels from the left edge instead of at the centre, the default of mouseClick.
    static void choose(TirVerif* w, const QString& size, const QString& field, bool descending)
    {
        w->Text2->clear();
        QTest::keyClicks(w->Text2, size);
        w->Combo1->setCurrentIndex(w->Combo1->findText(field));
        QTest::mouseClick(descending ? w->Option2 : w->Option1, Qt::LeftButton, {},
                          QPoint(5, w->Option1->height() / 2));
    }
    // Returns once the loop that the click starts is over, whether it ran to its end or was
    // stopped, so callers can check the final state at once.
    static void search(TirVerif* w, const QString& size, const QString& field, bool descending)
    {
        choose(w, size, field, descending);
        QTest::mouseClick(w->ChercheSorties, Qt::LeftButton);
    }
    // The control that has the focus in the main window, or gets it back when the window is
    // active again.
    QString focusedName() const
    {
        QWidget* focus = m_main->focusWidget();
        return focus ? focus->objectName() : QString();
    }
    QString pdfPath() const { return m_dir->filePath("rapport.pdf"); }

private slots:
    void init()
    {
        // Qt Test calls init() and cleanup() around each data row too, so no row sees the database
        // or windows of another.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // The order matters: the main window goes first, then the directory with the file it works
        // on. The last check catches a loop that left its wait cursor set.
        m_main.reset();
        m_dir.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Opens the window from the toolbar instead of through open(). Actions are indexed from 0, so
    // the fifth button is actions()[4].
    void opensInItsInitialState()
    {
        openWithDraws();
        // Toolbar button 5 opens it as the menu item does.
        auto* button = qobject_cast<QToolButton*>(
            m_main->Toolbar2->widgetForAction(m_main->Toolbar2->actions()[4]));
        QTest::mouseClick(button, Qt::LeftButton);
        auto* w = qobject_cast<TirVerif*>(m_main->openWindow("TirVerif"));
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->windowTitle(), "Recherche des sorties groupées de numéros");
        QCOMPARE(state(w), opened);
        QVERIFY(w->ArretImpression->isHidden());
        QCOMPARE(w->Text2->text(), "");
        QCOMPARE(w->Combo1->count(), 2);
        QCOMPARE(w->Combo1->itemText(0), "Numeros");
        QCOMPARE(w->Combo1->itemText(1), "Sorties");
        QCOMPARE(w->Combo1->currentIndex(), -1);
        QCOMPARE(w->Combo1->currentText(), "");
        QVERIFY(!w->Combo1->isEditable());
        QVERIFY(w->Option1->isChecked());
        QVERIFY(!w->Option2->isChecked());
        QCOMPARE(w->Label7->text(), "");
        QCOMPARE(w->Label8->text(), "");
        // A QProgressBar that was reset holds one less than its minimum, which tells a gauge that
        // has not started from one standing at its minimum.
        QCOMPARE(w->Gauge1->value(), w->Gauge1->minimum() - 1); // empty
        QCOMPARE(focusedName(), "Text2");

        const QList<QPair<QString, QString>> captions = {
            {"Label2", "Nombre de numéros"},
            {"Label1", "Classement par"},
            {"Label5", "Combinaisons possibles"},
            {"Label6", "Réussites"},
            {"Picture1Text1", "Sélectionnez le nombre   ( 2 à 5 )"},
            {"Picture1Text2", "puis le mode de classement ..."},
            {"Picture1Text3", "... et cliquez sur Recherche"},
            {"Picture1Step1", "1"},
            {"Picture1Step2", "2"},
            {"Picture1Step3", "3"},
        };
        for (const auto& [name, text] : captions)
            QCOMPARE(w->findChild<QLabel*>(name)->text(), text);
        const QList<QPair<QString, QString>> buttons = {
            {"ChercheSorties", "&Recherche"}, {"ArretRecherche", "Arrêter la recherche "},
            {"Imprimer", "&Imprimer"},        {"ArretImpression", "Arrêter l'impression"},
            {"Quitter", "<<  &Retour"},
        };
        for (const auto& [name, text] : buttons)
            QCOMPARE(w->findChild<QPushButton*>(name)->text(), text);
        QCOMPARE(w->Option1->text(), "Croisant");
        QCOMPARE(w->Option2->text(), "Decroissant");

        // The tab order, from Text2 to Quitter, over the controls that can take the focus.
        QStringList order;
        // The focus chain is a ring that also passes through labels and frames, hence the filter
        // on the focus policy. Hidden and disabled controls still count, which is why both stop
        // buttons appear. The loop ends after nine matches, so a control that left the tab order
        // would let a later widget of the ring take its place and fail the comparison.
        for (QWidget* widget = w->Text2; order.size() < 9; widget = widget->nextInFocusChain()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
        }
        QCOMPARE(order, (QStringList{"Text2", "Combo1", "Option1", "Option2", "ChercheSorties",
                                     "Imprimer", "ArretRecherche", "ArretImpression", "Quitter"}));
    }

    void enterMovesToTheSortField()
    {
        openWithDraws();
        TirVerif* w = open();
        QTest::keyClicks(w->Text2, "3");
        // Return must act as a move to the next field and add nothing to the text.
        QTest::keyClick(w->Text2, Qt::Key_Return);
        QCOMPARE(focusedName(), "Combo1");
        QCOMPARE(w->Text2->text(), "3");
    }

    // Each row has a single error, so the expected message and focus can come from that error
    // alone. 5.5 rounds to 6, just past the upper limit of 5. 40000 does not fit in 16 bits, whose
    // largest signed value is 32767, and must still give the ordinary message.
    void refusedSearch_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString badSize = "Sélectionnez un nombre compris entre 2 et 5";
        QTest::newRow("empty") << ""
                               << "Sorties" << badSize << "Text2";
        QTest::newRow("1") << "1"
                           << "Sorties" << badSize << "Text2";
        QTest::newRow("5.5 is 6") << "5.5"
                                  << "Numeros" << badSize << "Text2";
        QTest::newRow("past 16 bits") << "40000"
                                      << "Numeros" << badSize << "Text2";
        QTest::newRow("no sort field") << "3"
                                       << ""
                                       << "Sélectionnez un ordre de sortie"
                                       << "Combo1";
    }
    void refusedSearch()
    {
        QFETCH(QString, size);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        openWithDraws();
        TirVerif* w = open();
        // Created before the click because the message appears while the click is being handled.
        MessageCatcher catcher;
        choose(w, size, field, false);
        QTest::mouseClick(w->ChercheSorties, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, message);
        QCOMPARE(catcher.messages()[0].title, "");
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Warning);
        QCOMPARE(focusedName(), focus);
        // Nothing else changes.
        QCOMPARE(state(w), opened);
        QCOMPARE(w->Label7->text(), "");
        // The single row is the heading row: a refused search must not touch the grid.
        QCOMPARE(w->Grille->rows(), 1);
    }

    // Pairs the typed text with the group size it must give. Halves round to the even neighbour,
    // so 2.5 gives 2 and 4.5 gives 4, while 5.5 gives 6 and is refused in refusedSearch. A leading
    // blank is skipped, and reading stops at the first character that cannot belong to the number.
    void fullSearch_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("k");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("2.5 is 2") << "2.5" << 2;
        QTest::newRow("4.5 is 4") << "4.5" << 4;
        QTest::newRow("3 then letters") << "3 numeros" << 3;
        QTest::newRow("blank before 5") << " 5" << 5;
    }
    void fullSearch()
    {
        QFETCH(QString, size);
        QFETCH(int, k);
        openWithDraws();
        TirVerif* w = open();
        QString during;
        QString labelsBeforeRows;
        // Runs inside the search, at the first step of the gauge. It copies the state and texts of
        // that moment, since they have changed by the time search() returns. Row 2 is still empty
        // then, so the copied text ends with the blank put before it.
        connect(w->Gauge1, &QProgressBar::valueChanged, w, [&](int value) {
            if (value == 1) {
                during = state(w);
                labelsBeforeRows =
                    w->Label7->text() + " " + w->Label8->text() + " " + w->Grille->textMatrix(2, 0);
            }
        });
        search(w, size, "Sorties", true);

        // Opens the same file a second time to work out the expected figures from the stored
        // tables instead of from the window.
        Database db(m_dir->filePath("Tavo.Mdb"));
        const int count = int(db.rowCount(QStringLiteral("Groupe%1").arg(k)));
        QCOMPARE(w->TailleGroupe(), qint16(k));
        QCOMPARE(during, searching);
        // The figures show before the rows are filled.
        QCOMPARE(labelsBeforeRows,
                 plainText(NombreCombinaisons(k)) + " " + QString::number(count) + " ");
        QCOMPARE(state(w), afterFullRun);
        QCOMPARE(w->Label7->text(), plainText(NombreCombinaisons(k)));
        QCOMPARE(w->Label8->text(), QString::number(count));
        QCOMPARE(w->Grille->rows(), count + 1);
        QCOMPARE(w->Grille->rowTexts(0), (QStringList{"Numéros", "Scores"}));
        QCOMPARE(w->Grille->colWidth(0), 1500);
        // The integer division comes first: 700 / 15 is 46 whole pixels, which is 690 twips at 15
        // twips to the pixel. The 1500 of the first column is exactly 100 pixels and comes back
        // unchanged.
        QCOMPARE(w->Grille->colWidth(1), int(toTwips(700 / 15)));
        // The most frequent combination first, every row filled in the listing's order.
        const std::vector<GroupRow> rows =
            ListeGroupes(db, k, SortField::Sorties, Direction::Descending);
        // Row 0 holds the headings, so grid row r shows entry r - 1 of the listing.
        for (int r = 1; r <= count; ++r) {
            QCOMPARE(w->Grille->textMatrix(r, 0), rows[std::size_t(r - 1)].Numeros);
            QCOMPARE(w->Grille->textMatrix(r, 1), plainText(rows[std::size_t(r - 1)].Sorties));
        }
        // A fixed value from the fixture, so that this row does not rest on ListeGroupes alone,
        // which also supplies the expected rows above.
        if (k == 2)
            QCOMPARE(w->Grille->rowTexts(1), (QStringList{"01,02", "4"}));
        // One step short of its maximum.
        QCOMPARE(w->Gauge1->maximum(), count + 1);
        QCOMPARE(w->Gauge1->value(), count);
    }

    // A search without any row to list still counts as a full run: the grid is shown with its
    // heading row and Imprimer is enabled. The possible combinations do not depend on the stored
    // draws: 1176 is 49 × 48 / 2, the pairs among 49 numbers.
    void emptyGroupTable()
    {
        openMain([](Database&) {});
        TirVerif* w = open();
        search(w, "2", "Numeros", false);
        QCOMPARE(state(w), afterFullRun);
        QCOMPARE(w->Grille->rows(), 1);
        QCOMPARE(w->Label8->text(), "0");
        QCOMPARE(w->Label7->text(), "1176");
    }

    void stopAfterSomeRows()
    {
        openWithDraws();
        TirVerif* w = open();
        // A full run first: a stopped search takes Imprimer away.
        search(w, "2", "Numeros", false);
        QCOMPARE(state(w), afterFullRun);
        // Connected after the first search, so that one runs to its end and the next is stopped.
        // The click falls inside the gauge's fifth step, while the loop is on row 5.
        connect(w->Gauge1, &QProgressBar::valueChanged, w, [w](int value) {
            if (value == 5)
                QTest::mouseClick(w->ArretRecherche, Qt::LeftButton);
        });
        search(w, "3", "Sorties", true);
        QCOMPARE(state(w), afterStoppedRun);
        QCOMPARE(w->Label7->text(), "18424");
        Database db(m_dir->filePath("Tavo.Mdb"));
        const int count = int(db.rowCount("Groupe3"));
        // The label keeps the full number of rows in the table, not the number filled before the
        // stop.
        QCOMPARE(w->Label8->text(), QString::number(count));
        // The row in progress stays filled, the next ones stay empty.
        QVERIFY(!w->Grille->textMatrix(5, 0).isEmpty());
        QCOMPARE(w->Grille->textMatrix(6, 0), "");
        QCOMPARE(w->Gauge1->value(), 5);
        // A new search shows the grid again.
        disconnect(w->Gauge1, nullptr, w, nullptr);
        search(w, "3", "Sorties", true);
        QCOMPARE(state(w), afterFullRun);
    }

    // A stop request made before the first row has no effect. Had it held, the state would be the
    // one after a stopped run.
    void stopBeforeTheFirstRowIsLost()
    {
        openWithDraws();
        TirVerif* w = open();
        // Handled while the events run once before the rows: the loop then clears the request.
        QTimer::singleShot(0, w, [w] { QTest::mouseClick(w->ArretRecherche, Qt::LeftButton); });
        search(w, "2", "Numeros", false);
        QCOMPARE(state(w), afterFullRun);
        QVERIFY(!m_main->module().Arret);
    }

    // Calls the handlers directly because both buttons are hidden when no loop runs. Both starting
    // values of Arret are tried: with one alone, a handler that sets or clears the flag could pass
    // for one that leaves it as it is.
    void stopButtonsChangeNothingWhenIdle()
    {
        openWithDraws();
        TirVerif* w = open();
        for (bool before : {false, true}) {
            m_main->module().Arret = before;
            w->ArretRecherche_Click();
            w->ArretImpression_Click();
            QCOMPARE(m_main->module().Arret, before);
            QCOMPARE(state(w), opened);
        }
    }

    // The printed heading mixes two moments: size, sort field and direction are read from the
    // controls when printing starts, while the figures and rows come from the last search. The
    // test searches pairs by Numeros ascending, then sets 3, Sorties and descending before
    // printing.
    void printShowsTheTextsOfPrintTime()
    {
        if (!fixtures::pdfToolPresent())
            QSKIP("pdftotext (poppler-utils) is not installed: scripts/setup installs it");
        openWithDraws();
        TirVerif* w = open();
        search(w, "2", "Numeros", false);
        const QString count = w->Label8->text();
        // Changed after the search: the heading shows them above the rows of that search.
        choose(w, "3", "Sorties", true);
        m_main->printer().setOutputFileName(pdfPath());
        QString during;
        // Fires when the print first lets events run. arg() writes a bool as 1 or 0, so the
        // expected "1 0 0 0" means that the stop button is visible and the other three buttons are
        // disabled.
        QTimer::singleShot(0, w, [&] {
            during = QStringLiteral("%1 %2 %3 %4")
                         .arg(w->ArretImpression->isVisible())
                         .arg(w->Imprimer->isEnabled())
                         .arg(w->ChercheSorties->isEnabled())
                         .arg(w->Quitter->isEnabled());
        });
        QTest::mouseClick(w->Imprimer, Qt::LeftButton);
        QCOMPARE(during, "1 0 0 0");
        QCOMPARE(state(w), afterPrint);
        QVERIFY(w->ArretImpression->isHidden());
        QVERIFY(w->ChercheSorties->isEnabled());

        const QString text = fixtures::pdfText(pdfPath());
        QVERIFY(text.contains("RESULTAT DES SORTIES GROUPEES DE 3 NUMEROS"));
        QVERIFY(text.contains("NOMBRE DE COMBINAISONS 1176"));
        QVERIFY(text.contains("NOMBRE DE REUSSITES " + count));
        QVERIFY(text.contains("CLASSEMENT PAR Sorties ORDRE DECROISANT"));
        // The rows of the search, keys in ascending order, 01,02 with its 4 draws.
        QRegularExpression first("01,02 +4\\n");
        QVERIFY(text.contains(first));
        QVERIFY(text.indexOf("01,02") < text.indexOf("01,03"));
        QVERIFY(text.indexOf("01,03") < text.indexOf("02,03"));
        // A triple here would mean that the rows had followed the size typed after the search.
        QVERIFY(!text.contains("01,02,03"));

        // Printed once: a second print needs a new search.
        QTest::mouseClick(w->Imprimer, Qt::LeftButton);
        QCOMPARE(state(w), afterPrint);
    }

    // The counterpart for printing of stopBeforeTheFirstRowIsLost. The file is the proof that the
    // print went on: interruptedLoop checks that a print stopped during its lines leaves none.
    void stopBeforeTheFirstLineIsLost()
    {
        openWithDraws();
        TirVerif* w = open();
        search(w, "2", "Numeros", false);
        m_main->printer().setOutputFileName(pdfPath());
        QTimer::singleShot(0, w, [w] { QTest::mouseClick(w->ArretImpression, Qt::LeftButton); });
        QTest::mouseClick(w->Imprimer, Qt::LeftButton);
        QVERIFY(QFile::exists(pdfPath()));
        QCOMPARE(state(w), afterPrint);
    }

    void printWithoutAPrinterSaysSo()
    {
        openWithDraws();
        TirVerif* w = open();
        search(w, "2", "Numeros", false);
        QPrinter& printer = m_main->printer();
        // The format is set after the name because clearing the name puts a QPrinter back to its
        // native format. PDF output without a file name is the case reported as having no printer.
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::PdfFormat);
        MessageCatcher catcher;
        QTest::mouseClick(w->Imprimer, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        // Its two lines, as the message box shows them.
        QCOMPARE(catcher.messages()[0].text, noPrinterMessage().replace("\n\r", "\n"));
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        // Nothing was printed: once a file is chosen, the result prints.
        QCOMPARE(state(w), afterFullRun);
        printer.setOutputFileName(pdfPath());
        QTest::mouseClick(w->Imprimer, Qt::LeftButton);
        QVERIFY(QFile::exists(pdfPath()));
        QCOMPARE(state(w), afterPrint);
    }

    // A long loop interrupted by the user: its stop button, a command that closes the window, or
    // the quit command.
    void interruptedLoop_data()
    {
        QTest::addColumn<QString>("loop");
        QTest::addColumn<QString>("action");
        // Crosses both loops with the three actions, which makes six rows with names such as
        // "search, stop".
        for (const char* loop : {"search", "print"}) {
            for (const char* action : {"stop", "other window", "quit"})
                QTest::newRow(QByteArray(loop) + ", " + action) << loop << action;
        }
    }
    void interruptedLoop()
    {
        QFETCH(QString, loop);
        QFETCH(QString, action);
        // Enough rows for the loop to be far from its end when the first action reaches it.
        const int count = 60000;
        openMain([](Database& db) { fixtures::fillGroupTable(db, 4, count); });
        // A QPointer becomes null when the window is deleted, which two of the three actions cause
        // while this function still uses it.
        QPointer<TirVerif> w = open();
        m_main->printer().setOutputFileName(pdfPath());
        choose(w, "4", "Numeros", false);
        // Printing needs the result of a finished search, so that search runs before the timer
        // starts and is not interrupted.
        if (loop == "print") {
            QTest::mouseClick(w->ChercheSorties, Qt::LeftButton);
            QCOMPARE(state(w), afterFullRun);
        }
        QPushButton* stopButton = loop == "search" ? w->ArretRecherche : w->ArretImpression;
        QPushButton* startButton = loop == "search" ? w->ChercheSorties : w->Imprimer;

        // Acts at every event run of the loop until the loop is over.
        int acted = 0;
        QTimer actor;
        actor.setInterval(0);
        connect(&actor, &QTimer::timeout, [&] {
            // The order of the tests matters. stopButton belongs to the window and is no longer
            // valid once the window is deleted, so w is checked first and the rest is skipped when
            // it is null. A closed window that still awaits deletion is caught by its hidden
            // frame, and a loop that is over by its hidden stop button.
            if (!w || w->parentWidget()->isHidden() || m_main->isHidden() || stopButton->isHidden())
                return;
            ++acted;
            if (action == "stop")
                QTest::mouseClick(stopButton, Qt::LeftButton);
            else if (action == "other window")
                m_main->M_StatVerif->trigger();
            else
                m_main->M_FichierQuitter->trigger();
        });
        actor.start();
        // Returns when the loop is left. The timer fires in between, whenever the loop lets events
        // run.
        QTest::mouseClick(startButton, Qt::LeftButton);
        actor.stop();
        // Shows that the action really fell inside the loop; otherwise the checks below would
        // prove nothing about an interruption.
        QVERIFY(acted >= 1);
        // A search writes no file, and an interrupted print must not leave one.
        QVERIFY(!QFile::exists(pdfPath()));
        QVERIFY(!QGuiApplication::overrideCursor());
        // Lets pending deletions take place, so that w is null below if its window was closed.
        QTest::qWait(0);

        if (action == "stop") {
            QVERIFY(w);
            QCOMPARE(state(w), loop == "search" ? afterStoppedRun : afterPrint);
            // The last row is empty, so the loop left before its end.
            if (loop == "search")
                QCOMPARE(w->Grille->textMatrix(count, 0), "");
        } else if (action == "other window") {
            // The old window is gone, the new one opened afresh.
            QVERIFY(!w);
            auto* fresh = qobject_cast<TirVerif*>(m_main->openWindow("TirVerif"));
            QVERIFY(fresh);
            QCOMPARE(state(fresh), opened);
        } else {
            // The program ends as soon as the loop gives control back: the main window is
            // closed, and every working window with it, so the loop left before its end.
            QVERIFY(m_main->isHidden());
            QVERIFY(!w);
        }
    }

    void returnCloses()
    {
        openWithDraws();
        QPointer<TirVerif> w = open();
        QTest::mouseClick(w->Quitter, Qt::LeftButton);
        // Gives the closing one run of events to complete before the window is looked up.
        QTest::qWait(0);
        QVERIFY(!m_main->openWindow("TirVerif"));
    }
};

// Registers the class before main() starts. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file, not in a header.
TAVO_TEST(TestTirVerif)
#include "tst_tirverif.moc"
