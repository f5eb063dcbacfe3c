// The host lent to a working window's long operation: it stops the operation once the window
// has been closed while events ran.
#include "app/MDITavo.h"
#include "core/errors.h"
#include "tests/testmain.h"
#include "widgets/nestedloops.h"
#include "widgets/watchedhost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>

using namespace tavo;

namespace {
class CountingHost : public SilentHost {
public:
    int increments = 0;
    int closes = 0;
    void Increment() override { ++increments; }
    void closeProgress() override { ++closes; }
};
} // namespace

class TestWatchedHost : public QObject {
    Q_OBJECT

private slots:
    void stopsOnceTheWindowIsClosed()
    {
        CountingHost inner;
        QWidget window;
        window.show();
        WatchedHost host(inner, &window);
        host.Increment();
        host.TraiteEvenements();
        QCOMPARE(inner.increments, 1);

        // Closed by an event that runs while the operation lets events run.
        QTimer::singleShot(0, &window, &QWidget::close);
        QTest::qWait(5);
        QVERIFY_THROWS_EXCEPTION(Cancelled, host.TraiteEvenements());
        QVERIFY_THROWS_EXCEPTION(Cancelled, host.Increment());
        QCOMPARE(inner.increments, 2); // the step itself still went to the progress display
        host.closeProgress();
        QCOMPARE(inner.closes, 1);
    }

    void stopsOnceTheWindowIsDeleted()
    {
        CountingHost inner;
        auto* window = new QWidget;
        window->show();
        WatchedHost host(inner, window);
        delete window;
        QVERIFY_THROWS_EXCEPTION(Cancelled, host.TraiteEvenements());
    }

    // A command of the main window that asks the running loops to end stops the operation; one
    // that only waits for them lets it run to its end. Either runs once the host is gone.
    void stopsForACommandThatAsksIt_data()
    {
        QTest::addColumn<bool>("endLoops");
        QTest::newRow("a command that closes the window") << true;
        QTest::newRow("the import's command") << false;
    }
    void stopsForACommandThatAsksIt()
    {
        QFETCH(bool, endLoops);
        MDITavo main;
        auto* window = new QWidget;
        window->setFixedSize(200, 100);
        QMdiSubWindow* sub = main.area()->addSubWindow(window);
        main.show();
        sub->show();
        CountingHost inner;
        bool ran = false;
        {
            WatchedHost host(inner, window);
            host.Increment();
            main.nestedLoops().whenUnwound([&ran] { ran = true; }, endLoops);
            if (endLoops) {
                QVERIFY_THROWS_EXCEPTION(Cancelled, host.Increment());
                QVERIFY_THROWS_EXCEPTION(Cancelled, host.TraiteEvenements());
            } else {
                host.Increment();
                host.TraiteEvenements();
            }
            QVERIFY(!ran);
        }
        QTest::qWait(0);
        QVERIFY(ran);
    }
};

TAVO_TEST(TestWatchedHost)
#include "tst_watchedhost.moc"
