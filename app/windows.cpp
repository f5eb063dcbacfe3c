#include "app/windows.h"

#include "app/MDITavo.h"
#include "history/ChargeMiseJour.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // One line a working window: window.registerWindow("Name", [](MDITavo& w) { ... });
    window.registerWindow("ChargeMiseJour", [](MDITavo& w) { return new ChargeMiseJour(w); });
}

} // namespace tavo
