// The pictures of the screenshots program: each window's file adds its own shots with
// TAVO_SCREENSHOT, and the program takes them in order after the main window's own.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tavo {
class MDITavo;
}

namespace tavo::screenshots {

// Saves what the widget shows as <name>.png in the output folder, after pending events ran.
void save(QWidget* widget, const QString& name);

// Opens a working window through its command, as the user would; nullptr when it did not open.
QWidget* openThroughCommand(MDITavo& window, const QString& name);

// Saves the main window with its open working windows.
void saveMainWindow(MDITavo& window, const QString& name);

using Shot = std::function<void(MDITavo&)>;

struct Registration {
    // Shots run by increasing order; the main window's own pictures come first.
    Registration(int order, Shot shot);
};

} // namespace tavo::screenshots

#define TAVO_SCREENSHOT_JOIN2(a, b) a##b
#define TAVO_SCREENSHOT_JOIN(a, b) TAVO_SCREENSHOT_JOIN2(a, b)
// TAVO_SCREENSHOT(order, [](tavo::MDITavo& window) { ... })
#define TAVO_SCREENSHOT(order, shot)                                                               \
    static const tavo::screenshots::Registration TAVO_SCREENSHOT_JOIN(screenshot, __LINE__)(order, \
                                                                                            shot);
