#include "core/random.h"

#include <chrono>

namespace tavo {

void RandomSource::seedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_engine.seed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

float RandomSource::next()
{
    // 24 random bits fill a float's mantissa exactly, so the result can never round up to 1.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

} // namespace tavo
