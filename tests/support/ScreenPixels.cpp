/*
 * Reads a colour from the frame's bytes: at scales a design point and flips its y, and pixel finds
 * the four bytes.
 */
#include "support/ScreenPixels.h"

#include <cmath>
#include <cstddef>

engine::Color4B ScreenPixels::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

engine::Color4B ScreenPixels::at(float designX, float designY) const {
    // With height 960 and scale 2, design y 100 lands on row 760.
    return pixel(static_cast<int>(std::floor(designX * scale)), static_cast<int>(std::floor(height - designY * scale)));
}
