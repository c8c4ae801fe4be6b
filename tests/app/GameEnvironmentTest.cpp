#include "app/GameEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(GameEnvironment, UnbuiltAssetsAskTheUserToBuildFirst) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(CheckBuiltAssets(folder.path(), error));
    EXPECT_NE(error.find("Build the game first"), std::string::npos) << error;

    // the folder the configure step makes holds fonts, not yet the drawn images
    std::filesystem::create_directories(folder.path() + "/hd/fonts");
    EXPECT_FALSE(CheckBuiltAssets(folder.path(), error));

    std::ofstream(folder.path() + "/hd/blank.png") << "png";
    error.clear();
    EXPECT_TRUE(CheckBuiltAssets(folder.path(), error));
    EXPECT_EQ(error, "");
}

} // namespace
