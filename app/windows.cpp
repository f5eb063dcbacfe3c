#include "app/windows.h"

#include "app/MDITavo.h"
#include "statistics/NumerosAffines.h"
#include "statistics/TirGrou.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // One line a working window: window.registerWindow("Name", [](MDITavo& w) { ... });
    window.registerWindow("TirGrou", [](MDITavo& w) { return new TirGrou(w); });
    window.registerWindow("NumerosAffines", [](MDITavo& w) { return new NumerosAffines(w); });
}

} // namespace tavo
