#include "engine/base/Random.h"

#include <optional>

namespace engine {

namespace {

struct Shared {
    std::mt19937 generator;
    std::optional<uint32_t> seed;   // none until it is seeded or first used
};

Shared& shared() {
    static Shared state;
    return state;
}

// a generator nobody seeded starts from the entropy at its first use
Shared& started() {
    Shared& state = shared();
    if (!state.seed) {
        state.seed = entropySeed();
        state.generator.seed(*state.seed);
    }
    return state;
}

} // namespace

std::mt19937& random() { return started().generator; }

void seedRandom(uint32_t seed) {
    Shared& state = shared();
    state.seed = seed;
    state.generator.seed(seed);
}

uint32_t entropySeed() {
    std::random_device entropy;
    return entropy();
}

uint32_t randomSeed() { return *started().seed; }

} // namespace engine
