/*
 * Forwards pointer and progress calls to the host, and checks the window after Increment and
 * TraiteEvenements, so a cancelled operation unwinds from those calls by exception.
 */
#include "widgets/watchedhost.h"

#include "core/errors.h"

namespace tavo {

WatchedHost::WatchedHost(TaskHost& host, QWidget* window)
    : m_host(host)
    , m_watch(window)
{
}

void WatchedHost::Sablier()
{
    m_host.Sablier();
}

void WatchedHost::defaultPointer()
{
    m_host.defaultPointer();
}

void WatchedHost::showMainWindow()
{
    m_host.showMainWindow();
}

void WatchedHost::Depart(const QString& text, qint16 maximum, qint16 step)
{
    m_host.Depart(text, maximum, step);
}

void WatchedHost::Increment()
{
    m_host.Increment();
    // Runs after the host's Increment has returned, so that call is complete even when this
    // throws.
    stopWhenClosed();
}

void WatchedHost::closeProgress()
{
    m_host.closeProgress();
}

void WatchedHost::TraiteEvenements()
{
    // Goes through m_watch, not m_host, unlike the other overrides.
    m_watch.TraiteEvenements();
    stopWhenClosed();
}

void WatchedHost::stopWhenClosed() const
{
    if (!m_watch.windowOpen())
        throw Cancelled();
}

} // namespace tavo
