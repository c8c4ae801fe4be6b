// ScreenPixels — one frame of the running game as drawn, read where a player would look.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

struct ScreenPixels {
    std::vector<uint8_t>    rgba{};                 // rows from the top, 4 bytes a pixel
    int                     width = 0;              // pixels: the design size at the content scale
    int                     height = 0;
    float                   scale = 2;              // pixels per design unit

    // the pixel under a design point (origin bottom-left); transparent black outside the frame
    engine::Color4B         at(float designX, float designY) const;
    // by pixel, from the top-left corner
    engine::Color4B         pixel(int x, int y) const;
};
