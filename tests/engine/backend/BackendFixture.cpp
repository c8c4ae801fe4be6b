/*
 * Gives a test a headless platform, a running scene and a temp folder, with helpers to write
 * images, send touches and read pixels back. SetUp makes the folder and points FileUtils at it
 * first, then resets the director, opens the platform and runs a new scene. To check a colour,
 * screenAt draws a frame through drawScreen, and pixel picks four bytes out of the result. Touches
 * go straight to the running dispatcher; of the touch helpers, only drag also advances the main
 * loop.
 */
#include "BackendFixture.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileUtils.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

void BackendFixture::SetUp() {
    // headless as CI runs it: the offscreen video driver, no audio hardware
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Both variables are set before the platform is made, because SDL reads them when its
    // subsystems start; the 1 replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char name[] = "/tmp/engine_backend_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    // path() joins by plain concatenation, so the folder keeps its trailing slash.
    folder = std::string(name) + "/";
    engine::FileUtils::shared().setResourceRoots({folder});
    engine::FileUtils::shared().setSearchPaths({});
    engine::FileUtils::shared().setWritablePath(folder);

    director()->reset();
    platform = std::make_unique<engine::SdlPlatform>(
        engine::PlatformConfig{.headless = true, .designSize = {394, 700}, .title = "backend test"});
    ASSERT_TRUE(platform->open()) << "no headless renderer";
    scene = engine::Scene::create();
    director()->runWithScene(scene);
}

void BackendFixture::TearDown() {
    platform.reset();
    // With an error_code, remove_all reports a failure instead of throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void BackendFixture::writePng(const std::string& name, int w, int h, engine::Color4B color) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    ASSERT_EQ(IMG_SavePNG(surface, path(name).c_str()), 0);
    SDL_FreeSurface(surface);
}

void BackendFixture::writeImage(const std::string& name, int w, int h, bool opaque,
                                const std::function<engine::Color4B(int, int)>& colour) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = colour(x, y);
            // Rows are stepped by pitch, which is in bytes and may be more than w * 4.
            auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = opaque ? 255 : c.a;
        }
    // RGB24 has no alpha, so an opaque image is saved as a PNG without an alpha channel.
    SDL_Surface* saved = opaque ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0) : surface;
    const bool written = saved && IMG_SavePNG(saved, path(name).c_str()) == 0;
    if (saved && saved != surface) SDL_FreeSurface(saved);
    SDL_FreeSurface(surface);
    // Asserted only after both surfaces are freed, since a failed ASSERT returns at once.
    ASSERT_TRUE(written) << name;
}

void BackendFixture::writeFile(const std::string& name, const std::string& data) const {
    std::ofstream(path(name), std::ios::binary) << data;
}

std::vector<uint8_t> BackendFixture::drawScreen() {
    platform->graphics().drawFrame(director()->getRunningScene());
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(platform->graphics().readPixels(platform->graphics().screen(), rgba));
    return rgba;
}

engine::Color4B BackendFixture::pixel(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    // For width 788, pixel (10, 2) starts at byte (2 * 788 + 10) * 4 = 6344.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

engine::Color4B BackendFixture::screenAt(float designX, float designY) {
    const std::vector<uint8_t> rgba = drawScreen();
    // Two pixels make a design unit, and design y runs up while rows run down: (100, 100) reads
    // pixel (200, 1200).
    return pixel(rgba, 788, static_cast<int>(designX * 2), static_cast<int>(1400 - designY * 2));
}

void BackendFixture::touch(int phase, engine::Vec2 at, int id) {
    engine::EventDispatcher& d = *director()->getEventDispatcher();
    if (phase == kBegan) d.dispatchTouchBegan(id, at);
    else if (phase == kMoved) d.dispatchTouchMoved(id, at);
    else d.dispatchTouchEnded(id, at);
}

void BackendFixture::tap(engine::Vec2 at) {
    touch(kBegan, at);
    touch(kEnded, at);
}

void BackendFixture::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    touch(kBegan, from);
    for (int i = 1; i <= steps; ++i) {
        director()->mainLoop(kFrame);
        // With 4 steps from x = 0 to 100 the moves land on 25, 50, 75 and 100, each after a frame
        // has run.
        touch(kMoved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    touch(kEnded, to);
}

::testing::AssertionResult near(engine::Color4B a, engine::Color4B e, int tolerance) {
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a))
        return ::testing::AssertionSuccess();
    // The int casts print the channels as numbers; a uint8_t would print as a character.
    return ::testing::AssertionFailure() << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ","
                                         << int(a.a) << ") want (" << int(e.r) << "," << int(e.g) << ","
                                         << int(e.b) << "," << int(e.a) << ")";
}
