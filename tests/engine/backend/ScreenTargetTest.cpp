// The screen target is made when a frame first needs it; given back, it leaves nothing of its
// pixels behind once the frames after it are drawn, though the renderer keeps the framebuffer
// it drew the screen through.
#include "BackendFixture.h"
#include "support/ResidentMemory.h"

#include <SDL.h>

#include <vector>

class ScreenTargetTest : public BackendFixture {};

TEST_F(ScreenTargetTest, IsMadeForTheFirstFrameDrawnIntoIt) {
    engine::SdlGraphics& graphics = platform->graphics();
    ASSERT_NE(graphics.sdlRenderer(), nullptr);
    EXPECT_FALSE(graphics.hasScreen()) << "the renderer alone needs no screen";
    graphics.drawFrame(scene);
    ASSERT_TRUE(graphics.hasScreen());
    EXPECT_EQ(graphics.screen()->getPixelWidth(), graphics.screenPixelWidth());
    EXPECT_EQ(graphics.screen()->getPixelHeight(), graphics.screenPixelHeight());
}

TEST_F(ScreenTargetTest, GivenBackItsPixelsGoBackToTheSystem) {
    if (kOwnAllocator) GTEST_SKIP() << "not glibc's allocator";
    engine::SdlGraphics& graphics = platform->graphics();
    std::vector<uint8_t> rgba;
    // a frame captured into the screen, then the window's own frame after it
    const auto captured = [&] {
        graphics.drawFrame(scene);
        ASSERT_TRUE(graphics.readPixels(graphics.screen(), rgba));
    };
    // the driver lets go of what a frame drew into once frames after it are done
    const auto windowFrames = [&] {
        for (int i = 0; i < 3; ++i) {
            graphics.drawFrameInWindow(scene, {0, 0, 394, 700});
            SDL_RenderPresent(graphics.sdlRenderer());
            graphics.waitForPixels();
            platform->step();
        }
    };
    // whatever drawing into a screen needs once is made by a first one
    captured();
    graphics.giveBackScreen();
    windowFrames();
    const double without = residentMegabytes();
    captured();
    const double screenMegabytes =
        static_cast<double>(graphics.screenPixelWidth()) * graphics.screenPixelHeight() * 4 / kMegabyte;
    ASSERT_GT(residentMegabytes() - without, screenMegabytes * 0.8) << "a new screen takes its pixels";
    graphics.giveBackScreen();
    EXPECT_FALSE(graphics.hasScreen());
    windowFrames();
    EXPECT_LT(residentMegabytes() - without, screenMegabytes / 2);
}
