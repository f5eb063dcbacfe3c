#include "widgets/longloop.h"

#include "widgets/events.h"

namespace tavo {

LoopWatch::LoopWatch(QWidget* window)
    : m_window(window)
    , m_frame(window->parentWidget() ? window->parentWidget() : window)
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
    return m_window && m_frame && !m_frame->isHidden();
}

} // namespace tavo
