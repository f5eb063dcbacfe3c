// Keeps watch on a working window through a long loop that lets pending events run: those events
// may close the window (another command closes the working windows), delete it, or end the
// program (the main window is closed).
#pragma once

#include <QPointer>
#include <QWidget>

namespace tavo {

class LoopWatch {
public:
    explicit LoopWatch(QWidget* window);

    // Lets pending events run; false once the window has been closed or deleted meanwhile, or the
    // program is ending, and then the loop must stop without touching the window again.
    bool TraiteEvenements();

    // False once the window has been closed or deleted, or the program is ending.
    bool windowOpen() const;

    // True once the main window that holds the window has been closed, hidden or deleted: the
    // program ends as soon as the running loop gives control back.
    bool programEnding() const;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_main;
    bool m_mainShown;
};

} // namespace tavo
