// The history view window, opened through the main window's command as the user opens it: its
// lists, its placement, the chart and its buttons, clicks on the chart, and a load interrupted by
// another command.
#include "app/Avance.h"
#include "app/MDITavo.h"
#include "program/windows.h"
#include "statistics/ChartPicture.h"
#include "statistics/historyview.h"
#include "statistics/ratechart.h"
#include "statistics/TirBase.h"
#include "tests/dialogs.h"
#include "tests/fixtures/damage.h"
#include "tests/statistics/historydraws.h"
#include "tests/testmain.h"
#include "widgets/Grid.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tavo;

namespace {

// The stored order is not the order of dates, so a view that lists by date has to sort. The number
// 7 came once among the five numbers (26 March) and once as the chance number (24 March). The
// tests below therefore expect it twice in the list of all numbers but once in the list of chance
// numbers.
const std::vector<Draw> threeDraws = {
    {QDate(2012, 3, 26), {7, 1, 2, 3, 4}, 5},
    {QDate(2012, 3, 24), {11, 12, 13, 14, 15}, 7},
    {QDate(2012, 3, 28), {20, 21, 22, 23, 24}, 9},
};

// Stands in for the window that the command M_GestionSaisie opens, so the interruption test needs
// nothing of the real one.
class OtherWindow : public QWidget {
public:
    OtherWindow() { setFixedSize(300, 200); }
};

// Turns millimetres on the chart into the widget coordinates that mouse events use. The offset of
// the contents rectangle is needed because the frame lies outside the drawing; chartColour() reads
// the picture itself and so adds no offset.
QPoint chartPoint(ChartPicture* picture, float x, float y)
{
    return picture->contentsRect().topLeft() + QPoint(int(std::lround(x * pixelsPerMillimetre)),
                                                      int(std::lround(y * pixelsPerMillimetre)));
}

// The colour of the chart at a point in millimetres.
QRgb chartColour(ChartPicture* picture, float x, float y)
{
    const QPoint at(int(std::lround(x * pixelsPerMillimetre)),
                    int(std::lround(y * pixelsPerMillimetre)));
    // The mask drops the alpha byte, so the result compares directly with a plain 0xRRGGBB value.
    return picture->picture().pixel(at) & 0xFFFFFFu;
}

// The middle of the bar of a number, across.
float barMiddle(int n)
{
    // The zone of number 1 starts at 2 mm, each zone is 3 mm wide, and the middle of the bar lies
    // 0.75 mm into its zone. For 7 that gives 2 + 18 + 0.75 = 20.75 mm, for 49 it gives 146.75 mm.
    return 2 + 3 * float(n - 1) + 0.75f;
}

} // namespace

