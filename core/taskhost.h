// What a long operation of the logic asks of the window side: the pointer and a progress display.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tavo {

class TaskHost {
public:
    virtual ~TaskHost() = default;

    // The hourglass pointer, and back to the default pointer.
    virtual void Sablier() = 0;
    virtual void defaultPointer() = 0;

    // Makes the main window visible, so that the progress display can be seen.
    virtual void showMainWindow() = 0;

    // Starts the progress display with a task text, a maximum and a step.
    virtual void Depart(const QString& text, qint16 maximum, qint16 step) = 0;
    // Advances by the step (a value past the maximum is ignored) and lets pending events run.
    virtual void Increment() = 0;
    // Closes the progress display.
    virtual void closeProgress() = 0;

    // Lets pending window events run in the middle of a long step. Raises Cancelled when the
    // window that runs the operation was closed meanwhile, or a command of the main window asked
    // the running loops to end: the operation then unwinds, its transaction rolls back, and
    // nothing is reported.
    virtual void TraiteEvenements() = 0;
};

// A host that shows nothing: for work run without windows.
class SilentHost : public TaskHost {
public:
    void Sablier() override {}
    void defaultPointer() override {}
    void showMainWindow() override {}
    void Depart(const QString&, qint16, qint16) override {}
    void Increment() override {}
    void closeProgress() override {}
    void TraiteEvenements() override {}
};

} // namespace tavo
