// The main window: the start-up paths, the progress window, the menus, the toolbar and the
// commands that open and close the working windows.
#include "app/Avance.h"
#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/textforms.h"
#include "database/draws.h"
#include "tests/dialogs.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/testmain.h"
#include "widgets/longloop.h"
#include "widgets/pointer.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tavo;
using fixtures::fileBytes;
using fixtures::stagingLine;
using testing::MessageCatcher;

namespace {

// Finds the labels by their object names, Panel1 to Panel3, and returns their texts in that order.
QStringList panelTexts(MDITavo& window)
{
    QStringList texts;
    for (int i = 1; i <= 3; ++i)
        texts << window.findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text();
    return texts;
}

// A working window that counts how often one was built.
class DummyWindow : public QWidget {
public:
    explicit DummyWindow(int serial)
        : serial(serial)
    {
        setFixedSize(300, 200);
    }
    // Given by the builder. With a fresh number per build, two windows opened under the same name
    // can be told apart.
    int serial;
};

// A working window that reads the shared state while it is destroyed, as a window that saves or
// releases something on closing does.
class ReaderWindow : public QWidget {
public:
    // The module is kept by reference and handed to the callback from the destructor, so the
    // shared state has to outlive the window.
    ReaderWindow(Module1& module, std::function<void(Module1&)> onDestroyed)
        : m_module(module)
        , m_onDestroyed(std::move(onDestroyed))
    {
        setFixedSize(300, 200);
    }
    ~ReaderWindow() override { m_onDestroyed(m_module); }

private:
    Module1& m_module;
    std::function<void(Module1&)> m_onDestroyed;
};

} // namespace

