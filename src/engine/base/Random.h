// Random — the one shared Mersenne Twister. Seedable for repeatable runs; unseeded, it starts from
// the system's entropy, so no two sessions play the same game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// the generator, and seeding it
std::mt19937&   random();
void            seedRandom(uint32_t seed);

// a fresh seed from the system's entropy
uint32_t        entropySeed();
// the seed the generator started from (given, or drawn from the entropy at first use)
uint32_t        randomSeed();

} // namespace engine
