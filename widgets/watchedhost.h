// The pointer and progress display of the main window, lent to a long operation that a working
// window runs: the operation stops when that window is closed while events run, or when a command
// of the main window waits for it to end.
#pragma once

#include "core/taskhost.h"
#include "widgets/longloop.h"

namespace tavo {

class WatchedHost : public TaskHost {
public:
    // `host` shows the pointer and the progress; `window` is the working window that runs the
    // operation.
    WatchedHost(TaskHost& host, QWidget* window);

    void Sablier() override;
    void defaultPointer() override;
    void showMainWindow() override;
    void Depart(const QString& text, qint16 maximum, qint16 step) override;
    // Advances and lets events run; raises Cancelled when the window was closed meanwhile or a
    // command waits for the operation to end.
    void Increment() override;
    void closeProgress() override;
    // Lets events run; raises Cancelled as Increment does.
    void TraiteEvenements() override;

    bool windowOpen() const { return m_watch.windowOpen(); }

private:
    void stopWhenClosed() const;

    TaskHost& m_host;
    LoopWatch m_watch;
};

} // namespace tavo
