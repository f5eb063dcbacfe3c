// The event loops that run inside a window's own handlers (message boxes, modal windows, long
// loops that let events run), counted for the main window, so that a command of the main window
// waits until they have unwound before it closes or opens a working window.
#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QDialog;
class QWidget;

namespace tavo {

class NestedLoops : public QObject {
    Q_OBJECT
public:
    // Counts the loops of the windows inside `mainWindow`.
    explicit NestedLoops(QWidget* mainWindow);

    // The counter of the main window that holds `widget`; null when that window keeps none.
    static NestedLoops* of(const QWidget* widget);

    bool running() const { return m_depth > 0; }
    // The running loops were asked to end; a loop that starts meanwhile ends at once.
    bool ending() const { return m_ending; }

    // Runs `command` at once when no loop runs. Otherwise remembers it and runs it once every
    // loop has unwound and control is back in the main event loop; with `endLoops`, the running
    // loops are asked to end first. Commands remembered together run in the order given.
    void whenUnwound(std::function<void()> command, bool endLoops);

signals:
    // The running loops must end: boxes close, long loops stop as if their window had closed.
    void endRequested();

private:
    friend class NestedLoop;
    void enter();
    void leave();
    void runPending();

    int m_depth = 0;
    bool m_ending = false;
    std::deque<std::function<void()>> m_pending;
};

// One nested loop, counted for as long as it lives.
class NestedLoop {
public:
    // `window` runs the loop; a window outside any main window keeps no count.
    explicit NestedLoop(const QWidget* window);
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

    // True once a command has asked the running loops to end: the loop must stop, or not start.
    bool endRequested() const;

    // Runs a modal dialog as this loop: it is ended by `end` (by default rejected) when a command
    // asks the loops to end, and not shown at all when they already were. Returns its result.
    int exec(QDialog& dialog, const std::function<void()>& end = {});

private:
    QPointer<NestedLoops> m_loops;
};

} // namespace tavo
