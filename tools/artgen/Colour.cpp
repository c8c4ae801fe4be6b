/*
 * Parses hexadecimal text into channels from 0 to 1 and derives other shades from a colour by
 * linear mixing. The shading helpers all go through mix().
 */
#include "Colour.h"

#include <cctype>

namespace artgen {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

std::optional<Rgba> parseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    double channels[4] = {0, 0, 0, 1};
    // Each step reads one pair of digits: "#ff8000" gives i = 0, 2, 4 and the channels 1, 0.502
    // and 0. Alpha stays 1 unless a fourth pair follows.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = (hi * 16 + lo) / 255.0;
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

Rgba mix(const Rgba& c, const Rgba& other, double t) {
    return {c.r + (other.r - c.r) * t, c.g + (other.g - c.g) * t, c.b + (other.b - c.b) * t,
            c.a + (other.a - c.a) * t};
}

// The white end borrows c's alpha, so lightening leaves the opacity alone.
Rgba lighten(const Rgba& c, double t) { return mix(c, Rgba{1, 1, 1, c.a}, t); }
Rgba darken(const Rgba& c, double t) { return mix(c, Rgba{0, 0, 0, c.a}, t); }
Rgba withAlpha(const Rgba& c, double a) { return {c.r, c.g, c.b, a}; }
// Alpha is set to 1 first, so the result is opaque even for a translucent fill.
Rgba ink(const Rgba& c) { return mix(withAlpha(c, 1), kInk, 0.72); }

} // namespace artgen
