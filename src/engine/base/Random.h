// Random — the one shared Mersenne Twister, seedable for repeatable runs.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

std::mt19937&   random();
void            seedRandom(uint32_t seed);

} // namespace engine
