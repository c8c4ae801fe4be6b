// Leaving out what cannot show changes no pixel: a scene of opaque, sparse, banded, turned, faded and
// additive images draws the same bytes cut as uncut, with far fewer pixels blended.
#include "BackendFixture.h"

#include "engine/backend/DrawStats.h"
#include "engine/scene/Sprite.h"

#include <SDL_image.h>

#include <functional>

namespace {

constexpr double kScreen = 788.0 * 1400.0;

class CuttingPixelsTest : public BackendFixture {
protected:
    // a w x h image whose pixel (x, y) is colour(x, y); saved with alpha unless `opaque`
    void WriteImage(const std::string& name, int w, int h, bool opaque,
                    const std::function<engine::Color4B(int, int)>& colour) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const engine::Color4B c = colour(x, y);
                auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = opaque ? 255 : c.a;
            }
        SDL_Surface* saved = opaque ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0) : surface;
        ASSERT_EQ(IMG_SavePNG(saved, path(name).c_str()), 0);
        if (saved != surface) SDL_FreeSurface(saved);
        SDL_FreeSurface(surface);
    }

    engine::Sprite* Show(const std::string& name, float x, float y, int z = 0) {
        engine::Sprite* sprite = engine::Sprite::create(name);
        EXPECT_NE(sprite, nullptr) << name;
        if (!sprite) return nullptr;
        sprite->setPosition(x, y);
        scene->addChild(sprite, z);
        return sprite;
    }

    std::vector<uint8_t> Draw(bool cut, engine::DrawStats& stats) {
        engine::SdlGraphics& graphics = platform->graphics();
        graphics.setCutting(cut);
        graphics.observe(&stats, nullptr);
        std::vector<uint8_t> rgba = drawScreen();
        graphics.observe(nullptr, nullptr);
        graphics.setCutting(true);
        return rgba;
    }
};

TEST_F(CuttingPixelsTest, TheSceneDrawsTheSameBytesCutAsUncut) {
    const auto stripes = [](int x, int y) {
        return engine::Color4B{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 90, 255};
    };
    // a sky of its own two halves side by side, over something it hides and a strip it half hides
    WriteImage("sky.png", 394, 1400, true, stripes);
    WriteImage("hidden.png", 60, 60, false, [](int, int) { return engine::Color4B{255, 0, 0, 200}; });
    Show("hidden.png", 197, 350, -2);
    Show("sky.png", 98.3f, 350, -1);
    Show("sky.png", 295.3f, 350, -1);
    // sparse: a few coloured rows in a mostly empty image, scaled by an odd factor
    WriteImage("cloud.png", 300, 400, false, [](int x, int y) {
        const bool shows = y >= 130 && y < 190 && x > 20 && x < 280;
        return engine::Color4B{240, 240, 255, static_cast<uint8_t>(shows ? 60 + (x % 150) : 0)};
    });
    Show("cloud.png", 151.7f, 503.3f)->setScale(1.37f);
    // banded: a soft top edge over opaque ground, flipped and scaled
    WriteImage("ground.png", 400, 300, false, [](int x, int y) {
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

} // namespace
