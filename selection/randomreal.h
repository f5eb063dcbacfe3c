// The random values the selection logic draws: a callable giving one real u with 0 <= u < 1 at
// each call. The program hands it Module1::Aleatoire; tests hand it a script.
#pragma once

#include "core/random.h"

#include <functional>

namespace tavo {

using RandomReal = std::function<float()>;

// The program's one source, borrowed: it must outlive the callable.
inline RandomReal fromSource(RandomSource& source)
{
    return [&source] { return source.next(); };
}

// One value from the callable; throws Error when it lies outside [0, 1), which would give a number
// outside its range.
float nextReal(const RandomReal& random);

// The whole part of u x range + 1: 1 to 49 for range 49, 1 to 10 for range 10. Never rounded.
int drawnNumber(float u, int range);

} // namespace tavo
