// Leaving out what cannot show changes no pixel: a scene of opaque, sparse, banded, turned, faded and
// additive images draws the same bytes cut as uncut, with far fewer pixels blended; and tint layers
// drawn as fills and images on whole pixels sampled unfiltered draw the same bytes as before.
#include "BackendFixture.h"

#include "engine/backend/DrawStats.h"
#include "engine/scene/Sprite.h"

#include <SDL_image.h>

#include <functional>

namespace {

constexpr double kScreen = 788.0 * 1400.0;

class CuttingPixelsTest : public BackendFixture {
protected:
    engine::Sprite* Show(const std::string& name, float x, float y, int z = 0) {
        engine::Sprite* sprite = engine::Sprite::create(name);
        EXPECT_NE(sprite, nullptr) << name;
        if (!sprite) return nullptr;
        sprite->setPosition(x, y);
        scene->addChild(sprite, z);
        return sprite;
    }

    // counts each call into `stats`, and copies it into `record` when there is one
    struct Counter : engine::DrawObserver {
        engine::DrawStats& stats;
        std::vector<engine::RecordedDraw>* record;
        Counter(engine::DrawStats& s, std::vector<engine::RecordedDraw>* r) : stats(s), record(r) {}
        void drawn(const engine::DrawCall& call) override {
            stats.add(call);
            if (record) record->push_back(engine::RecordedDraw::of(call));
        }
    };

    std::vector<uint8_t> Draw(bool cut, engine::DrawStats& stats, std::vector<engine::RecordedDraw>* record = nullptr) {
        engine::SdlGraphics& graphics = platform->graphics();
        Counter counter(stats, record);
        graphics.setCutting(cut);
        graphics.observe(&counter);
        std::vector<uint8_t> rgba = drawScreen();
        graphics.observe(nullptr);
        graphics.setCutting(true);
        return rgba;
    }
};

TEST_F(CuttingPixelsTest, TheSceneDrawsTheSameBytesCutAsUncut) {
    const auto stripes = [](int x, int y) {
        return engine::Color4B{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 90, 255};
    };
    // a sky of its own two halves side by side, over something it hides and a strip it half hides
    writeImage("sky.png", 394, 1400, true, stripes);
    writeImage("hidden.png", 60, 60, false, [](int, int) { return engine::Color4B{255, 0, 0, 200}; });
    Show("hidden.png", 197, 350, -2);
    Show("sky.png", 98.3f, 350, -1);
    Show("sky.png", 295.3f, 350, -1);
    // sparse: a few coloured rows in a mostly empty image, scaled by an odd factor
    writeImage("cloud.png", 300, 400, false, [](int x, int y) {
        const bool shows = y >= 130 && y < 190 && x > 20 && x < 280;
        return engine::Color4B{240, 240, 255, static_cast<uint8_t>(shows ? 60 + (x % 150) : 0)};
    });
    Show("cloud.png", 151.7f, 503.3f)->setScale(1.37f);
    // banded: a soft top edge over opaque ground, flipped and scaled
    writeImage("ground.png", 400, 300, false, [](int x, int y) {
        return engine::Color4B{static_cast<uint8_t>(40 + x % 60), 160, 40, static_cast<uint8_t>(y < 40 ? y * 6 : 255)};
    });
    engine::Sprite* ground = Show("ground.png", 200.2f, 120.6f);
    ground->setScaleX(1.03f);
    ground->setFlippedX(true);
    engine::Sprite* under = Show("ground.png", 180, 300.4f);
    under->setFlippedY(true);
    // turned, faded and additive images on top
    Show("cloud.png", 250, 300)->setRotation(33);
    Show("ground.png", 120, 600)->setOpacity(140);
    engine::Sprite* glow = Show("cloud.png", 300, 450);
    glow->setBlendMode(engine::BlendMode::Additive);

    engine::DrawStats cutStats, uncutStats;
    const std::vector<uint8_t> cut = Draw(true, cutStats);
    const std::vector<uint8_t> uncut = Draw(false, uncutStats);
    ASSERT_EQ(cut.size(), uncut.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) differing += cut[i] != uncut[i];
    EXPECT_EQ(differing, 0u) << "bytes that differ";
    EXPECT_LT(cutStats.blendedPixels, uncutStats.blendedPixels / 2);
    EXPECT_GT(cutStats.opaquePixels, 0.9 * kScreen) << "the sky goes unblended";
    EXPECT_LT(cutStats.calls, uncutStats.calls + 4);
}

TEST_F(CuttingPixelsTest, TintsAndImagesOnWholePixelsDrawTheSameBytesForLess) {
    const auto pattern = [](int x, int y) {
        return engine::Color4B{static_cast<uint8_t>(x * 13), static_cast<uint8_t>(y * 11), static_cast<uint8_t>(x ^ y),
                               static_cast<uint8_t>(80 + (x * y) % 170)};
    };
    writeImage("back.png", 394, 700, true, pattern);
    Show("back.png", 197, 350, -3)->setScale(2);   // filtered: one texel over two pixels
    // one colour, as a dark layer or a flash is: full, faded, and tinted where the product of the two
    // colours is not a whole channel value
    writeImage("dark.png", 16, 16, false, [](int, int) { return engine::Color4B{0, 0, 0, 150}; });
    writeImage("flash.png", 16, 16, false, [](int, int) { return engine::Color4B{255, 255, 255, 255}; });
    writeImage("tint.png", 16, 16, false, [](int, int) { return engine::Color4B{200, 120, 40, 255}; });
    Show("dark.png", 197, 350, -2)->setScale(30);
    Show("dark.png", 100, 200, -2)->setOpacity(90);
    Show("flash.png", 250, 250, -2)->setOpacity(90);
    engine::Sprite* tint = Show("tint.png", 300, 500, -2);
    tint->setScale(5);
    tint->setColor({128, 255, 255});
    // texels on whole pixels (a design unit is two pixels), flipped, and off by half a pixel or a quarter
    writeImage("badge.png", 40, 30, false, pattern);
    writeImage("odd.png", 41, 31, false, pattern);
    Show("badge.png", 60, 80);
    Show("badge.png", 90, 80)->setFlippedX(true);
    Show("badge.png", 120.25f, 80);
    Show("badge.png", 150.1f, 80.4f);
    Show("odd.png", 60, 130);
    Show("odd.png", 90.25f, 130.25f);
    Show("badge.png", 200, 80)->setOpacity(120);

    engine::DrawStats cutStats, uncutStats;
    std::vector<engine::RecordedDraw> calls;
    const std::vector<uint8_t> cut = Draw(true, cutStats, &calls);
    const std::vector<uint8_t> uncut = Draw(false, uncutStats);
    ASSERT_EQ(cut.size(), uncut.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < cut.size(); ++i) differing += cut[i] != uncut[i];
    EXPECT_EQ(differing, 0u) << "bytes that differ";
    std::size_t fills = 0, unfiltered = 0;
    for (const engine::RecordedDraw& call : calls) {
        fills += call.texture == nullptr;
        unfiltered += call.nearest;
    }
    EXPECT_EQ(fills, 2u) << "the full dark layer and the faded flash are fills; the faded dark layer and the "
                            "tinted one stay images";
    EXPECT_GE(unfiltered, 4u) << "the badges on whole pixels, flipped and faded, and the odd one";
}

} // namespace