// Each test gets a fresh directory and main window. A test first stores its draws, then loads the
// main window on that directory, then opens the view by its command.
class TestTirBase : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so that even without cleanup() the directory would outlive the
    // window that works in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MDITavo> m_window;

    // Writes the draws, then starts the main window. The inner scope destroys this Database before
    // the window loads the same directory, so the two do not hold the file at once.
    void start(const std::vector<Draw>& draws)
    {
        {
            Database db(m_dir->filePath("Tavo.Mdb"));
            fixtures::storeDraws(db, draws);
        }
        startWithStoredDraws();
    }
    // Starts the main window on whatever the directory holds. Tests call it directly when they
    // prepare the database themselves, or when they want none.
    void startWithStoredDraws()
    {
        m_window = std::make_unique<MDITavo>();
        registerWorkingWindows(*m_window);
        m_window->registerWindow("TirSais", [](MDITavo&) { return new OtherWindow; });
        QVERIFY(m_window->Load(m_dir->path()));
        m_window->showMaximized();
    }
    // Triggers the command and runs the event loop until the view reports its load complete, for
    // at most 20 seconds. It returns null when the window is missing, is of another type or is not
    // loaded in time, so callers check the result before using it.
    TirBase* openView()
    {
        m_window->M_StatToutes->trigger();
        auto* view = qobject_cast<TirBase*>(m_window->openWindow("TirBase"));
        if (view && !QTest::qWaitFor([view] { return view->loaded(); }, 20000))
            return nullptr;
        return view;
    }
    // The bar shows its value only once events run: the reading has begun as soon as the
    // progress window carries its caption, whatever the bar shows yet.
    bool readingBegun() const
    {
        Avance* avance = m_window->progressWindow();
        return avance && avance->Label1->text() == QStringLiteral("Lecture de la base de données");
    }
    // The parent of the view is its MDI frame, so this height includes the title bar.
    int outerHeight(TirBase* view) const { return view->parentWidget()->height(); }
    // The expected position of the frame: centred across the screen, and centred down it after
    // four toolbar heights are taken off. With a screen 1000 high, a toolbar of 30 and a frame of
    // 400, the top is (1000 - 120 - 400) / 2 = 240. It depends on the frame's current height, so
    // it must be computed after the chart has opened or closed.
    QPoint centred(TirBase* view) const
    {
        const QWidget* frame = view->parentWidget();
        const QSize screen = m_window->screen()->size();
        return QPoint(int((screen.width() - frame->frameGeometry().width()) / 2.0),
                      int((screen.height() - 4.0 * m_window->Toolbar2->height() -
                           frame->frameGeometry().height()) /
                          2));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    // The window goes before the directory it loaded from. The override cursor belongs to the
    // whole application, so one left behind by a load would carry over into the next test; it is
    // checked here after every test.
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void toolbarButtonOpensTheLists()
    {
        start(threeDraws);
        // Clicks the button that the toolbar made for the action, where the other tests trigger
        // the action directly. This also proves that the action is on the toolbar.
        auto* button =
            qobject_cast<QToolButton*>(m_window->Toolbar2->widgetForAction(m_window->M_StatToutes));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* view = qobject_cast<TirBase*>(m_window->openWindow("TirBase"));
        QVERIFY(view);
        QVERIFY(QTest::qWaitFor([view] { return view->loaded(); }));

        QCOMPARE(view->parentWidget()->windowTitle(), "Visualisation de la Base");
        QCOMPARE(view->Label3->text(), "  Nombre de tirages :   3  ");
        // Controls are found by object name. The ampersands mark keyboard shortcuts and are part
        // of what text() returns.
        const QList<std::pair<const char*, QString>> captions{
            {"Label1", "Numéros par ordre croissant"},
            {"Label5", "Numéros taux de Reusite"},
            {"Label2", "Numéro Chance"},
            {"Label4", ""},
            {"Quitter", "<<  &Retour au menu"},
            {"GraphiquePlus", "&Graphique  >>"},
            {"GraphiqueMoins", "<<  &Graphique"},
            {"Plus", "+"},
            {"Moins", "-"}};
        for (const auto& [name, caption] : captions) {
            QWidget* control = view->findChild<QWidget*>(name);
            QVERIFY2(control, name);
            const auto* l = qobject_cast<QLabel*>(control);
            const auto* b = qobject_cast<QPushButton*>(control);
            // Each control named above is either a label or a push button, so when the label cast
            // gives null the button is used.
            QCOMPARE(l ? l->text() : b->text(), caption);
        }
        QCOMPARE(m_window->module().NbTirages, qint16(3));

        // One heading row and the numbers 1 to 49, so row n holds number n.
        QCOMPARE(view->Liste1->rows(), 50);
        QCOMPARE(view->Liste1->rowTexts(0), (QStringList{" Numéro ", " Sorties", "   %  "}));
        // 2 of 3 draws is 66.7 %, shown in the lists with a decimal comma.
        QCOMPARE(view->Liste1->rowTexts(7), (QStringList{"7", "2", "66,7"}));
        QCOMPARE(view->Liste1->rowTexts(8), (QStringList{"8", "0", "0"}));
        QCOMPARE(view->Liste1->rowTexts(11), (QStringList{"11", "1", "33,3"}));
        QCOMPARE(view->Liste2->rows(), 50);
        // The second list is ordered by rate, so 7, the only number that came twice, leads it.
        QCOMPARE(view->Liste2->rowTexts(1), (QStringList{"7", "2", "66,7"}));
        // A heading row and the ten chance numbers.
        QCOMPARE(view->Liste4->rows(), 11);
        QCOMPARE(view->Liste4->rowTexts(7), (QStringList{"7", "1", "33,3"}));
        // A chance number that never came shows an empty count and a lone comma, unlike the "0"
        // and "0" of the first list.
        QCOMPARE(view->Liste4->rowTexts(1), (QStringList{"1", "", ","}));
        QCOMPARE(view->Liste3->rows(), 4);
        QCOMPARE(view->Liste3->rowTexts(0),
                 (QStringList{"Date                        ", "  1 ", "  2 ", "  3 ", "  4 ",
                              "  5 ", " Chance"}));
        // The earliest draw comes first although it was stored second.
        QCOMPARE(view->Liste3->rowTexts(1),
                 (QStringList{"24 mars 2012", "11", "12", "13", "14", "15", "7"}));
        QCOMPARE(view->Liste3->rowTexts(3),
                 (QStringList{"28 mars 2012", "20", "21", "22", "23", "24", "9"}));

        // Chart closed: the short height, placed again for it.
        QCOMPARE(outerHeight(view), twips(5300));
        QCOMPARE(view->parentWidget()->pos(), centred(view));
        QVERIFY(view->GraphiquePlus->isVisible());
        QVERIFY(!view->GraphiqueMoins->isVisible());
        // The scale stays 0 until the chart is first opened.
        QCOMPARE(view->echelle(), qint16(0));
        QVERIFY(!m_window->progressWindow());
    }

    void viewCountsDrawsStoredSinceStartUp()
    {
        start(threeDraws);
        QCOMPARE(m_window->module().NbTirages, qint16(3));
        // Stored through the main window's own open database after NbTirages was set at start-up.
        // The view has to count again and write the new total back to the module, or both checks
        // below would still find 3.
        appendDraw(*m_window->module().BaseDonnees, {QDate(2012, 4, 2), {1, 2, 3, 4, 5}, 1});
        TirBase* view = openView();
        QVERIFY(view);
        QCOMPARE(view->Label3->text(), "  Nombre de tirages :   4  ");
        QCOMPARE(m_window->module().NbTirages, qint16(4));
    }

    void chartOpensClosesAndScales()
    {
        start(threeDraws);
        TirBase* view = openView();
        QVERIFY(view);
        ChartPicture* chart = view->Picture1;

        // Opening the chart makes the window taller, centres it again, swaps the two chart buttons
        // and sets the scale to 50.
        QTest::mouseClick(view->GraphiquePlus, Qt::LeftButton);
        QCOMPARE(outerHeight(view), twips(9300));
        QCOMPARE(view->parentWidget()->pos(), centred(view));
        QVERIFY(view->GraphiqueMoins->isVisible());
        QVERIFY(!view->GraphiquePlus->isVisible());
        QVERIFY(chart->isVisible());
        QCOMPARE(view->echelle(), qint16(50));

        // The baseline of the bars lies 2 mm above the bottom of the chart, so a sample at hauteur
        // - 1 is just inside the foot of a bar.
        const float hauteur = chart->innerHeight() - 2;
        // 7 at 66.7 % runs past the top at the scale 50; 11 at 33.3 % stops at two thirds.
        QCOMPARE(chartColour(chart, barMiddle(7), 0.3f), 0x00FF00u);
        QCOMPARE(chartColour(chart, barMiddle(11), hauteur - 1), 0x00FF00u);
        // The bar of 2 is magenta where those of 7 and 11 are green.
        QCOMPARE(chartColour(chart, barMiddle(2), hauteur - 1), 0xFF00FFu);
        // Near the top, 11 shows the black background: at the scale 50 its 33.3 % fills only two
        // thirds of the height.
        QCOMPARE(chartColour(chart, barMiddle(11), 2), 0u);
        QCOMPARE(chartColour(chart, barMiddle(11) + 1.2f, hauteur - 1), 0u); // between bars

        // The scale is the percentage that reaches the top, so Plus lowers it and the bars grow.
        // Seven steps of 5 lead from 50 to 15, where 33.3 % runs past the top; an eighth click
        // changes nothing.
        for (int i = 0; i < 7; ++i)
            QTest::mouseClick(view->Plus, Qt::LeftButton);
        QCOMPARE(view->echelle(), qint16(15));
        QCOMPARE(chartColour(chart, barMiddle(11), 2), 0x00FF00u);
        QTest::mouseClick(view->Plus, Qt::LeftButton);
        QCOMPARE(view->echelle(), qint16(15));

        // Closed, the chart keeps its picture; opened again, it starts over at the scale 50.
        QTest::mouseClick(view->GraphiqueMoins, Qt::LeftButton);
        QCOMPARE(outerHeight(view), twips(5300));
        QCOMPARE(view->parentWidget()->pos(), centred(view));
        QVERIFY(view->GraphiquePlus->isVisible());
        QCOMPARE(chartColour(chart, barMiddle(11), 2), 0x00FF00u);
        QTest::mouseClick(view->GraphiquePlus, Qt::LeftButton);
        QCOMPARE(view->echelle(), qint16(50));
        QCOMPARE(chartColour(chart, barMiddle(11), 2), 0u);

        // Six steps of 5 lead from 50 to the upper limit of 80, and a seventh click changes
        // nothing. There 66.7 % fills about 83 % of the height.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(view->Moins, Qt::LeftButton);
        QCOMPARE(view->echelle(), qint16(80));
        QTest::mouseClick(view->Moins, Qt::LeftButton);
        QCOMPARE(view->echelle(), qint16(80));
        // At 80, 66.7 % no longer reaches the top.
        QCOMPARE(chartColour(chart, barMiddle(7), 2), 0u);
        QCOMPARE(chartColour(chart, barMiddle(7), hauteur - 1), 0x00FF00u);
    }

    void pressOnTheChart_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("fromTop"); // negative: measured up from the inner height
        QTest::addColumn<QString>("line");

        // This line writes the rate with a decimal point, while the lists use a comma.
        const QString seven = "Numéro   7 :   Nombre de Sorties   2;    Taux de réusite   66.7 %";
        QTest::newRow("left button on 7") << int(Qt::LeftButton) << barMiddle(7) << 20.0f << seven;
        QTest::newRow("right button") << int(Qt::RightButton) << barMiddle(7) << 20.0f << seven;
        QTest::newRow("middle button") << int(Qt::MiddleButton) << barMiddle(7) << 20.0f << seven;
        // The bar of 1 spans 2 to 3.5 mm and that of 2 starts at 5 mm. The point at 4.4 mm lies in
        // the gap between them, and the press is expected to name 2, the nearer bar.
        QTest::newRow("space between bars names the zone's number")
            << int(Qt::LeftButton) << 4.4f << 20.0f
            << "Numéro   2 :   Nombre de Sorties   1;    Taux de réusite   33.3 %";
        QTest::newRow("top edge") << int(Qt::LeftButton) << barMiddle(7) << 0.0f << QString();
        QTest::newRow("bottom edge") << int(Qt::LeftButton) << barMiddle(7) << -0.5f << QString();
        // The bar of 49 ends at 147.5 mm, so 148.5 mm is past the last one and the line comes out
        // empty.
        QTest::newRow("right of the bars") << int(Qt::LeftButton) << 148.5f << 20.0f << QString();
    }
    void pressOnTheChart()
    {
        QFETCH(int, button);
        QFETCH(float, x);
        QFETCH(float, fromTop);
        QFETCH(QString, line);

        start(threeDraws);
        TirBase* view = openView();
        QVERIFY(view);
        QTest::mouseClick(view->GraphiquePlus, Qt::LeftButton);
        // A marker text, so that an empty line afterwards proves the press cleared the label;
        // without it the label could simply never have been written.
        view->Label4->setText("avant");
        const float y = fromTop >= 0 ? fromTop : view->Picture1->innerHeight() + fromTop;
        // Only the press is sent before the check, so the line must appear on the press without
        // waiting for the release.
        QTest::mousePress(view->Picture1, Qt::MouseButton(button), {},
                          chartPoint(view->Picture1, x, y));
        QCOMPARE(view->Label4->text(), line);
        QTest::mouseRelease(view->Picture1, Qt::MouseButton(button), {},
                            chartPoint(view->Picture1, x, y));
        // The line stays when the chart closes.
        QTest::mouseClick(view->GraphiqueMoins, Qt::LeftButton);
        QCOMPARE(view->Label4->text(), line);
    }

    void returnButtonClosesTheWindow()
    {
        start(threeDraws);
        // The QPointer turns null when the view is deleted, which shows that closing destroys the
        // window and does not merely hide it. The deletion may wait for the event loop, hence the
        // retrying check.
        QPointer<TirBase> view = openView();
        QVERIFY(view);
        QTest::mouseClick(view->Quitter, Qt::LeftButton);
        QTRY_VERIFY(!view);
        QVERIFY(m_window->area()->subWindowList().isEmpty());
    }

    void emptyHistory()
    {
        // Nothing has been stored and the test has made no database file, yet the main window must
        // load and the view must open.
        startWithStoredDraws();
        TirBase* view = openView();
        QVERIFY(view);
        QCOMPARE(view->Label3->text(), "  Nombre de tirages :   0  ");
        // Only the heading row remains in each list.
        for (Grid* list : {view->Liste1, view->Liste2, view->Liste3, view->Liste4})
            QCOMPARE(list->rows(), 1);
        QTest::mouseClick(view->GraphiquePlus, Qt::LeftButton);
        QTest::mouseClick(view->Picture1, Qt::LeftButton, {},
                          chartPoint(view->Picture1, barMiddle(7), 20));
        // With no draws at all the rate is given as 0 %, and a press on the chart still names the
        // number.
        QCOMPARE(view->Label4->text(),
                 "Numéro   7 :   Nombre de Sorties   0;    Taux de réusite   0 %");
        // No bar rises above the baseline.
        QCOMPARE(chartColour(view->Picture1, barMiddle(7), view->Picture1->innerHeight() - 4), 0u);
    }

    void moreDrawsThanTheViewReads()
    {
        {
            Database db(m_dir->filePath("Tavo.Mdb"));
            // One draw more than the limit is the smallest history the view must refuse. The total
            // is kept in a qint16, which holds at most 32767.
            fixtures::storeCopies(db, {QDate(2001, 1, 1), {1, 2, 3, 4, 5}, 6},
                                  maximumHistoryDraws + 1);
        }
        startWithStoredDraws();
        // In place before the command, because the message comes while the view loads.
        testing::MessageCatcher catcher;
        m_window->M_StatToutes->trigger();
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QVERIFY2(catcher.messages()[0].text.contains("32767 tirages"),
                 qPrintable(catcher.messages()[0].text));
        // After the message the view closes by itself and takes the progress window with it.
        QTRY_VERIFY(!m_window->openWindow("TirBase"));
        QVERIFY(!m_window->progressWindow());
    }

    // A damaged page in the middle of the history: the view says so and closes, instead of
    // listing the draws before the page as the whole history.
    void damagedHistoryIsReported()
    {
        {
            Database db(m_dir->filePath("Tavo.Mdb"));
            fixtures::storeDraws(db, fixtures::randomDraws(3000, 20260319));
        }
        // The damage is done after the Database above is gone and before the main window opens the
        // file, so it is met while reading.
        QVERIFY(fixtures::damageMiddlePage(m_dir->filePath("Tavo.Mdb"), "Sorties"));
        startWithStoredDraws();
        testing::MessageCatcher catcher;
        m_window->M_StatToutes->trigger();
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QVERIFY2(catcher.messages()[0].text.contains("est endommagée"),
                 qPrintable(catcher.messages()[0].text));
        QTRY_VERIFY(!m_window->openWindow("TirBase"));
        QVERIFY(!m_window->progressWindow());
    }

    void closedByAnotherCommandDuringTheLoad_data()
    {
        // The second row matters because the old and the new view answer to the same name: the
        // command must replace the loading view, not keep it.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("opened");
        QTest::newRow("another working window") << "M_GestionSaisie"
                                                << "TirSais";
        QTest::newRow("the history view again") << "M_StatToutes"
                                                << "TirBase";
    }
    void closedByAnotherCommandDuringTheLoad()
    {
        QFETCH(QString, command);
        QFETCH(QString, opened);
        const int draws = 20000;
        start(fixtures::randomDraws(draws, 8));
        // Once the reading has begun, the user chooses a command that closes the working windows.
        bool chosen = false;
        int stepsSeen = 0;
        QTimer watcher;
        // A timer with interval 0 fires on every pass of the event loop, so the command lands as
        // soon as the reading is seen to have begun.
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            Avance* avance = m_window->progressWindow();
            if (chosen || !readingBegun())
                return;
            // The gauge is read before the command, which may remove the progress window. The flag
            // is also set first: the command may run events, and the timer would otherwise choose
            // it a second time.
            stepsSeen = avance->Gauge1->value();
            chosen = true;
            m_window->findChild<QAction*>(command)->trigger();
        });
        watcher.start();
        m_window->M_StatToutes->trigger();
        // A QPointer, because this view is expected to be deleted while the test still refers to
        // it.
        QPointer<TirBase> view = qobject_cast<TirBase*>(m_window->openWindow("TirBase"));
        QVERIFY(view);
        bool finished = false;
        connect(view, &TirBase::loadFinished, [&finished] { finished = true; });
        QTRY_VERIFY(chosen);
        watcher.stop();
        QTRY_VERIFY(!view);

        // If the gauge had already stood at 20000 the load would have been over, and the test
        // would prove nothing about an interruption.
        QVERIFY2(stepsSeen < draws, "the other command ran only after the load");
        // An interrupted load must not announce itself as finished.
        QVERIFY(!finished);
        // The old frame is gone and the command opened exactly one window.
        QCOMPARE(m_window->area()->subWindowList().size(), 1);
        QWidget* other = m_window->openWindow(opened);
        QVERIFY(other);
        if (auto* again = qobject_cast<TirBase*>(other)) {
            // The new view loads whole, once the old load has stopped.
            QTRY_VERIFY(again->loaded());
            // All the draws and the heading row, so the new view took over nothing partial from
            // the interrupted load.
            QCOMPARE(again->Liste3->rows(), draws + 1);
        }
        QVERIFY(!m_window->progressWindow());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The chart button pressed while the load still reads: the chart opens once the figures are
    // final, drawn and named in number order.
    void chartChosenDuringTheLoad()
    {
        start(fixtures::randomDraws(20000, 4));
        bool pressed = false;
        bool openBeforeTheEnd = false;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            auto* view = qobject_cast<TirBase*>(m_window->openWindow("TirBase"));
            if (pressed || !view || !readingBegun())
                return;
            // Set before the click, since the click handles events and could let the timer in
            // again.
            pressed = true;
            QTest::mouseClick(view->GraphiquePlus, Qt::LeftButton);
            // Read straight after the click, while the load is still under way; the chart must not
            // be open yet.
            openBeforeTheEnd = view->GraphiqueMoins->isVisible();
        });
        watcher.start();
        // The watcher fires inside the wait of openView(), so the click falls within the load and
        // the view returned has finished it.
        TirBase* view = openView();
        watcher.stop();
        QVERIFY(view);
        QVERIFY(pressed);
        QVERIFY(!openBeforeTheEnd);
        // The click made during the load is remembered: the chart is open now without a second
        // one.
        QVERIFY(view->GraphiqueMoins->isVisible());
        QCOMPARE(view->echelle(), qint16(50));
        // The first bar, one in the middle and the last one, at 2.75, 50.75 and 146.75 mm.
        for (int n : {1, 17, 49}) {
            QTest::mouseClick(view->Picture1, Qt::LeftButton, {},
                              chartPoint(view->Picture1, barMiddle(n), 20));
            // Row n of the first list belongs to number n, so the chart and the list must agree on
            // its count.
            const QString count = view->Liste1->textMatrix(n, 1);
            QVERIFY2(view->Label4->text().startsWith(QStringLiteral("Numéro   %1 :").arg(n)),
                     qPrintable(view->Label4->text()));
            // The spaces before the count and the semicolon after it keep a count such as 41 from
            // matching 412.
            QVERIFY2(
                view->Label4->text().contains(QStringLiteral("Nombre de Sorties   %1;").arg(count)),
                qPrintable(view->Label4->text() + " / " + count));
        }
    }

    // The import's command chosen while the view loads waits for the load, which ends whole.
    void importCommandWaitsForTheLoad()
    {
        const int draws = 20000;
        start(fixtures::randomDraws(draws, 8));
        bool chosen = false;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            if (chosen || !readingBegun())
                return;
            chosen = true;
            // Triggered in the middle of the reading. Unlike the commands of the interruption
            // test, this one must leave the view open.
            m_window->M_MiseJour->trigger();
        });
        watcher.start();
        m_window->M_StatToutes->trigger();
        QPointer<TirBase> view = qobject_cast<TirBase*>(m_window->openWindow("TirBase"));
        QVERIFY(view);
        // Starts as true so that the test fails if loadFinished never comes. The handler then
        // records whether the import window was already open when the load ended.
        bool importOpenAtTheEnd = true;
        connect(view, &TirBase::loadFinished,
                [&] { importOpenAtTheEnd = m_window->openWindow("ChargeMiseJour") != nullptr; });
        QTRY_VERIFY(chosen);
        watcher.stop();
        // The import window opens only after the whole load, so it gets the same 20 seconds as
        // openView().
        QTRY_VERIFY_WITH_TIMEOUT(m_window->openWindow("ChargeMiseJour"), 20000);

        // The view has survived the import command with its history complete.
        QVERIFY(view);
        QVERIFY(view->loaded());
        QVERIFY(!importOpenAtTheEnd);
        QCOMPARE(view->Liste3->rows(), draws + 1);
        QVERIFY(!m_window->progressWindow());
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

// The test class has Q_OBJECT in a source file, so the moc output must be included here, after the
// class, for the program to link.
TAVO_TEST(TestTirBase)
#include "tst_tirbase.moc"
