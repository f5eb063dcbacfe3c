#include "app/windows.h"

#include "app/MDITavo.h"
#include "selection/AleaBase.h"
#include "selection/AleaOrdi.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // One line a working window: window.registerWindow("Name", [](MDITavo& w) { ... });
    window.registerWindow("AleaBase", [](MDITavo& w) { return new AleaBase(w); });
    window.registerWindow("AleaOrdi", [](MDITavo& w) { return new AleaOrdi(w); });
}

} // namespace tavo
