#include "app/windows.h"

#include "app/MDITavo.h"
#include "statistics/TirBase.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // One line a working window: window.registerWindow("Name", [](MDITavo& w) { ... });
    window.registerWindow("TirBase", [](MDITavo& w) { return new TirBase(w); });
}

} // namespace tavo
