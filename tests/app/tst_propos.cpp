// The About window: what it shows at load, its animation, its links, and how it hides the main
// window until Ok.
#include "app/Propos.h"
#include "tests/dialogs.h"
#include "tests/testmain.h"
#include "tests/urlrecorder.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace tavo;
using testing::UrlRecorder;

namespace {

// Returns the first visible Propos among the application's top-level widgets, or null when there
// is none. Hidden instances are passed over, so a null result also serves as proof that the window
// has gone.
Propos* openAbout()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* propos = qobject_cast<Propos*>(widget);
        if (propos && propos->isVisible())
            return propos;
    }
    return nullptr;
}

// QVERIFY leaves only this helper when the button is missing. The calling test runs on, and its
// own visibility checks then fail because the window is still open.
void clickOk(Propos* propos)
{
    auto* ok = propos->findChild<QPushButton*>("Ok");
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

class TestPropos : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. hide() is used because
    // close() would not do for a Propos: it refuses to close, as escapeAndWindowCloseDoNotCloseIt
    // checks.
    void cleanup()
    {
        // A failed check must not leave a window open for the next test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->hide();
    }

    // Propos is never shown here, so the checks cover what its constructor alone does, including
    // hiding the main window.
    void loadShowsTitleVersionAndHidesMainWindow()
    {
        QMainWindow main;
        main.show();
        Propos propos(&main);

        QVERIFY(!main.isVisible());
        // The main window is passed in but does not become the Qt parent, so destroying it would
        // not delete the About window.
        QCOMPARE(propos.parentWidget(), nullptr);
        QCOMPARE(propos.windowTitle(), QStringLiteral("A Propos"));
        QCOMPARE(propos.size(), QSize(525, 299));
        auto* version = propos.findChild<QLabel*>("Label2");
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral(" Versión   2.0.0"));
    }

    // The first round skips a cell: the strip starts at 0, goes straight to 2, runs on to 5 and
    // wraps to 0. Cell 1 therefore first appears on the sixth tick.
    void stripRunsThroughCellsZeroToFive()
    {
        Propos propos(nullptr);
        auto* timer = propos.findChild<QTimer*>("Timer1");
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 50);
        // With the timer stopped, the direct calls to Timer1_Timer() below are the only steps, so
        // the sequence does not depend on elapsed time.
        timer->stop();
        auto* picture = propos.findChild<QLabel*>("Picture1");
        QVERIFY(picture);

        // Both lists start with the state before any tick, so seven ticks give eight entries, and
        // images[i] belongs to cells[i].
        QList<int> cells{propos.shownCell()};
        QList<QImage> images{picture->pixmap().toImage()};
        for (int tick = 0; tick < 7; ++tick) {
            propos.Timer1_Timer();
            cells.append(propos.shownCell());
            images.append(picture->pixmap().toImage());
        }

        QCOMPARE(cells, (QList<int>{0, 2, 3, 4, 5, 0, 1, 2}));
        // The picture follows the cell: the same cell shows the same image, another cell another.
        for (int i = 0; i < cells.size(); ++i)
            for (int j = i + 1; j < cells.size(); ++j)
                QCOMPARE(images[i] == images[j], cells[i] == cells[j]);
    }

    void okShowsMainWindowAgain_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }

    // The window state has to survive being hidden and shown again: a maximised main window must
    // come back maximised, a normal one must not.
    void okShowsMainWindowAgain()
    {
        QFETCH(bool, maximized);
        QMainWindow main;
        if (maximized)
            main.showMaximized();
        else
            main.show();
        Propos propos(&main);
        propos.show();
        QVERIFY(!main.isVisible());

        clickOk(&propos);

        QVERIFY(!propos.isVisible());
        QVERIFY(main.isVisible());
        QCOMPARE(main.isMaximized(), maximized);
    }

    // showModal() blocks, so the click on Ok has to be queued beforehand. The shared event list
    // then records the order in which both sides ran.
    void showModalReturnsOnlyAfterOk()
    {
        QMainWindow main;
        main.show();
        QStringList events;
        // Fires inside the event loop that showModal() runs. Capturing by reference works because
        // main and events outlive that call.
        QTimer::singleShot(100, [&] {
            Propos* propos = openAbout();
            if (!propos) {
                events << "no window";
                return;
            }
            events << (main.isVisible() ? "open, main visible" : "open, main hidden");
            events << "Ok";
            clickOk(propos);
        });

        Propos::showModal(&main);
        events << "returned";

        // "returned" in last place shows that the call came back only after the click. Had it not
        // blocked, "returned" would come first or stand alone.
        QCOMPARE(events, (QStringList{"open, main hidden", "Ok", "returned"}));
        QVERIFY(main.isVisible());
        QCOMPARE(openAbout(), nullptr);
    }

    // Opens the window twice to show that no animation state carries over: the first is left at
    // cell 3, the second must start at 0 again.
    void showModelessReturnsAtOnceAndEachOpeningStartsAfresh()
    {
        QMainWindow main;
        main.show();

        // The window deletes itself after Ok, so a QPointer is needed: it turns null on deletion,
        // where a plain pointer would dangle.
        QPointer<Propos> first = Propos::showModeless(&main);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!main.isVisible());
        // Leaves the two direct calls as the only steps: 0 to 2, then 2 to 3.
        first->findChild<QTimer*>("Timer1")->stop();
        first->Timer1_Timer();
        first->Timer1_Timer();
        QCOMPARE(first->shownCell(), 3);

        clickOk(first);
        QVERIFY(main.isVisible());
        // Deletion need not happen during the click. QTRY_VERIFY keeps processing events until the
        // pointer is null or its timeout runs out.
        QTRY_VERIFY(!first);

        QPointer<Propos> second = Propos::showModeless(&main);
        QVERIFY(!main.isVisible());
        second->findChild<QTimer*>("Timer1")->stop();
        QCOMPARE(second->shownCell(), 0);
        second->Timer1_Timer();
        QCOMPARE(second->shownCell(), 2);
        clickOk(second);
        QTRY_VERIFY(!second);
        QVERIFY(main.isVisible());
    }

    void escapeAndWindowCloseDoNotCloseIt()
    {
        QMainWindow main;
        main.show();
        Propos propos(&main);
        propos.show();
        QVERIFY(QTest::qWaitForWindowExposed(&propos));

        QTest::keyClick(&propos, Qt::Key_Escape);
        QVERIFY(propos.isVisible());
        // close() returns false when the window rejects the close event. Ok must still be able to
        // hide the window in spite of that refusal.
        QVERIFY(!propos.close());
        QVERIFY(propos.isVisible());
        QVERIFY(!main.isVisible());

        clickOk(&propos);
        QVERIFY(!propos.isVisible());
        QVERIFY(main.isVisible());
    }

    // In each row just one of openedUrl and message is filled: a click either opens an address or
    // explains why it can't. The two failing rows clear only the address their own label needs, so
    // a label that used the other one would open a URL and fail.
    void links_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("homePage");
        QTest::addColumn<QString>("openedUrl");
        QTest::addColumn<QString>("message");

        QTest::newRow("mail") << "Label1"
                              << "auteur@example.org"
                              << "https://example.org/tavo/"
                              << "mailto:auteur@example.org" << QString();
        QTest::newRow("home page") << "Label4"
                                   << "auteur@example.org"
                                   << "https://example.org/tavo/"
                                   << "https://example.org/tavo/" << QString();
        QTest::newRow("no mail address")
            << "Label1" << QString() << "https://example.org/tavo/" << QString()
            << "Aucune adresse de courriel n'est configurée pour cette installation.";
        QTest::newRow("no home page")
            << "Label4"
            << "auteur@example.org" << QString() << QString()
            << "Aucune page d'accueil n'est configurée pour cette installation.";
    }

    void links()
    {
        QFETCH(QString, label);
        QFETCH(QString, mail);
        QFETCH(QString, homePage);
        QFETCH(QString, openedUrl);
        QFETCH(QString, message);

        UrlRecorder recorder;
        // Sends both schemes to the recorder's "open" slot, so that a click starts no mail program
        // or browser.
        QDesktopServices::setUrlHandler("mailto", &recorder, "open");
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        // A failing check returns early from the test, so the handlers are removed by a guard.
        // Being declared after the recorder, it runs before the recorder is destroyed, and no
        // handler is left pointing to a dead object.
        const auto unset = qScopeGuard([] {
            QDesktopServices::unsetUrlHandler("mailto");
            QDesktopServices::unsetUrlHandler("https");
        });
        testing::MessageCatcher catcher;

        // Starts from the stored settings, then overwrites both addresses, so the result does not
        // depend on what is configured on the machine.
        AboutDetails details = AboutDetails::fromSettings();
        details.mail = mail;
        details.homePage = homePage;
        Propos propos(nullptr, details);
        propos.show();
        QVERIFY(QTest::qWaitForWindowExposed(&propos));
        auto* link = propos.findChild<QLabel*>(label);
        QVERIFY(link);

        QTest::mouseClick(link, Qt::LeftButton);

        if (openedUrl.isEmpty()) {
            QVERIFY(recorder.urls.isEmpty());
        } else {
            QCOMPARE(recorder.urls, QList<QUrl>{QUrl(openedUrl)});
        }
        if (message.isEmpty()) {
            QVERIFY(catcher.messages().isEmpty());
        } else {
            // The size check must come first: it leaves the test on an empty list, before first()
            // is called on it.
            QCOMPARE(catcher.messages().size(), 1);
            QCOMPARE(catcher.messages().first().text, message);
            QCOMPARE(catcher.messages().first().icon, QMessageBox::Information);
        }
        QVERIFY(propos.isVisible());
    }
};

TAVO_TEST(TestPropos)

#include "tst_propos.moc"
