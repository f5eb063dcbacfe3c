// The import window, as its menu title opens it beside the other windows.
#include "app/MDITavo.h"
#include "tests/screenshots/screenshots.h"

using namespace tavo;

namespace {

void importShots(MDITavo& window)
{
    QWidget* import = screenshots::openThroughCommand(window, "ChargeMiseJour");
    if (!import)
        return;
    // The frame too: its caption is part of what the user sees.
    screenshots::save(import->parentWidget(), "import-window");
    screenshots::saveMainWindow(window, "import-window-in-main-window");
}

} // namespace

TAVO_SCREENSHOT(20, importShots)
