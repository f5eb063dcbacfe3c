#include "widgets/longloop.h"

#include "widgets/events.h"

namespace tavo {

LoopWatch::LoopWatch(QWidget* window)
    : m_window(window)
    , m_frame(window->parentWidget() ? window->parentWidget() : window)
    , m_main(window->window())
    , m_mainShown(window->window()->isVisible())
    , m_loop(window)
{
}

bool LoopWatch::TraiteEvenements()
{
    tavo::TraiteEvenements();
    return windowOpen();
}

bool LoopWatch::windowOpen() const
{
    // A closed window is hidden at once and deleted later: either way the loop is over.
    return m_window && m_frame && !m_frame->isHidden() && !programEnding() &&
           !m_loop.endRequested();
}

bool LoopWatch::programEnding() const
{
    // Quitting closes the main window, which only hides it: its working windows keep their own
    // state, so the main window is the one to watch. A main window not yet shown when the loop
    // started (a loop run before the start-up shows it) ends nothing by staying hidden.
    return !m_main || (m_mainShown && m_main->isHidden());
}

} // namespace tavo
