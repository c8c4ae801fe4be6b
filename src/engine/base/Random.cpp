#include "engine/base/Random.h"

namespace engine {

// Default-constructed: seeded with 5489, so an unseeded run is still repeatable.
std::mt19937& random() {
    static std::mt19937 generator;
    return generator;
}

void seedRandom(uint32_t seed) { random().seed(seed); }

} // namespace engine
