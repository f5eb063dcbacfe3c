// Makes every working window of the program available to its command of the main window.
#pragma once

namespace tavo {

class MDITavo;

// Registers each built working window. Runs before MDITavo::Load, so that the commands locked
// during a start-up rebuild stay locked until it ends.
void registerWorkingWindows(MDITavo& window);

} // namespace tavo
