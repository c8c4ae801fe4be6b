// Chance: a uniform integer in [min, max] from the engine's shared Mersenne Twister.
#include "common/OrvikCommon.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <cstdint>

int OrvikCommon::GetRandom(int min, int max) {
    if (min > max) {
        engine::log("GetRandom(%d, %d): empty range, giving %d", min, max, min);
        return min;
    }
    // unsigned arithmetic: the full int range wraps n to 0 instead of overflowing
    const uint32_t n = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u;
    std::mt19937& twister = engine::random();
    if (n == 0) return static_cast<int>(static_cast<uint32_t>(min) + static_cast<uint32_t>(twister()));
    const uint32_t bucket = UINT32_MAX / n;
    uint32_t draw = static_cast<uint32_t>(twister());
    // draws past the last whole bucket would favour the low results: draw again
    while (draw >= n * bucket) draw = static_cast<uint32_t>(twister());
    return static_cast<int>(static_cast<uint32_t>(min) + draw / bucket);
}
