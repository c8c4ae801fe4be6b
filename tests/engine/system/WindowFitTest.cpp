// The picture in a window of any shape: uniform scale, centred, bars that reach nothing; the first
// window's size inside a screen's free area.
#include "engine/system/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::Vec2;

const Size kDesign{394, 700};

TEST(WindowFit, ThePictureKeepsItsShapeCentredBetweenBars) {
    const struct {
        const char* name;
        Size        window;
        float       x, y, width, height;
    } cases[] = {
        {"wide: bars left and right", {1920, 1080}, (1920 - 1080 * 394.0f / 700) / 2, 0, 1080 * 394.0f / 700, 1080},
        {"tall: bars above and below", {394, 1400}, 0, 350, 394, 700},
        {"its own shape: no bars", {788, 1400}, 0, 0, 788, 1400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Placement placed = engine::placePicture(c.window, kDesign);
        EXPECT_FLOAT_EQ(placed.x, c.x);
        EXPECT_FLOAT_EQ(placed.y, c.y);
        EXPECT_FLOAT_EQ(placed.width, c.width);
        EXPECT_FLOAT_EQ(placed.height, c.height);
    }
}

TEST(WindowFit, APointReachesTheDesignThroughThePictureAndNothingFromABar) {
    const Size window{1920, 1080};
    const float left = (1920 - 1080 * 394.0f / 700) / 2;
    // the picture's top-left corner is the design's top-left, its middle the design's middle
    const auto corner = engine::windowToDesign({left, 0}, window, kDesign);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->x, 0, 1e-3);
    EXPECT_NEAR(corner->y, 700, 1e-3);
    const auto middle = engine::windowToDesign({960, 540}, window, kDesign);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->x, 197, 1e-3);
    EXPECT_NEAR(middle->y, 350, 1e-3);
    // on either bar: nothing, however near the picture
    EXPECT_FALSE(engine::windowToDesign({left - 1, 540}, window, kDesign));
    EXPECT_FALSE(engine::windowToDesign({1920 - left + 1, 540}, window, kDesign));
    // a touch already begun follows the pointer to the picture's edge
    const Vec2 dragged = engine::windowToDesignClamped({5, 2000}, window, kDesign);
    EXPECT_NEAR(dragged.x, 0, 1e-3);
    EXPECT_NEAR(dragged.y, 0, 1e-3);
}

TEST(WindowFit, TheFirstWindowTakesMostOfTheFreeAreaInTheDesignsShape) {
    const struct {
        const char* name;
        Size        usable;
    } cases[] = {{"a laptop with a panel", {1366, 708}}, {"a full-HD screen", {1920, 1050}},
                 {"a portrait screen", {1080, 1880}}, {"a narrow strip", {300, 1000}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Size size = engine::openingWindowSize(c.usable, kDesign);
        EXPECT_EQ(size.width, static_cast<int>(size.width)) << "whole pixels";
        EXPECT_EQ(size.height, static_cast<int>(size.height));
        EXPECT_LE(size.width, c.usable.width * 0.95f);
        EXPECT_LE(size.height, c.usable.height * 0.95f) << "no room left for the window's frame";
        EXPECT_NEAR(size.width / size.height, 394.0f / 700, 0.005f);
        EXPECT_TRUE(size.height >= c.usable.height * 0.9f || size.width >= c.usable.width * 0.9f)
            << "the window uses little of the screen";
    }
}

} // namespace
