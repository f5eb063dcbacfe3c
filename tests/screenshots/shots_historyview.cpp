// The history view on the database being shown: its lists, then its chart opened and clicked.
#include "app/MDITavo.h"
#include "statistics/ChartPicture.h"
#include "statistics/ratechart.h"
#include "statistics/TirBase.h"
#include "tests/screenshots/screenshots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>
#include <cstdio>

using namespace tavo;

namespace {

void historyViewShots(MDITavo& window)
{
    auto* view = qobject_cast<TirBase*>(screenshots::openThroughCommand(window, "TirBase"));
    if (!view)
        return;
    // The view loads while events run, so the loop keeps processing them, for at most 30 seconds.
    // A view still not loaded then ends the shot before its first picture.
    QElapsedTimer waited;
    waited.start();
    while (view && !view->loaded() && waited.elapsed() < 30000)
        QCoreApplication::processEvents();
    if (!view->loaded()) {
        std::fprintf(stderr, "the history view did not load\n");
        return;
    }
    screenshots::saveMainWindow(window, "history-view");

    view->GraphiquePlus->click();
    // A press over the bar of 7, halfway up the drawing height.
    const float x = 2 + 3 * 6 + 0.75f;
    // Six bars stand before that of 7, at 3 millimetres each: 2 + 18 + 0.75 gives x = 20.75. Both
    // lengths become whole pixels below, counted from the corner of the contents, inside any
    // frame.
    const float y = (view->Picture1->innerHeight() - 2) / 2;
    const QPointF at =
        QPointF(view->Picture1->contentsRect().topLeft()) +
        QPointF(std::round(x * pixelsPerMillimetre), std::round(y * pixelsPerMillimetre));
    // The press goes straight to the picture, so the real pointer stays where it is.
    QMouseEvent press(QEvent::MouseButtonPress, at, view->Picture1->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->Picture1, &press);
    screenshots::saveMainWindow(window, "history-view-chart");
}

TAVO_SCREENSHOT(30, historyViewShots)

} // namespace
