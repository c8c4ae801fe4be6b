// A run in progress drawn headless: the field, both runners, the ball, enemies and the panel.
#include "GameRunFixture.h"

#include "support/PngFile.h"

#include <cstdlib>
#include <filesystem>

namespace {

using ScreenshotTest = GameRunFixture;

TEST_F(ScreenshotTest, ARunInProgressDrawsTheField) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    KeepRunAlive();
    for (int i = 0; i < 6; ++i) {
        h.advance(1.0);
        h.tap({300, 300});
    }
    h.advance(0.5);
    ASSERT_FALSE(game->arEnemies.empty());
    // GAME_SHOT=path keeps the picture for a person to look at
    const char* keep = std::getenv("GAME_SHOT");
    const std::string path = keep ? keep : h.dataDir() + "/run.png";
    ASSERT_TRUE(h.screenshot(path));
    const auto size = ReadPngSize(path);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 788);
    EXPECT_EQ(size->height, 1400);
    EXPECT_GT(std::filesystem::file_size(path), 10000u);   // a drawn field, not a blank frame
}

}
