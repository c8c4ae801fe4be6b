// Colour — an RGBA colour with the few mixes the painters use for shading and outlines.
#pragma once

#include <optional>
#include <string>

namespace artgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa"; nothing for anything else
std::optional<Rgba> parseColour(const std::string& text);

// mixes: t = 0 keeps c, t = 1 gives the other end
Rgba mix(const Rgba& c, const Rgba& other, double t);
Rgba lighten(const Rgba& c, double t);
Rgba darken(const Rgba& c, double t);
Rgba withAlpha(const Rgba& c, double a);

// the outline colour of a fill: a deep, slightly purple shade of it, so every outline in the game agrees
Rgba ink(const Rgba& c);

inline constexpr Rgba kInk{0.16, 0.12, 0.22, 1};
inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kBlack{0, 0, 0, 1};

} // namespace artgen
