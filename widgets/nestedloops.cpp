/*
 * Holds back commands while event loops run inside a window's handlers. Each NestedLoop raises a
 * shared depth count when built and lowers it when destroyed; whenUnwound() queues commands
 * meanwhile, and the last loop to leave schedules runPending(), which clears the ending flag and
 * empties the queue in order.
 */
#include "widgets/nestedloops.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace tavo {

NestedLoops::NestedLoops(QWidget* mainWindow)
    : QObject(mainWindow)
{
    setObjectName(QStringLiteral("NestedLoops"));
}

NestedLoops* NestedLoops::of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    return widget->window()->findChild<NestedLoops*>(QString(), Qt::FindDirectChildrenOnly);
}

void NestedLoops::whenUnwound(std::function<void()> command, bool endLoops)
{
    // Commands still queued at depth 0 are waiting for the timer; a new one must not overtake
    // them.
    if (m_depth == 0 && m_pending.empty()) {
        command();
        return;
    }
    m_pending.push_back(std::move(command));
    if (endLoops && m_depth > 0 && !m_ending) {
        m_ending = true;
        emit endRequested();
    }
}

void NestedLoops::enter()
{
    ++m_depth;
}

void NestedLoops::leave()
{
    --m_depth;
    // The handler that ran the loop is still on the stack: the commands wait for the event loop.
    if (m_depth == 0 && !m_pending.empty())
        QTimer::singleShot(0, this, &NestedLoops::runPending);
}

void NestedLoops::runPending()
{
    // A loop started since (the events of a stopping loop ran this call) schedules it again.
    if (m_depth > 0)
        return;
    m_ending = false;
    while (m_depth == 0 && !m_pending.empty()) {
        // Taken off the queue before it runs, since the command may start a loop or queue another.
        const std::function<void()> command = std::move(m_pending.front());
        m_pending.pop_front();
        command();
    }
}

NestedLoop::NestedLoop(const QWidget* window)
    : m_loops(NestedLoops::of(window))
{
    if (m_loops)
        m_loops->enter();
}

NestedLoop::~NestedLoop()
{
    // The counter is null here if it was deleted during the loop.
    if (m_loops)
        m_loops->leave();
}

bool NestedLoop::endRequested() const
{
    return m_loops && m_loops->ending();
}

int NestedLoop::exec(QDialog& dialog, const std::function<void()>& end)
{
    if (endRequested())
        return QDialog::Rejected;
    if (m_loops) {
        // The dialog is the connection's context, so its destruction drops the lambda that refers
        // to it.
        QObject::connect(m_loops, &NestedLoops::endRequested, &dialog, [&dialog, end] {
            if (end)
                end();
            else
                dialog.reject();
        });
    }
    return dialog.exec();
}

} // namespace tavo
