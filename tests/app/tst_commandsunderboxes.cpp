// Commands of the main window chosen while a working window's message box, file dialog or modal
// window is open, as a screen reader presses them: the box closes, its window is not destroyed
// under it, and the command's window opens once the box has returned.
#include "app/MDITavo.h"
#include "app/Propos.h"
#include "history/ChargeMiseJour.h"
#include "history/TirModi.h"
#include "history/TirSup.h"
#include "statistics/TirVerif.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/history/drawwindows.h"
#include "tests/testmain.h"
#include "widgets/messages.h"
#include "widgets/nestedloops.h"

#include <QDialog>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace tavo;
using testing::DrawWindows;

namespace {

// Chooses a command as soon as a dialog shows. A dialog still open on a later look is answered,
// so that a command that leaves the box open fails the test instead of hanging it.
class CommandUnderDialog : public QObject {
public:
    // The timer starts at once and also fires inside the nested event loop of a modal dialog,
    // which is how the command can be chosen while the test's own call is still blocked in that
    // dialog.
    explicit CommandUnderDialog(QAction* command)
        : m_command(command)
    {
        connect(&m_timer, &QTimer::timeout, this, &CommandUnderDialog::look);
        m_timer.start(10);
    }

    QString seen; // the class of the dialog the command was chosen under
    // Set when a dialog is still visible on a look after the one that chose the command.
    bool leftOpen = false;

private:
    // The first visible dialog gets its class name recorded and the command triggered under it.
    // From then on, a visible dialog counts as left open and is answered.
    void look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            if (seen.isEmpty()) {
                // Recorded before the trigger, so a look that runs while the command is at work
                // takes the answering branch and does not choose the command twice. The name
                // includes the namespace, as in "tavo::Propos".
                seen = QString::fromLatin1(dialog->metaObject()->className());
                m_command->trigger();
            } else {
                leftOpen = true;
                // The About window closes through its Ok button alone.
                if (auto* ok = dialog->findChild<QPushButton*>("Ok");
                    ok && qobject_cast<Propos*>(dialog))
                    ok->click();
                else
                    dialog->reject();
            }
        }
    }

    QAction* m_command;
    QTimer m_timer;
};

// Names of the windows shown in the main window's area. Hidden subwindows and those without a
// widget are passed over, and sorting makes the result independent of the opening order.
QStringList openNames(MDITavo& main)
{
    QStringList names;
    for (QMdiSubWindow* sub : main.area()->subWindowList()) {
        if (!sub->isHidden() && sub->widget())
            names << sub->widget()->objectName();
    }
    names.sort();
    return names;
}

} // namespace

