/*
 * Checks both ways the shared screenshot path gets its image: a capture of a drawn frame, and the
 * fallback drawing made when a capture fails. Each test reads the size back from the PNG on disk,
 * so a path without a valid file behind it fails.
 */
#include "common/OrvikCommon.h"
#include "engine/store/FileUtils.h"
#include "support/GameHarness.h"
#include "support/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(CommonScreenshot, CaptureMakesTheSharedImageAPngOfTheScreen) {
    GameHarness h;
    h.launch();
    h.advance(0.5);
    OrvikCommon* common = OrvikCommon::getInstance();
    const std::string icon = common->GetScreenShotImgPath();

    common->ScreenCapture();
    h.advance(2.0 / 60);   // the capture is taken from the next drawn frame

    const std::string shot = common->GetScreenShotImgPath();
    EXPECT_NE(shot, icon);
    EXPECT_EQ(std::filesystem::path(shot).filename(), "screenshot.png");
    const auto size = ReadPngSize(shot);
    ASSERT_TRUE(size) << shot;
    // The visible area of 394 by 700 points at a content scale of 2 gives 788 by 1400 pixels.
    EXPECT_EQ(size->width, 788);
    EXPECT_EQ(size->height, 1400);
}

TEST(CommonScreenshot, AFailedCaptureDrawsTheSceneIntoTheWritableFolder) {
    GameHarness h;
    h.launch();
    h.advance(0.5);
    OrvikCommon* common = OrvikCommon::getInstance();

    // Calling the callback directly with a failure and an empty path forces the fallback, without
    // needing a capture to go wrong.
    common->afterCaptured(false, "");

    const std::string expected = engine::FileUtils::shared().getWritablePath() + "screenshot.png";
    EXPECT_EQ(common->GetScreenShotImgPath(), expected);
    const auto size = ReadPngSize(expected);
    ASSERT_TRUE(size);
    EXPECT_GT(size->width, 0);
    EXPECT_GT(size->height, 0);
}

} // namespace