// Start-up through MDITavo::Load. Each test gets a folder of its own and prepares the database
// file there in an inner block, so that its own connection is closed before Load opens the same
// file. The main window is a local of the test and is gone before cleanup removes the folder.
class TestStartup : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // The file Load opens, or creates, in the folder it is given.
    QString dbPath() const { return m_dir->filePath("Tavo.Mdb"); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    void newInstallationOpensWithEmptyPanels()
    {
        MessageCatcher catcher;
        MDITavo window;
        QVERIFY(window.Load(m_dir->path()));
        QVERIFY(QFile::exists(dbPath()));
        // Load was given the folder without a closing slash and adds one. The next test passes the
        // slash already and expects it not to be doubled.
        QCOMPARE(window.module().CheminAppli, m_dir->path() + "/");
        QCOMPARE(window.module().NbTirages, qint16(0));
        QCOMPARE(panelTexts(window), (QStringList{"", "", ""}));
        // A plain start leaves nothing behind: no progress window, no working window, no wait
        // pointer and no message.
        QVERIFY(!window.progressWindow());
        QVERIFY(window.area()->subWindowList().isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(catcher.messages().isEmpty());
    }

    void storedDrawsFillThePanels()
    {
        {
            // Four rows in which one date occurs twice and the oldest draw is stored last. The
            // count must therefore come from the rows, 4 and not 3, and the panel's date from the
            // latest draw, 26 March 2012, not from the last row.
            Database db(dbPath());
            appendDraw(db, {QDate(2012, 3, 24), {48, 8, 18, 13, 11}, 8});
            appendDraw(db, {QDate(2012, 3, 26), {36, 14, 49, 29, 13}, 6});
            appendDraw(db, {QDate(2012, 3, 26), {1, 2, 3, 4, 5}, 1});
            appendDraw(db, {QDate(2008, 10, 6), {19, 33, 41, 24, 27}, 9});
        }
        MDITavo window;
        QVERIFY(window.Load(m_dir->path() + "/"));
        QCOMPARE(window.module().CheminAppli, m_dir->path() + "/");
        QCOMPARE(window.module().NbTirages, qint16(4));
        QCOMPARE(panelTexts(window),
                 (QStringList{"     Nombre de Tirages  :   4     ",
                              "     Dernière mise à jour  :  26 mars 2012     ",
                              "     " + longDate(QDate::currentDate()) + "     "}));
        // Seeded from the clock: no longer the sequence of an unseeded source.
        RandomSource unseeded;
        // The second pair is drawn only if the first values happen to be equal, so one chance
        // match does not fail the test.
        QVERIFY(window.module().Aleatoire.next() != unseeded.next() ||
                window.module().Aleatoire.next() != unseeded.next());
        QVERIFY(window.area()->subWindowList().isEmpty());
    }

    void emptyDrawTableIsRebuiltFromTheStagingTable()
    {
        {
            Database db(dbPath());
            // Only the staging table is filled. The draw table stays empty, and that is what makes
            // Load rebuild it.
            fixtures::stageLines(db,
                                 {stagingLine("20120326", {"36", "14", "49", "29", "13"}, "6"),
                                  stagingLine("20120324", {"48", "8", "18", "13", "11"}, "8"),
                                  stagingLine("20081006", {"19", "33", "41", "24", "27"}, "9")});
        }
        MDITavo window;
        // Watches the window while the rebuild lets events run.
        QStringList tasksSeen;
        // Written by the timer below and checked after Load has returned, as Load blocks the test
        // while it rebuilds.
        bool mainShownDuringRebuild = false;
        bool closeTried = false;
        QTimer watcher;
        // An interval of 0 fires each time events are processed, so the watcher gets a turn
        // whenever the rebuild lets events run.
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            // Null before the rebuild starts and after it ends, so looks outside it record
            // nothing.
            if (Avance* avance = window.progressWindow()) {
                const QString task = avance->Label1->text();
                // The watcher sees the same task many times. Keeping the first sight alone leaves
                // the tasks in the order in which they started.
                if (!tasksSeen.contains(task))
                    tasksSeen << task;
                mainShownDuringRebuild = window.isVisible();
                // The user closes the window while the rebuild runs: it stays open.
                if (!closeTried) {
                    // Set before the call, so the closing is tried just once even if close() lets
                    // the watcher run again.
                    closeTried = true;
                    window.close();
                }
            }
        });
        watcher.start();
        QVERIFY(window.Load(m_dir->path()));
        // Stopped before the checks, so that what it recorded no longer changes.
        watcher.stop();

        QCOMPARE(tasksSeen, (QStringList{"Preparation de la base de données",
                                         "Compilation des Tables des Sorties"}));
        QVERIFY(mainShownDuringRebuild);
        QVERIFY(closeTried);
        QVERIFY(window.isVisible());
        // The three draws are in the table by now, yet the count and the panels still show the
        // empty start: the test fixes that a rebuild does not refresh them.
        QCOMPARE(window.module().NbTirages, qint16(0));
        QCOMPARE(panelTexts(window), (QStringList{"", "", ""}));
        QCOMPARE(drawCount(*window.module().BaseDonnees), 3);
        // Five numbers hold a single group of five, so three different draws make three rows.
        QCOMPARE(window.module().BaseDonnees->rowCount("Groupe5"), 3);
        QVERIFY(!window.progressWindow());
        // The wait pointer and the menus disabled during the rebuild must be back to normal.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(window.M_FichierQuitter->isEnabled());
    }

    void failedRebuildAtStartUpIsReportedAndUndone()
    {
        {
            Database db(dbPath());
            // The second line is dated 31 February, which does not exist, so the rebuild fails
            // after a valid first line.
            fixtures::stageLines(db, {stagingLine("20120326", {"36", "14", "49", "29", "13"}, "6"),
                                      stagingLine("20120231", {"48", "8", "18", "13", "11"}, "8")});
        }
        MessageCatcher catcher;
        MDITavo window;
        // Load still succeeds: a failed rebuild is reported, but the program goes on with an empty
        // draw table.
        QVERIFY(window.Load(m_dir->path()));
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QCOMPARE(catcher.messages()[0].title, QString());
        // The message has to quote the date that could not be used.
        QVERIFY2(catcher.messages()[0].text.contains("20120231"),
                 qPrintable(catcher.messages()[0].text));
        // The valid first line must be undone together with the bad one, both its draw and its
        // pairs.
        QCOMPARE(drawCount(*window.module().BaseDonnees), 0);
        QCOMPARE(window.module().BaseDonnees->rowCount("Groupe2"), 0);
        QVERIFY(!window.progressWindow());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(window.M_FichierQuitter->isEnabled());
        QVERIFY(window.M_FichierPropos->isEnabled());
    }

    void fileThatIsNotATavoDatabaseEndsTheProgram()
    {
        {
            QFile file(dbPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Ceci n'est pas une base de données.\n");
        }
        // Taken before Load, to prove that a foreign file is refused without one byte of it being
        // changed.
        const QByteArray before = fileBytes(dbPath());
        MessageCatcher catcher;
        MDITavo window;
        // Here Load answers false, unlike after a failed rebuild, where the program can go on.
        QVERIFY(!window.Load(m_dir->path()));
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QVERIFY(catcher.messages()[0].text.contains("n'est pas une base de données Tavo"));
        // The message's lines are shown as lines, without the carriage return.
        QVERIFY(!catcher.messages()[0].text.contains('\r'));
        QCOMPARE(fileBytes(dbPath()), before);
    }

    void fileHeldByAnotherProgramIsReportedAsSuch()
    {
        {
            Database db(dbPath());
            appendDraw(db, {QDate(2012, 3, 26), {36, 14, 49, 29, 13}, 6});
        }
        const QByteArray before = fileBytes(dbPath());
        {
            // Another program holds the file in a transaction of its own.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-program");
            // A connection with a name of its own, so it stays separate from the one the program
            // opens on the same file.
            other.setDatabaseName(dbPath());
            QVERIFY(other.open());
            // An exclusive transaction locks the whole file, so the program's connection cannot
            // work on it until the ROLLBACK below.
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
            MessageCatcher catcher;
            MDITavo window;
            QVERIFY(!window.Load(m_dir->path()));
            QCOMPARE(catcher.messages().size(), 1);
            const QString text = catcher.messages()[0].text;
            QVERIFY2(text.contains("est utilisée par un autre programme : réessayez quand il sera "
                                   "fermé."),
                     qPrintable(text));
            // A locked file must not be mistaken for a foreign one, which has a message of its
            // own.
            QVERIFY2(!text.contains("n'est pas une base de données Tavo"), qPrintable(text));
            QSqlQuery(other).exec("ROLLBACK");
            other.close();
        }
        // Called after the block, when the QSqlDatabase and its queries are gone: Qt warns when a
        // connection still in use is removed.
        QSqlDatabase::removeDatabase("other-program");
        QCOMPARE(fileBytes(dbPath()), before);
    }

    void moreDrawsThanTheCountCanHold()
    {
        {
            Database db(dbPath());
            // One transaction around all the inserts, as a commit for each row would be very slow.
            Transaction transaction(db);
            QSqlQuery insert =
                db.prepare("INSERT INTO Sorties VALUES ('2020-01-01', 1, 2, 3, 4, 5, 6)");
            // From 0 to 32767 inclusive makes 32768 rows, one more than a qint16 can hold.
            for (int i = 0; i <= 32767; ++i)
                db.run(insert);
            transaction.commit();
        }
        MessageCatcher catcher;
        MDITavo window;
        // Load still succeeds, with one message naming the real number of draws. The count stays 0
        // and the panels stay empty, with no wrapped negative number shown.
        QVERIFY(window.Load(m_dir->path()));
        QCOMPARE(catcher.messages().size(), 1);
        QVERIFY(catcher.messages()[0].text.contains("32768"));
        QCOMPARE(window.module().NbTirages, qint16(0));
        QCOMPARE(panelTexts(window), (QStringList{"", "", ""}));
    }
};

