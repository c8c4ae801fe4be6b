// What an image's pixels are read to cover when it loads.
#include "engine/backend/SurfaceCoverage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using engine::coverageOf;

// Builds small SDL surfaces pixel by pixel and compares the two rectangles coverageOf returns with
// ones worked out by hand. The rectangles are fractions of the image, so (0, 0, 1, 1) is all of
// it. A smart pointer owns each surface, so a temporary image lives until the full expression that
// reads it has ended and is then freed.
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// a w x h RGBA image whose pixel (x, y) has alpha(x, y)
SurfacePtr Image(int w, int h, const std::function<Uint8(int, int)>& alpha) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by pitch, which is in bytes and may be larger than w * 4 because
            // SDL can pad rows.
            auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = p[1] = p[2] = 200;
            p[3] = alpha(x, y);
        }
    return surface;
}

TEST(SurfaceCoverage, AnImageWithoutAlphaIsOpaqueEverywhere) {
    SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 24, SDL_PIXELFORMAT_RGB24));
    const auto c = coverageOf(rgb.get());
    EXPECT_EQ(c.visible, engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(c.opaque, engine::Rect(0, 0, 1, 1));
}

TEST(SurfaceCoverage, AFullyTransparentImageShowsNothing) {
    const auto c = coverageOf(Image(16, 16, [](int, int) { return 0; }).get());
    EXPECT_LE(c.visible.size.width * c.visible.size.height, 0);
}

TEST(SurfaceCoverage, WhatShowsIsBoxedWithATexelToSpare) {
    // alpha only in columns 20..29 and rows 40..49 of 100 x 100
    const auto c = coverageOf(Image(100, 100, [](int x, int y) {
                                  return static_cast<Uint8>(x >= 20 && x < 30 && y >= 40 && y < 50 ? 9 : 0);
                              }).get());
    // One texel is added on each side: columns 20..29 end at edge 30, so x runs from 19/100 to
    // 31/100.
    EXPECT_FLOAT_EQ(c.visible.getMinX(), 0.19f);
    EXPECT_FLOAT_EQ(c.visible.getMaxX(), 0.31f);
    EXPECT_FLOAT_EQ(c.visible.getMinY(), 0.39f);
    EXPECT_FLOAT_EQ(c.visible.getMaxY(), 0.51f);
    EXPECT_LE(c.opaque.size.height, 0) << "nothing in it is opaque";
}

TEST(SurfaceCoverage, TheTallestOpaqueBandIsKeptATexelInsideItsInnerEdges) {
    // rows 0..9 soft, 10..59 opaque, 60..69 soft, 70..99 opaque (the image's own bottom edge)
    const auto c = coverageOf(Image(50, 100, [](int, int y) {
                                  return static_cast<Uint8>((y >= 10 && y < 60) || y >= 70 ? 255 : 128);
                              }).get());
    EXPECT_FLOAT_EQ(c.opaque.getMinX(), 0);
    EXPECT_FLOAT_EQ(c.opaque.getMaxX(), 1);
    // Inner edges pull in by one texel, so rows 10..59 give 11/100 to 59/100. That band of 50 rows
    // wins over the 30 rows at the bottom.
    EXPECT_FLOAT_EQ(c.opaque.getMinY(), 0.11f);
    EXPECT_FLOAT_EQ(c.opaque.getMaxY(), 0.59f);
    EXPECT_EQ(c.visible, engine::Rect(0, 0, 1, 1));
}

TEST(SurfaceCoverage, ARowWithOneSeeThroughPixelBreaksTheBand) {
    // Rows 0, 5, 10 and so on hold one pixel of alpha 254, which leaves runs of four opaque rows
    // at most.
    const auto c = coverageOf(Image(50, 100, [](int x, int y) { return static_cast<Uint8>(x == 7 && y % 5 == 0 ? 254 : 255); }).get());
    EXPECT_LE(c.opaque.size.height, 0) << "no band of 8 rows is fully opaque";
}

} // namespace
