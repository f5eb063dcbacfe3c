// The watch a long loop keeps on its working window: it reports the window closed or deleted, and
// the end of the program, whatever the events that ran during the loop did.
#include "app/MDITavo.h"
#include "core/errors.h"
#include "tests/dialogs.h"
#include "tests/testmain.h"
#include "widgets/longloop.h"
#include "widgets/messages.h"
#include "widgets/nestedloops.h"
#include "widgets/watchedhost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tavo;
using testing::MessageCatcher;

namespace {

// The main window with one working window in it, as a command opens it.
struct Frame {
    std::unique_ptr<MDITavo> main = std::make_unique<MDITavo>();
    QPointer<QWidget> window = new QWidget;
    QPointer<QMdiSubWindow> sub;

    explicit Frame(bool shown)
    {
        window->setFixedSize(200, 100);
        sub = main->area()->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        if (shown)
            main->show();
        sub->show();
    }
};

} // namespace

class TestLongLoop : public QObject {
    Q_OBJECT

private slots:
    void reportsWhatTheEventsDid_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("ending");
        QTest::newRow("nothing") << "nothing" << true << false;
        QTest::newRow("window closed") << "close window" << false << false;
        QTest::newRow("window deleted") << "delete window" << false << false;
        QTest::newRow("quit command") << "quit" << false << true;
        QTest::newRow("main window hidden") << "hide main" << false << true;
        QTest::newRow("main window deleted") << "delete main" << false << true;
    }
    void reportsWhatTheEventsDid()
    {
        QFETCH(QString, action);
        QFETCH(bool, open);
        QFETCH(bool, ending);
        Frame frame(true);
        LoopWatch watch(frame.window);
        QVERIFY(watch.TraiteEvenements());

        // The action runs among the pending events of the loop's next step.
        QTimer::singleShot(0, [&] {
            if (action == "close window")
                frame.sub->close();
            else if (action == "delete window")
                delete frame.sub;
            else if (action == "quit")
                frame.main->M_FichierQuitter->trigger();
            else if (action == "hide main")
                frame.main->hide();
            else if (action == "delete main")
                frame.main.reset();
        });
        QTest::qWait(10);
        QCOMPARE(watch.TraiteEvenements(), open);
        QCOMPARE(watch.windowOpen(), open);
        QCOMPARE(watch.programEnding(), ending);
    }

    void aMainWindowNotYetShownEndsNothing()
    {
        // A loop that runs before the start-up shows the main window goes on; once shown and
        // then closed, the program ends.
        Frame frame(false);
        LoopWatch early(frame.window);
        QVERIFY(early.TraiteEvenements());
        QVERIFY(!early.programEnding());
        frame.main->show();
        LoopWatch later(frame.window);
        frame.main->close();
        QVERIFY(!later.windowOpen());
        QVERIFY(later.programEnding());
    }

    void aLoopStopsOnQuitBeforeItsEnd()
    {
        // A long loop lets events run at every step; the quit comes from the menu meanwhile.
        Frame frame(true);
        QTimer::singleShot(20, frame.main->M_FichierQuitter, &QAction::trigger);
        LoopWatch watch(frame.window);
        int steps = 0;
        const int planned = 50'000'000;
        while (steps < planned && watch.TraiteEvenements())
            ++steps;
        QVERIFY(steps < planned);
        QVERIFY(watch.programEnding());
        QVERIFY(frame.window); // the working window is still there, only the loop stopped
    }

    void hostStopsItsOperationOnQuit()
    {
        Frame frame(true);
        SilentHost inner;
        WatchedHost host(inner, frame.window);
        host.TraiteEvenements();
        frame.main->M_FichierQuitter->trigger();
        QVERIFY_THROWS_EXCEPTION(Cancelled, host.TraiteEvenements());
        QVERIFY_THROWS_EXCEPTION(Cancelled, host.Increment());
    }

    // A command chosen while a loop runs waits until the loop has unwound and control is back in
    // the event loop; asked to, the loop ends meanwhile, and no box opens until the command ran.
    void commandsWaitForTheLoopToUnwind_data()
    {
        QTest::addColumn<bool>("endLoops");
        QTest::newRow("the loop is asked to end") << true;
        QTest::newRow("the loop is left to finish") << false;
    }
    void commandsWaitForTheLoopToUnwind()
    {
        QFETCH(bool, endLoops);
        Frame frame(true);
        NestedLoops& loops = frame.main->nestedLoops();
        QStringList ran;
        MessageCatcher catcher;
        {
            LoopWatch watch(frame.window);
            QVERIFY(loops.running());
            {
                // A loop inside the loop: the commands wait for the outer one too.
                const NestedLoop inner(frame.window);
                loops.whenUnwound([&ran] { ran << "first"; }, endLoops);
                loops.whenUnwound([&ran] { ran << "second"; }, false);
                QCOMPARE(inner.endRequested(), endLoops);
            }
            QCOMPARE(watch.TraiteEvenements(), !endLoops);
            QCOMPARE(watch.windowOpen(), !endLoops);
            QVERIFY(frame.window);
            QVERIFY(ran.isEmpty());
            if (endLoops) {
                // The window's handler goes on: a box it would show now does not open.
                MsgBox(frame.window, "Pas de réussite dans ce tirage", QMessageBox::Information);
                QVERIFY(catcher.messages().isEmpty());
            }
        }
        QVERIFY(!loops.running());
        QVERIFY(ran.isEmpty());
        QTest::qWait(0);
        QCOMPARE(ran, (QStringList{"first", "second"}));
        QVERIFY(!loops.ending());
        // With nothing running, a command runs at once, and boxes show again.
        loops.whenUnwound([&ran] { ran << "at once"; }, true);
        QCOMPARE(ran.size(), 3);
        MsgBox(frame.window, "Pas de réussite dans ce tirage", QMessageBox::Information);
        QCOMPARE(catcher.messages().size(), 1);
    }
};

TAVO_TEST(TestLongLoop)
#include "tst_longloop.moc"
