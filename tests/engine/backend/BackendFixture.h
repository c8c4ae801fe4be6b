// BackendFixture — a headless SDL platform with a running 394 x 700 scene and a temp folder
// for the images, fonts and plists a test writes.
#pragma once

#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BackendFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) director()->mainLoop(kFrame);
    }

    // files in the temp folder (found by name through FileUtils)
    std::string path(const std::string& name) const { return folder + name; }
    void writePng(const std::string& name, int w, int h, engine::Color4B color) const;
    // a w x h image whose pixel (x, y) is colour(x, y); saved with alpha unless `opaque`
    void writeImage(const std::string& name, int w, int h, bool opaque,
                    const std::function<engine::Color4B(int, int)>& colour) const;
    void writeFile(const std::string& name, const std::string& data) const;

    // the screen as drawn now, and one pixel of it (x, y in pixels from the top-left)
    std::vector<uint8_t> drawScreen();
    static engine::Color4B pixel(const std::vector<uint8_t>& rgba, int width, int x, int y);
    // a pixel at design coordinates of the current screen
    engine::Color4B screenAt(float designX, float designY);

    // touches delivered at once, in design coordinates
    static void touch(int phase, engine::Vec2 at, int id = 0);
    static void tap(engine::Vec2 at);
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps);

    std::unique_ptr<engine::SdlPlatform> platform;
    engine::Scene* scene = nullptr;
    std::string folder;
};

enum TouchPhase { kBegan, kMoved, kEnded };

// colours match within a little rounding
::testing::AssertionResult near(engine::Color4B actual, engine::Color4B expected, int tolerance = 6);
