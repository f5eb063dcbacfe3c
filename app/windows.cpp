#include "app/windows.h"

#include "app/MDITavo.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // One line a working window: window.registerWindow("Name", [](MDITavo& w) { ... });
    (void)window;
}

} // namespace tavo