// The progress window as a task drives it: Depart shows it with a text and a maximum, Increment
// advances it by one, and closeProgress removes it. The wait pointer is put back by a separate
// call to defaultPointer.
class TestAvance : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and fails it if a wait pointer is left set.
    void cleanup() { QVERIFY(!QGuiApplication::overrideCursor()); }

    void barStopsOneStepShortOfItsEnd_data()
    {
        QTest::addColumn<int>("items");
        QTest::newRow("one item") << 1;
        QTest::newRow("several items") << 7;
    }
    void barStopsOneStepShortOfItsEnd()
    {
        QFETCH(int, items);
        MDITavo window;
        window.show();
        // The maximum is one more than the number of items: 7 items give 8, and after 7 steps the
        // bar stands at 7.
        window.Depart("Lecture de la base de données", qint16(items + 1), 1);
        Avance* avance = window.progressWindow();
        QVERIFY(avance);
        QCOMPARE(avance->Label1->text(), "Lecture de la base de données");
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        for (int i = 0; i < items; ++i)
            window.Increment();
        QCOMPARE(avance->Gauge1->value(), items);
        QCOMPARE(avance->Gauge1->maximum(), items + 1);
        window.closeProgress();
        window.defaultPointer();
        QVERIFY(!window.progressWindow());
    }

    void incrementPastTheMaximumStillRunsEvents()
    {
        MDITavo window;
        window.show();
        window.Depart("Tâche", 2, 1);
        Avance* avance = window.progressWindow();
        // Two steps fill the bar to its maximum of 2, so the later one has no room left.
        window.Increment();
        window.Increment();
        QCOMPARE(avance->Gauge1->value(), 2);
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        // The timer is due after this pause, but the test runs no event loop itself. Only
        // Increment can set the flag, by processing events.
        QThread::msleep(20);
        window.Increment();
        // The value stays at the maximum although a third step was made.
        QCOMPARE(avance->Gauge1->value(), 2);
        QVERIFY(ran);
        window.closeProgress();
        window.defaultPointer();
    }

    void placementAndRestart()
    {
        MDITavo window;
        window.showMaximized();
        window.Depart("Première", 10, 1);
        QPointer<Avance> avance = window.progressWindow();
        QWidget* frame = avance->parentWidget();
        const QSize screen = window.screen()->size();
        QCOMPARE(avance->size(), QSize(552, 42));
        // Centred across the screen, with the frame's bottom edge at half its height. On a 1920 by
        // 1080 screen a frame of 560 by 70 would stand at x = 680 and y = 470.
        QCOMPARE(frame->pos(), QPoint((screen.width() - frame->width()) / 2,
                                      screen.height() / 2 - frame->height()));
        window.Increment();
        // Moved away from its first place, so a second placement by Depart would show.
        frame->move(10, 10);
        // A second start before a close keeps the window where it is and restarts the bar.
        window.Depart("Seconde", 5, 1);
        QCOMPARE(window.progressWindow(), avance.data());
        QCOMPARE(frame->pos(), QPoint(10, 10));
        QCOMPARE(avance->Gauge1->value(), 0);
        QCOMPARE(avance->Gauge1->maximum(), 5);
        QCOMPARE(avance->Label1->text(), "Seconde");
        // After a close the next start builds the window anew.
        window.closeProgress();
        window.Depart("Troisième", 5, 1);
        // Holds whether the old window is already destroyed, when the pointer is null and the new
        // window is not, or still waits for its deletion, when the two addresses differ.
        QVERIFY(window.progressWindow() != avance.data());
        window.closeProgress();
        window.defaultPointer();
    }
};

