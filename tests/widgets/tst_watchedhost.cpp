// The host lent to a working window's long operation: it stops the operation once the window
// has been closed while events ran.
#include "core/errors.h"
#include "tests/testmain.h"
#include "widgets/watchedhost.h"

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
};

TAVO_TEST(TestWatchedHost)
#include "tst_watchedhost.moc"
