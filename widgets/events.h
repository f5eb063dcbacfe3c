// Lets pending window events run from inside a long loop, without letting the loop slow down.
#pragma once

namespace tavo {

// Runs the pending events, unless the last run was less than a few milliseconds ago: a loop of a
// million steps then spends its time on its work while the windows still repaint and respond.
void TraiteEvenements();

// Runs the pending events now, whatever the time since the last run.
void runPendingEvents();

} // namespace tavo