// The menu and toolbar commands on a loaded main window. Most tests call registerAll first, which
// puts dummy windows behind the commands; a command without a registered window stays disabled.
// What is open is then read by name through openNames, and a rebuilt window is recognised by its
// serial.
class TestCommands : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MDITavo> m_window;
    // Goes up with each dummy window built, so that no two of them in one test share a serial.
    int m_built = 0;
    // The value of ListerDates at the moment each window was built, by window name.
    QMap<QString, qint16> m_listerDatesAtLoad;

    void registerAll()
    {
        for (const QString& name : MDITavo::workingWindows()) {
            // The builder runs later, when a command opens the window. It therefore keeps its own
            // copy of the name, and the ListerDates it records is the one set by then.
            m_window->registerWindow(name, [this, name](MDITavo& main) {
                m_listerDatesAtLoad[name] = main.module().ListerDates;
                return new DummyWindow(++m_built);
            });
        }
    }
    // Sorted, so the expected lists are written in alphabetical order whatever the order of
    // opening.
    QStringList openNames() const
    {
        QStringList names;
        for (QMdiSubWindow* sub : m_window->area()->subWindowList()) {
            if (!sub->isHidden() && sub->widget())
                names << sub->widget()->objectName();
        }
        names.sort();
        return names;
    }
    int serial(const QString& name) const
    {
        // The cast holds only for windows built by registerAll, and the window must be open, as
        // the result is used unchecked.
        return static_cast<DummyWindow*>(m_window->openWindow(name))->serial;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<MDITavo>();
        QVERIFY(m_window->Load(m_dir->path()));
        m_window->showMaximized();
        m_built = 0;
        m_listerDatesAtLoad.clear();
    }
    void cleanup()
    {
        // The main window goes first, since its database file lies in the folder removed next.
        m_window.reset();
        m_dir.reset();
    }

    void menuTree()
    {
        const QList<QAction*> titles = m_window->menuBar()->actions();
        QStringList bar;
        for (QAction* title : titles)
            bar << title->text();
        QCOMPARE(bar, (QStringList{"&Fichier", "&Gestion des Tirages", "&Statistiques",
                                   "&Sélection de Numéros", "&Mise à jour de la Base de Données"}));
        // The last title is a command itself and opens no menu.
        QCOMPARE(titles.last(), m_window->M_MiseJour);
        QVERIFY(!titles.last()->menu());

        // Each entry reads as the action's object name, a blank and its text; "-" stands for a
        // separator. The comparison thus covers names, texts and order together.
        const QMap<QString, QStringList> items = {
            {"M_Fichier",
             {"M_FichierPropos A Propos...", "M_FichierImprimante &Configuration Imprimante...",
              "-", "M_FichierQuitter &Quitter"}},
            {"M_Gestion",
             {"M_GestionSaisie &Saisir", "M_GestionModif &Modifier",
              "M_GestionSupprimer &Supprimer"}},
            {"M_Stat",
             {"M_StatVerif &Sorties groupées de Numéros",
              "M_StatGroupes Verifier un &Groupe de Numéros", "M_NumAfines Numéros Affines", "-",
              "M_StatToutes &Visualiser la Base", "-", "M_StatMesNumeros &Mes Tirages Préférés"}},
            {"M_Aleatoire",
             {"M_AleatoireBase &Suivant la Base de Données",
              "M_AleatoireGeneres &Générés par l'ordinateur"}},
        };
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            auto* menu = m_window->menuBar()->findChild<QMenu*>(it.key());
            QVERIFY2(menu, qPrintable(it.key()));
            QStringList shown;
            for (QAction* action : menu->actions()) {
                shown << (action->isSeparator() ? QString("-")
                                                : action->objectName() + " " + action->text());
                // Holds for separators as well as commands.
                QVERIFY(action->shortcut().isEmpty());
            }
            QCOMPARE(shown, it.value());
        }
    }

    void toolbarButtons()
    {
        const QList<QAction*> buttons = m_window->Toolbar2->actions();
        // The 17 entries include the separators, written as null actions in the table below. The
        // size is checked first because the loop indexes both lists up to 17.
        QCOMPARE(buttons.size(), 17);
        const QList<QPair<QAction*, QString>> expected = {
            {m_window->M_GestionSaisie, "Saisir un nouveau tirage"},
            {m_window->M_GestionModif, "Modifier un tirage"},
            {m_window->M_GestionSupprimer, "Supprimer un tirage"},
            {nullptr, {}},
            {m_window->M_StatVerif, "Sorties groupées de numèros"},
            {m_window->M_StatGroupes, "Verifier un groupe de numèros"},
            {m_window->M_NumAfines, "Numéros Affines"},
            {m_window->M_StatToutes, "Visualisation de la Base"},
            {nullptr, {}},
            {m_window->M_AleatoireBase, "Numéros Générés  à partir de la Base de Données"},
            {m_window->M_AleatoireGeneres, "Numéros aléatoires générés par l'ordinateur"},
            {nullptr, {}},
            {m_window->M_StatMesNumeros, "Mes Tirages Préférés "},
            {nullptr, {}},
            {m_window->M_FichierPropos, "A Propos de Tavo"},
            {nullptr, {}},
            {m_window->M_FichierQuitter, "Quitter le programme Tavo"},
        };
        for (int i = 0; i < 17; ++i) {
            // Counted from 1 in the failure text, while the lists are indexed from 0.
            const QString button = QStringLiteral("button %1").arg(i + 1);
            if (!expected[i].first) {
                QVERIFY2(buttons[i]->isSeparator(), qPrintable(button));
                continue;
            }
            // The button runs the command of its menu item.
            QVERIFY2(buttons[i] == expected[i].first, qPrintable(button));
            QCOMPARE(buttons[i]->toolTip(), expected[i].second);
            QVERIFY2(!buttons[i]->icon().isNull(), qPrintable(button));
            auto* tool =
                qobject_cast<QToolButton*>(m_window->Toolbar2->widgetForAction(buttons[i]));
            QVERIFY(tool);
            // Checked on the button as well as on the action, since the button's tip is the one
            // the user sees.
            QCOMPARE(tool->toolTip(), expected[i].second);
        }
    }

    void commandsOfUnbuiltWindowsAreDisabled()
    {
        // init() loads the main window without registering a window, so the commands that need one
        // start disabled, while About, the printer set-up and Quit need none.
        QVERIFY(!m_window->M_GestionSaisie->isEnabled());
        QVERIFY(!m_window->M_MiseJour->isEnabled());
        QVERIFY(m_window->M_FichierPropos->isEnabled());
        QVERIFY(m_window->M_FichierImprimante->isEnabled());
        QVERIFY(m_window->M_FichierQuitter->isEnabled());
        m_window->registerWindow("TirSais", [](MDITavo&) { return new DummyWindow(0); });
        QVERIFY(m_window->M_GestionSaisie->isEnabled());
        // Registering one window enables its own command and leaves the others as they were.
        QVERIFY(!m_window->M_GestionModif->isEnabled());
    }

    // One row per command, except the import, which does not close the other windows and has a
    // test of its own.
    void eachCommandOpensItsWindowAlone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("Saisir") << "M_GestionSaisie"
                                << "TirSais";
        QTest::newRow("Modifier") << "M_GestionModif"
                                  << "TirModi";
        QTest::newRow("Supprimer") << "M_GestionSupprimer"
                                   << "TirSup";
        QTest::newRow("Sorties groupées") << "M_StatVerif"
                                          << "TirVerif";
        QTest::newRow("Groupe") << "M_StatGroupes"
                                << "TirGrou";
        QTest::newRow("Affines") << "M_NumAfines"
                                 << "NumerosAffines";
        QTest::newRow("Visualiser") << "M_StatToutes"
                                    << "TirBase";
        QTest::newRow("Préférés") << "M_StatMesNumeros"
                                  << "NumPref";
        QTest::newRow("Suivant la base") << "M_AleatoireBase"
                                         << "AleaBase";
        QTest::newRow("Générés") << "M_AleatoireGeneres"
                                 << "AleaOrdi";
    }
    void eachCommandOpensItsWindowAlone()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        registerAll();
        auto* action = m_window->findChild<QAction*>(command);
        QVERIFY(action);
        // Another working window and the import window are open first: both close.
        const QString other = window == "TirBase" ? "TirSup" : "TirBase";
        m_window->findChild<QAction*>(other == "TirBase" ? "M_StatToutes" : "M_GestionSupprimer")
            ->trigger();
        m_window->M_MiseJour->trigger();
        QCOMPARE(openNames(), (QStringList{"ChargeMiseJour", other}));
        action->trigger();
        QCOMPARE(openNames(), QStringList{window});
        const int first = serial(window);
        // Chosen again, it closes and opens afresh.
        action->trigger();
        // Lets deferred deletions run, so that the closed window has left the area before it is
        // counted.
        QTest::qWait(0);
        QCOMPARE(openNames(), QStringList{window});
        // Same name but another serial: the window was built anew, not just shown again.
        QVERIFY(serial(window) != first);
        QCOMPARE(m_window->area()->subWindowList().size(), 1);
    }

    void importWindowOpensBesideTheOthers()
    {
        registerAll();
        m_window->M_StatToutes->trigger();
        m_window->M_MiseJour->trigger();
        QCOMPARE(openNames(), (QStringList{"ChargeMiseJour", "TirBase"}));
        const int import = serial("ChargeMiseJour");
        // Activates the other window first, so that the import window can only be active again
        // through the command.
        m_window->area()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(m_window->openWindow("TirBase")->parentWidget()));
        m_window->M_MiseJour->trigger();
        // An unchanged serial shows that the open import window was brought forward and not
        // rebuilt.
        QCOMPARE(serial("ChargeMiseJour"), import);
        QCOMPARE(m_window->area()->activeSubWindow()->widget()->objectName(), "ChargeMiseJour");
        QCOMPARE(openNames(), (QStringList{"ChargeMiseJour", "TirBase"}));
    }

    void FermeFenetresClosesOnlyWorkingWindows()
    {
        registerAll();
        m_window->M_StatVerif->trigger();
        m_window->M_MiseJour->trigger();
        // The progress window lives in the same area under the name "Avance" and must be spared by
        // FermeFenetres, which does close the import window.
        m_window->Depart("Tâche", 3, 1);
        QPointer<Avance> avance = m_window->progressWindow();
        m_window->FermeFenetres();
        QTest::qWait(0);
        QCOMPARE(openNames(), QStringList{"Avance"});
        QVERIFY(avance);
        // With nothing open it does nothing.
        m_window->FermeFenetres();
        m_window->closeProgress();
        m_window->defaultPointer();
    }

    void groupSearchLoadsWithListerDatesSet()
    {
        registerAll();
        m_window->M_StatGroupes->trigger();
        // The builder already saw 1, so the command sets the flag before it builds the window.
        QCOMPARE(m_listerDatesAtLoad.value("TirGrou"), qint16(1));
        // The window clears it when its own return button closes it; opened again while open,
        // it loads with the flag set once more.
        m_window->module().ListerDates = 0;
        m_window->M_StatGroupes->trigger();
        QCOMPARE(m_listerDatesAtLoad.value("TirGrou"), qint16(1));
        m_window->module().ListerDates = 0;
        // Another command must not set the flag, which was cleared just above.
        m_window->M_StatToutes->trigger();
        QCOMPARE(m_window->module().ListerDates, qint16(0));
    }

    void workingWindowIsCentred()
    {
        registerAll();
        m_window->M_StatToutes->trigger();
        QWidget* frame = m_window->openWindow("TirBase")->parentWidget();
        const QSize screen = m_window->screen()->size();
        const int toolbar = m_window->Toolbar2->height();
        QCOMPARE(toolbar, 40);
        // Four toolbar heights are taken off the screen's height before the frame is centred. With
        // a height of 1000, a toolbar of 40 and a frame of 240, y is (1000 - 160 - 240) / 2 = 300.
        // Halves are cut off: a frame 555 wide on 1920 gives 682.5, hence x = 682.
        QCOMPARE(
            frame->pos(),
            QPoint(int((screen.width() - frame->frameGeometry().width()) / 2.0),
                   int((screen.height() - 4.0 * toolbar - frame->frameGeometry().height()) / 2)));
    }

    void longLoopSurvivesItsWindowBeingClosed()
    {
        registerAll();
        m_window->M_StatToutes->trigger();
        QWidget* window = m_window->openWindow("TirBase");
        QPointer<QWidget> watched = window;
        // Another command is chosen while the loop lets events run.
        QTimer::singleShot(30, m_window->M_GestionSaisie, &QAction::trigger);
        int steps = 0;
        bool stopped = false;
        {
            // The loop of a handler: the command waits until it has unwound.
            LoopWatch watch(window);
            QElapsedTimer elapsed;
            elapsed.start();
            // The limit of five seconds makes a missing stop fail the test instead of hanging it.
            while (elapsed.elapsed() < 5000) {
                ++steps;
                // Answers false once the loop has to stop, here because another command was
                // chosen.
                if (!watch.TraiteEvenements()) {
                    stopped = true;
                    break;
                }
            }
            // Still inside the watch: the window has to exist and be the only one open, although
            // the command has been chosen.
            QVERIFY(watched);
            QCOMPARE(openNames(), QStringList{"TirBase"});
        }
        QVERIFY(stopped);
        // More than one step shows that the loop went on normally before the command came.
        QVERIFY(steps > 1);
        // The watch is gone, so the waiting command now runs, closes and destroys the old window
        // and opens its own.
        QTest::qWait(0);
        QVERIFY(!watched);
        QCOMPARE(openNames(), QStringList{"TirSais"});
    }

    void aboutFromItsButtonReturnsAfterOk()
    {
        QStringList events;
        // The click below blocks until the About window closes, so its Ok button has to be pressed
        // from a timer that fires in that window's event loop.
        QTimer::singleShot(50, [&events, this] {
            events << (m_window->isHidden() ? "main hidden" : "main shown");
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* about = qobject_cast<Propos*>(widget)) {
                    events << "ok";
                    about->findChild<QPushButton*>("Ok")->click();
                }
            }
        });
        // Index 14 is the fifteenth toolbar entry, separators included: the About command.
        auto* button = qobject_cast<QToolButton*>(
            m_window->Toolbar2->widgetForAction(m_window->Toolbar2->actions()[14]));
        QTest::mouseClick(button, Qt::LeftButton);
        events << "returned";
        // The order is the proof: the main window is hidden while About shows, and the click
        // returns only after Ok.
        QCOMPARE(events, (QStringList{"main hidden", "ok", "returned"}));
        QVERIFY(m_window->isVisible());
    }

    void printerSetUpWorksOnTheSharedPrinter()
    {
        const QString before = m_window->printer().printerName();
        bool shown = false;
        // The print dialog blocks the trigger below, so it is inspected and cancelled from this
        // timer.
        QTimer::singleShot(50, [&shown, this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QPrintDialog*>(widget);
                    dialog && dialog->isVisible()) {
                    // Compares addresses: the dialog must work on the main window's own printer
                    // and not on a copy, or a choice made there would be lost.
                    shown = dialog->printer() == &m_window->printer();
                    dialog->reject();
                }
            }
        });
        m_window->M_FichierImprimante->trigger();
        QVERIFY(shown);
        // Cancelled: nothing changes.
        QCOMPARE(m_window->printer().printerName(), before);
    }

    void quitClosesTheMainWindow()
    {
        registerAll();
        m_window->M_StatToutes->trigger();
        m_window->M_MiseJour->trigger();
        // Watches stand in for running loops: each one can still tell whether its window is open
        // after the main window has closed.
        const LoopWatch working(m_window->openWindow("TirBase"));
        const LoopWatch import(m_window->openWindow("ChargeMiseJour"));
        m_window->M_FichierQuitter->trigger();
        QVERIFY(!m_window->isVisible());
        // The child windows close with it, so that a loop that lets events run stops.
        QVERIFY(!working.windowOpen());
        QVERIFY(!import.windowOpen());
    }

    void windowsAreDestroyedBeforeTheSharedState()
    {
        // These variables are written from the windows' destructors during the reset below, so
        // they are declared in the test and outlive the main window. The count of draws starts at
        // -1, which tells "not read" from a true 0.
        int destroyed = 0;
        bool databaseOpen = false;
        QString folder;
        qint64 draws = -1;
        const auto reader = [&](Module1& module) {
            ++destroyed;
            // Tested before use, so that a database closed too early shows as a failed check and
            // not as a crash.
            databaseOpen = module.BaseDonnees != nullptr;
            if (databaseOpen) {
                folder = module.CheminAppli;
                draws = drawCount(*module.BaseDonnees);
            }
        };
        for (const QString& name : {QStringLiteral("TirBase"), QStringLiteral("ChargeMiseJour")}) {
            m_window->registerWindow(
                name, [&reader](MDITavo& main) { return new ReaderWindow(main.module(), reader); });
        }
        m_window->M_StatToutes->trigger();
        m_window->M_MiseJour->trigger();
        // A progress window is open as well, so the destruction of the main window is tried with
        // all three kinds of child present.
        m_window->Depart("Tâche", 3, 1);
        QPointer<Avance> avance = m_window->progressWindow();
        // Destroys the main window with its children still open, which runs the reader once for
        // each of the two registered windows.
        m_window.reset();
        QCOMPARE(destroyed, 2);
        QVERIFY(databaseOpen);
        QCOMPARE(folder, m_dir->path() + "/");
        QCOMPARE(draws, 0);
        QVERIFY(!avance);
        // The free function is used because the main window is gone, while the wait pointer set by
        // Depart belongs to the application and would last into the next test.
        tavo::defaultPointer();
    }
};

TAVO_TEST(TestStartup)
TAVO_TEST(TestAvance)
TAVO_TEST(TestCommands)
#include "tst_mditavo.moc"
