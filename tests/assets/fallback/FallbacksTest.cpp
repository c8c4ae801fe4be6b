// Missing or broken assets, string tables and configuration: the game still starts, reaches the
// main scene and plays a run on its defaults and fall-backs (the blank image, the default font,
// silence, English texts, the built-in configuration), and names once what it could not use.
#include "common/GameConfig.h"
#include "common/OrvikCommon.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/store/FileUtils.h"
#include "game/Game.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// what is taken away or spoiled, with the name its log line carries
const struct {
    const char* file;           // below the asset root
    const char* named;
} kSpoiled[] = {
    {"config.json", "config.json"},
    {"strings/en.json", "strings/en.json"},
    {"hd/Intro_Mid_Start_Bt.png", "Intro_Mid_Start_Bt.png"},
    {"hd/Intro_Mid_Bg.png", "Intro_Mid_Bg.png"},
    {"hd/Flower.plist", "Flower.plist"},
    {"hd/btn.mp3", "btn.mp3"},
    {"hd/kick.mp3", "kick.mp3"},
    {"hd/velomo_main.mp3", "velomo_main.mp3"},
};

enum class Spoil { Missing, Broken };

void PrintTo(Spoil spoil, std::ostream* out) { *out << (spoil == Spoil::Missing ? "missing files" : "broken files"); }

class FallbacksTest : public ::testing::TestWithParam<Spoil> {
protected:
    // a copy of the built assets with the files of kSpoiled taken away or filled with noise,
    // standing alone as the game's only resource root
    void SetUp() override {
        h.setUp();
        ASSERT_FALSE(HasFatalFailure());
        root = h.dataDir() + "/../assets";
        fs::copy(QUORVEL_ASSET_DIR, root, fs::copy_options::recursive);
        for (const auto& spoiled : kSpoiled) {
            const fs::path file = fs::path(root) / spoiled.file;
            ASSERT_TRUE(fs::exists(file)) << file;
            if (GetParam() == Spoil::Missing) fs::remove(file);
            else std::ofstream(file, std::ios::binary | std::ios::trunc) << "{\x01 not what it claims to be \xff";
        }
        engine::FileUtils::shared().setResourceRoots({root});
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
        GameConfig::Get().Reload();
    }
    void TearDown() override { engine::setLogSink(nullptr); }

    int LinesNaming(const std::string& name) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(name) != std::string::npos ? 1 : 0;
        return n;
    }

    GameHarness h{{.language = "en", .country = "US", .seed = 5}};
    std::string root;
    std::vector<std::string> lines;
};

TEST_P(FallbacksTest, TheGameStartsAndPlaysOnItsFallbacksAndNamesWhatItCouldNotUseOnce) {
    h.launch();
    ASSERT_FALSE(HasFatalFailure());
    h.advance(9);                                    // through the intro to the main scene
    GameHelper* helper = GameHelper::getInstance();
    ASSERT_NE(helper->pMainScene, nullptr) << "the main scene did not come";
    EXPECT_NE(h.findLabel("Shield"), nullptr);       // the main scene's captions are there
    // the English text of the code stands in for the table's ("NEW BEST SCORE!")
    EXPECT_EQ(OrvikCommon::getInstance()->GetStringFromKey("best_score_record", "BEST SCORE"), "BEST SCORE");
    EXPECT_EQ(GameConfig::Get().String("links.download").rfind("https://", 0), 0u);   // built in

    // a run, with its kicks, coins and flowers
    h.director().replaceScene(Game::createScene());
    h.advance(0.2);
    ASSERT_NE(helper->pGameScene, nullptr);
    for (int i = 0; i < 30; ++i) {
        h.tap({200, 300});
        h.advance(0.3);
    }
    h.director().replaceScene(Game::createScene());  // and a second one: nothing is said again
    h.advance(3);

    for (const auto& spoiled : kSpoiled) {
        SCOPED_TRACE(spoiled.file);
        EXPECT_GE(LinesNaming(spoiled.named), 1);
        EXPECT_LE(LinesNaming(spoiled.named), 2);    // one line, or the cause and its consequence
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, FallbacksTest, ::testing::Values(Spoil::Missing, Spoil::Broken),
                         [](const ::testing::TestParamInfo<Spoil>& info) {
                             return info.param == Spoil::Missing ? std::string("Missing") : std::string("Broken");
                         });

} // namespace
