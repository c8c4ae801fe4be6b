// Recipes — the table of named sound recipes that the sound manifest refers to.
#pragma once

#include "Track.h"

#include <span>
#include <string_view>

namespace soundgen {

struct Recipe {
    std::string_view name;
    std::string_view what;  // one line for --list
    Sound (*make)();
};

// lookup
std::span<const Recipe> recipes();
const Recipe*           findRecipe(std::string_view name);  // null when unknown

} // namespace soundgen
