// The hourglass pointer of long operations and the way back to the default pointer.
#pragma once

namespace tavo {

// Shows the hourglass; calling it again while it shows changes nothing.
void Sablier();

// Restores the default pointer, however many times the hourglass was asked for.
void defaultPointer();

} // namespace tavo