class TestCommandsUnderBoxes : public QObject {
    Q_OBJECT

private slots:
    // Fixes the locale for the whole run, whatever the machine's own settings are.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // "kind" selects the window and the action that raises the dialog, "dialog" is the class
    // expected, "command" the object name of the action chosen under it, and "opens" the sorted
    // names expected afterwards, joined by "|".
    void boxClosesAndTheCommandsWindowOpens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("opens");
        // False: the command leaves the box to the user, who answers it.
        QTest::addColumn<bool>("closesBox");
        QTest::newRow("import succeeded") << "import success"
                                          << "QMessageBox"
                                          << "M_GestionSaisie"
                                          << "TirSais" << true;
        QTest::newRow("import failed") << "import failure"
                                       << "QMessageBox"
                                       << "M_StatToutes"
                                       << "TirBase" << true;
        QTest::newRow("import's file dialog") << "import dialog"
                                              << "QFileDialog"
                                              << "M_GestionModif"
                                              << "TirModi" << true;
        QTest::newRow("deletion notice") << "deletion notice"
                                         << "QMessageBox"
                                         << "M_GestionModif"
                                         << "TirModi" << true;
        QTest::newRow("grouped-draws box") << "grouped-draws box"
                                           << "QMessageBox"
                                           << "M_StatGroupes"
                                           << "TirGrou" << true;
        QTest::newRow("About from a picker") << "about"
                                             << "tavo::Propos"
                                             << "M_GestionSupprimer"
                                             << "TirSup" << true;
        // The import command leaves the notice open, so the helper rejects it on a later look. The
        // import window then opens beside the deletion window, which stays.
        QTest::newRow("the import's command waits") << "deletion notice"
                                                    << "QMessageBox"
                                                    << "M_MiseJour"
                                                    << "ChargeMiseJour|TirSup" << false;
        // An empty "opens" marks the row where the main window itself closes.
        QTest::newRow("quit") << "grouped-draws box"
                              << "QMessageBox"
                              << "M_FichierQuitter"
                              << "" << true;
    }
    void boxClosesAndTheCommandsWindowOpens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, dialog);
        QFETCH(QString, command);
        QFETCH(QString, opens);
        QFETCH(bool, closesBox);
        DrawWindows windows({{QDate(2012, 3, 24), {48, 8, 18, 13, 11}, 8},
                             {QDate(2012, 3, 26), {36, 14, 49, 29, 13}, 6}});
        MDITavo& main = *windows.main;
        QTemporaryDir files;
        const QString resultsFile = files.filePath("Tavo.csv");
        {
            // The "import failure" file holds nothing but a header line; the other kinds get
            // generated results. The block closes the file before a window reads it.
            QFile file(resultsFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind == "import failure"
                           ? QByteArray("entete;\n")
                           : fixtures::resultsFileText(fixtures::generateResults(20, 5)));
        }

        // Becomes null when the window is destroyed, which is how the checks below tell a closed
        // window from a destroyed one.
        QPointer<QWidget> owner;
        std::function<void()> provoke;
        if (kind.startsWith("import")) {
            auto* loader = windows.open<ChargeMiseJour>("ChargeMiseJour");
            QVERIFY(loader);
            // With a provider the import gets its file name without asking. The "import dialog"
            // row leaves it out, so that the file dialog itself is the dialog under test.
            if (kind != "import dialog")
                loader->setFileNameProvider([resultsFile](QWidget*) { return resultsFile; });
            owner = loader;
            provoke = [loader] { QTest::mouseClick(loader->Cmd_Importation, Qt::LeftButton); };
        } else if (kind == "deletion notice") {
            auto* deletion = windows.open<TirSup>("TirSup");
            QVERIFY(deletion);
            testing::chooseEntry(deletion->Combo1, 0);
            testing::clickRow(deletion->Grille, 1);
            // The draw went meanwhile: the deletion says so in a notice.
            windows.db().execute("DELETE FROM Sorties");
            owner = deletion;
            provoke = [deletion] { QTest::mouseClick(deletion->MiseJour, Qt::LeftButton); };
        } else if (kind == "grouped-draws box") {
            auto* grouped = windows.open<TirVerif>("TirVerif");
            QVERIFY(grouped);
            owner = grouped;
            // The search is started on a freshly opened window with nothing chosen, and the row
            // expects a message box in answer.
            provoke = [grouped] { QTest::mouseClick(grouped->ChercheSorties, Qt::LeftButton); };
        } else {
            auto* correction = windows.open<TirModi>("TirModi");
            QVERIFY(correction);
            owner = correction;
            provoke = [correction] { testing::clickNumber(correction->Toolbar1, 50); };
        }
        // Read now, because the owner may be gone once the command has run.
        const QString ownerName = owner->objectName();

        // Has to exist before provoke(), which returns only after the dialog has closed.
        CommandUnderDialog trigger(main.findChild<QAction*>(command));
        provoke();
        // Gives postponed commands and deletions their turn, and lets the 10 ms timer look again
        // for a dialog left open.
        QTest::qWait(30);

        QCOMPARE(trigger.seen, dialog);
        QCOMPARE(trigger.leftOpen, !closesBox);
        // Once the dialog has returned, no nested loop may still be counted as running.
        QVERIFY(!main.nestedLoops().running());
        if (opens.isEmpty()) {
            QVERIFY(!main.isVisible());
            QVERIFY(!owner);
            QVERIFY(openNames(main).isEmpty());
        } else {
            QCOMPARE(openNames(main), opens.split('|'));
            // The owner survives only where its own name is among the windows expected: "TirSup"
            // in "ChargeMiseJour|TirSup" stays, while in the other rows it must have been
            // destroyed.
            QCOMPARE(bool(owner), opens.contains(ownerName));
        }
    }

    // A window whose load shows a box before the window is in the main window: a command chosen
    // meanwhile runs once the window is in place, and closes it.
    void commandDuringABoxOfAWindowsLoad()
    {
        QTemporaryDir folder;
        MDITavo main;
        QVERIFY(main.Load(folder.path()));
        main.showMaximized();
        main.registerWindow("TirSup", [](MDITavo&) {
            auto* window = new QWidget;
            window->setFixedSize(300, 200);
            // The box runs inside the builder, before the window is returned, so the command
            // arrives while the main window does not hold this window yet.
            MsgBox(window, "Les dates des tirages n'ont pas pu être lues.", QMessageBox::Critical);
            return window;
        });
        main.registerWindow("TirSais", [](MDITavo&) {
            auto* window = new QWidget;
            window->setFixedSize(300, 200);
            return window;
        });
        CommandUnderDialog trigger(main.M_GestionSaisie);
        main.M_GestionSupprimer->trigger();
        // Can be checked at once: the trigger above does not return before the box has closed.
        QCOMPARE(trigger.seen, "QMessageBox");
        QTest::qWait(30);
        QCOMPARE(openNames(main), QStringList{"TirSais"});
        // The first window's subwindow must be gone from the area, not merely hidden, which
        // openNames alone would not show.
        QCOMPARE(main.area()->subWindowList().size(), 1);
    }
};

TAVO_TEST(TestCommandsUnderBoxes)
#include "tst_commandsunderboxes.moc"
