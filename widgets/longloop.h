// Keeps watch on a working window through a long loop that lets pending events run: those events
// may close the window, delete it, end the program (the main window is closed), or choose a
// command of the main window, which waits until the loop has unwound.
#pragma once

#include "widgets/nestedloops.h"

#include <QPointer>
#include <QWidget>

namespace tavo {

// The loop counts as one of the window's nested loops for as long as the watch lives: keep the
// watch to the handler that runs the loop.
class LoopWatch {
public:
    explicit LoopWatch(QWidget* window);

    // Lets pending events run; false once the window has been closed or deleted meanwhile, the
    // program is ending, or a command waits for the loop to end. The loop must then stop; it may
    // touch the window only if the window is still there.
    bool TraiteEvenements();

    // False once the window has been closed or deleted, the program is ending, or a command of
    // the main window waits for the loop to end.
    bool windowOpen() const;

    // True once the main window that holds the window has been closed, hidden or deleted: the
    // program ends as soon as the running loop gives control back.
    bool programEnding() const;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_main;
    bool m_mainShown;
    NestedLoop m_loop;
};

} // namespace tavo
