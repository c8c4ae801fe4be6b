// A window's frame is drawn at the window's own pixels, not at the screen's and shrunk; a
// capture taken in a window still holds the 788 x 1400 screen, as drawn headless, though the
// screen is made only for that capture and given back after it.
#include "engine/backend/ImageDecoder.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "support/GameHarness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWindowWidth = 394, kWindowHeight = 700;

double Drawn(const engine::DrawStats& stats) { return stats.blendedPixels + stats.opaquePixels; }

struct Frame : engine::DrawObserver {
    void drawn(const engine::DrawCall& call) override {
        stats.add(call);
        calls.push_back(engine::RecordedDraw::of(call));
    }

    engine::DrawStats stats;
    std::vector<engine::RecordedDraw> calls;
};

// the next step of the window's loop, with what it asked of SDL
void WindowStep(GameHarness& h, Frame& frame) {
    engine::SdlGraphics& graphics = h.platform().graphics();
    graphics.observe(&frame);
    h.frame();
    graphics.observe(nullptr);
}

// a window is made by the first frame, once the game has launched and that frame has asked for
// its images, so they decode while the driver loads; it then draws that frame
TEST(WindowStart, TheFirstFrameAsksForItsImagesBeforeTheWindowIsMade) {
    GameHarness h{{.windowed = true}};
    h.launch();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    Frame first;
    WindowStep(h, first);
    EXPECT_GT(h.platform().graphics().imagesAskedBeforeRenderer(), 0u);
    ASSERT_NE(h.platform().window(), nullptr);
    EXPECT_GT(first.stats.calls, 0) << "the first frame is drawn, into the window made for it";
}

class WindowFrame : public ::testing::Test {
protected:
    void SetUp() override {
        h.launch();
        ASSERT_FALSE(HasFatalFailure());
        SDL_Window* window = h.platform().window();
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, kWindowWidth, kWindowHeight);
        h.advance(3);   // the main scene, settled
        int w = 0, h2 = 0;
        SDL_GetRendererOutputSize(h.platform().graphics().sdlRenderer(), &w, &h2);
        ASSERT_EQ(w, kWindowWidth);
        ASSERT_EQ(h2, kWindowHeight);
    }

    GameHarness h{{.windowed = true}};
};

TEST_F(WindowFrame, IsDrawnAtTheWindowsPixelsAQuarterOfTheScreens) {
    Frame window;
    WindowStep(h, window);
    ASSERT_GT(window.stats.calls, 0);
    // every vertex lands inside the window's pixels
    float right = 0, bottom = 0;
    for (const engine::RecordedDraw& call : window.calls)
        for (const SDL_Vertex& v : call.vertices) {
            right = std::max(right, v.position.x);
            bottom = std::max(bottom, v.position.y);
        }
    EXPECT_LE(right, kWindowWidth + 1.0f);
    EXPECT_LE(bottom, kWindowHeight + 1.0f);
    EXPECT_GT(right, kWindowWidth * 0.9f);

    // the same scene drawn into the screen blends four times the pixels
    Frame screen;
    h.platform().graphics().observe(&screen);
    h.pixels();
    h.platform().graphics().observe(nullptr);
    ASSERT_GT(Drawn(screen.stats), 0);
    EXPECT_NEAR(Drawn(window.stats) / Drawn(screen.stats), 0.25, 0.03);
}

TEST_F(WindowFrame, ShowsTheScreensPictureUpright) {
    engine::SdlGraphics& graphics = h.platform().graphics();
    graphics.drawFrameInWindow(h.runningScene(), {0, 0, kWindowWidth, kWindowHeight});
    std::vector<uint8_t> window(static_cast<std::size_t>(kWindowWidth) * kWindowHeight * 4);
    ASSERT_EQ(SDL_RenderReadPixels(graphics.sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, window.data(),
                                   kWindowWidth * 4), 0) << SDL_GetError();
    const ScreenPixels screen = h.pixels();
    // each window pixel against the screen's two by two it stands for: alike but for edges
    double difference = 0;
    for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWindowWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += screen.rgba[(static_cast<std::size_t>(2 * y + dy) * 788 + 2 * x + dx) * 4 + c];
                difference += std::abs(window[(static_cast<std::size_t>(y) * kWindowWidth + x) * 4 + c] - sum / 4.0);
            }
    EXPECT_LT(difference / (kWindowWidth * kWindowHeight * 3), 1.0) << "mean difference per channel";
}

TEST_F(WindowFrame, ACaptureHoldsTheScreenAsDrawnHeadless) {
    // seconds of window frames needed no screen: it is made for the capture
    ASSERT_FALSE(h.platform().graphics().hasScreen());
    const std::string path = h.dataDir() + "/captured.png";
    bool written = false;
    h.platform().graphics().captureNextFrame(path, [&](bool ok, const std::string&) { written = ok; });
    Frame captured;
    WindowStep(h, captured);
    h.platform().graphics().deliverCaptures(true);
    ASSERT_TRUE(written);
    EXPECT_FALSE(h.platform().graphics().hasScreen()) << "the screen outlived its capture";
    // the capture's frame went to the screen, at its size
    float right = 0;
    for (const engine::RecordedDraw& call : captured.calls)
        for (const SDL_Vertex& v : call.vertices) right = std::max(right, v.position.x);
    EXPECT_GT(right, kWindowWidth * 1.5f);

    const engine::DecodedImage image = engine::decodeImage(path);
    ASSERT_TRUE(image.surface) << image.error;
    const ScreenPixels headless = h.pixels();
    ASSERT_EQ(image.surface->w, 788);
    ASSERT_EQ(image.surface->h, 1400);
    ASSERT_EQ(headless.width, 788);
    ASSERT_EQ(image.surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    int differing = 0;
    for (int y = 0; y < image.surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(image.surface->pixels) + y * image.surface->pitch;
        differing += std::memcmp(row, headless.rgba.data() + static_cast<std::size_t>(y) * 788 * 4, 788 * 4) != 0;
    }
    EXPECT_EQ(differing, 0) << "rows of the capture that differ from the screen drawn headless";

    // and the next frame, with no capture waiting, is the window's again
    Frame next;
    WindowStep(h, next);
    float nextRight = 0;
    for (const engine::RecordedDraw& call : next.calls)
        for (const SDL_Vertex& v : call.vertices) nextRight = std::max(nextRight, v.position.x);
    EXPECT_LE(nextRight, kWindowWidth + 1.0f);
}

} // namespace
