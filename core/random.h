// The program's source of uniform random reals in [0, 1), seeded once from the clock at start-up.
#pragma once

#include <cstdint>
#include <random>

namespace tavo {

class RandomSource {
public:
    // Until it is seeded the source gives the same sequence on every run.
    RandomSource() = default;

    void seedFromClock();
    void seed(std::uint32_t value) { m_engine.seed(value); }

    // A single-precision real r with 0 <= r < 1.
    float next();

private:
    std::mt19937 m_engine;
};

} // namespace tavo
