// The runner, ball and enemy sizes against the game scene's rules: an enemy that would reach the ball is
// one the free runner can knock away at the same height, no enemy is fast enough to slip through the
// knock-away window between two frames, and an enemy hits with a part of itself the player can see.
#include "ImageProbe.h"

#include <gtest/gtest.h>

namespace {

const artgen::Manifest& manifest() {
    static const artgen::Manifest m = artgen::loadManifest(QUORVEL_ART_MANIFEST).manifest;
    return m;
}

const artgen::ImageEntry& entry(const std::string& name) {
    const auto* s = manifest().find(name);
    if (!s) throw std::runtime_error("no image " + name);
    return *s;
}

constexpr double kScreenW = 394;

} // namespace

TEST(Playfield, TheTwoRunnersNeverOverlap) {
    // the lower runner sweeps 180 below the upper one
    for (int i = 1; i <= 24; ++i)
        for (const char* side : {"_A_01.png", "_B_01.png"})
            EXPECT_LT(entry("Hero" + std::to_string(i) + side).height, 180) << i << side;
}

TEST(Playfield, AnEnemyThatWouldReachTheBallCanBeKnockedAwayAtThatHeight) {
    const auto& runner = entry("Hero1_A_01.png");
    const auto& ball = entry("Ball1_S.png");
    for (int stage = 1; stage <= 4; ++stage)
        for (const char* look : {"A", "B", "C", "D"}) {
            const auto& enemy = entry("Stage0" + std::to_string(stage) + "_" + look + "_01.png");
            // the hit point (e y + 15) inside the ball's box; the ball rides at holder y + 21
            const double holderY = 300;
            const double lowest = holderY + 21 - ball.height / 2 - 15, highest = holderY + 21 + ball.height / 2 - 15;
            for (double ey = lowest; ey <= highest; ey += 0.5) {
                const double freeY = holderY;  // the same height, after the pass
                const bool footOverlaps = ey + 3 < freeY + runner.height && ey + 3 + enemy.height * 0.25 > freeY;
                const bool knocked = footOverlaps && ey + enemy.height * 0.5 >= freeY && ey <= freeY + runner.height * 0.5;
                EXPECT_TRUE(knocked) << enemy.name << " at y offset " << ey - holderY;
            }
        }
}

TEST(Playfield, NoEnemySlipsThroughTheKnockAwayWindowInOneFrame) {
    // the window is runner x <= enemy x < runner x + runner width - 20 (the foot box starts 20 in);
    // the fastest enemy jumps 250 + W in 1.0 s
    const double fastestStep = (250 + kScreenW) / 1.0 / 60;
    for (int i = 1; i <= 24; ++i) {
        const auto& runner = entry("Hero" + std::to_string(i) + "_A_01.png");
        EXPECT_GT(runner.width - 20, 2 * fastestStep) << runner.name;
    }
}

TEST(Playfield, EnemiesHitWithAVisiblePartOfThemselves) {
    for (int stage = 1; stage <= 4; ++stage)
        for (const char* look : {"A", "B", "C", "D"})
            for (int frame = 1; frame <= 3; ++frame) {
                const auto& enemy = entry("Stage0" + std::to_string(stage) + "_" + look + "_0" + std::to_string(frame) + ".png");
                std::vector<std::string> errors;
                auto image = artgen::renderImage(enemy, manifest(), errors);
                ASSERT_TRUE(image);
                // the hit point (e x + w / 3, e y + 15) with y up, in pixels; any drawn pixel within 4 units
                const int px = static_cast<int>(enemy.width / 3 * 2), py = static_cast<int>((enemy.height - 15) * 2);
                bool seen = false;
                for (int dy = -8; dy <= 8 && !seen; ++dy)
                    for (int dx = -8; dx <= 8 && !seen; ++dx) seen = arttest::pixelAt(image->surface(), px + dx, py + dy).a > 0.5;
                EXPECT_TRUE(seen) << enemy.name << " hits with empty space";
            }
}
