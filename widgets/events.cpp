/*
 * Drains the event queue from inside a busy loop, at most once per 8 ms, counted from the end of
 * the previous drain.
 */
#include "widgets/events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tavo {

namespace {
constexpr qint64 minimumGapMs = 8;

QElapsedTimer& lastRun()
{
    static QElapsedTimer timer;
    return timer;
}
} // namespace

void runPendingEvents()
{
    QCoreApplication::processEvents();
    lastRun().start();
}

void TraiteEvenements()
{
    if (lastRun().isValid() && lastRun().elapsed() < minimumGapMs)
        return;
    runPendingEvents();
}

} // namespace tavo
