// The scrolling backgrounds of a run stay whole: frame after frame, no line of the layers behind
// (or of the black under them) shows where the two copies of a layer meet.
#include "game/GameRunFixture.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

int Difference(engine::Color4B a, engine::Color4B b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// the longest run of rows in which column x stands out from both its neighbours while they match
// each other: a line one pixel wide drawn by nothing but a gap
int LongestLine(const ScreenPixels& frame, int x) {
    constexpr int kStandsOut = 40;
    int longest = 0, run = 0;
    for (int y = 0; y < frame.height; ++y) {
        const engine::Color4B here = frame.pixel(x, y), left = frame.pixel(x - 1, y), right = frame.pixel(x + 1, y);
        const bool line = Difference(here, left) > kStandsOut && Difference(here, right) > kStandsOut &&
                          Difference(left, right) < kStandsOut;
        run = line ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

class BackgroundSeamTest : public GameRunFixture, public ::testing::WithParamInterface<int> {
protected:
    // the pixel columns where copies meet: each copy's left edge on screen, and a column either side
    std::set<int> Joins() {
        std::set<int> columns;
        for (engine::Sprite* copy : game->arBgSprites) {
            const float edge = copy->convertToWorldSpace({0, 0}).x * 2;
            if (edge <= 1 || edge >= 787) continue;
            for (int dx = -1; dx <= 1; ++dx) columns.insert(static_cast<int>(std::floor(edge)) + dx);
        }
        return columns;
    }
};

TEST_P(BackgroundSeamTest, NoFrameOfARunShowsWhereTheCopiesMeet) {
    StartRun(GetParam());
    KeepRunAlive();
    constexpr int kLine = 40;   // pixel rows: 20 design units of one straight column
    int seams = 0;
    // every frame of the first loops of the fastest layers, and of a stretch a minute later
    const auto scan = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            h.frame();
            const ScreenPixels shown = h.pixels();
            for (int x : Joins()) {
                const int line = LongestLine(shown, x);
                if (line < kLine) continue;
                ++seams;
                ADD_FAILURE() << "at " << h.director().getTotalTime() << " s: a seam " << line
                              << " pixels tall at column " << x;
            }
        }
    };
    scan(300);
    h.advance(60);
    scan(120);
    EXPECT_EQ(seams, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, BackgroundSeamTest, ::testing::Values(1, 4),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

} // namespace
