// Keeps watch on a working window through a long loop that lets pending events run: those events
// may close the window (another command closes the working windows) or delete it.
#pragma once

#include <QPointer>
#include <QWidget>

namespace tavo {

class LoopWatch {
public:
    explicit LoopWatch(QWidget* window);

    // Lets pending events run; false once the window has been closed or deleted meanwhile, and
    // then the loop must stop without touching the window again.
    bool TraiteEvenements();

    bool windowOpen() const;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_frame;
};

} // namespace tavo
