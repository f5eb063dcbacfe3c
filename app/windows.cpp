#include "app/windows.h"

#include "app/MDITavo.h"
#include "statistics/NumPref.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // One line a working window: window.registerWindow("Name", [](MDITavo& w) { ... });
    window.registerWindow("NumPref", [](MDITavo& w) { return new NumPref(w); });
}

} // namespace tavo
