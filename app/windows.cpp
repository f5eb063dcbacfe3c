#include "app/windows.h"

#include "app/MDITavo.h"
#include "statistics/TirVerif.h"

namespace tavo {

void registerWorkingWindows(MDITavo& window)
{
    // One line a working window: window.registerWindow("Name", [](MDITavo& w) { ... });
    (void)window;
    window.registerWindow("TirVerif", [](MDITavo& w) { return new TirVerif(w); });
}

} // namespace tavo
