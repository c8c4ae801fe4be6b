// The games and cloud popups, and the service's screens behind their buttons, drawn over the main
// scene in every language the game speaks, saved for a look (FrontHarness::shotPath).
#include "ui/front/FrontHarness.h"

#include "support/PngFile.h"

#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/HostScreen.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The parameter is the language code the game is launched in.
class GamesPopupShotTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GamesPopupShotTest, BothPopupsAndTheServiceScreensDrawOverTheMainScene) {
    GameHarness h({.language = GetParam(), .country = "US", .seed = 7});
    h.launch();
    GameHelperData& profile = *GameHelper::getInstance()->pGameHelperData;
    // Set before the main scene is created, so that it is built from these values.
    profile.nGameCount = 3;
    profile.nGuideNum = 9;
    engine::Director::getInstance()->replaceScene(Main::createScene());
    h.frame();
    GameHelper* helper = GameHelper::getInstance();
    Main* main = helper->pMainScene;
    ASSERT_NE(main, nullptr);
    // Gives the host an achievement and a score before its two screens are drawn.
    helper->AchievementsClear("velomo_coin_1000");
    helper->RecordScore("42", "S1");

    // One picture: how to open it, how to find it while it is up, and how to close it. The same
    // lookup is used for both checks, so it must give null once closed.
    struct Shot {
        const char* name;
        std::function<void()> open;
        std::function<engine::Node*()> shown;
        std::function<void()> close;
    };
    // The lambdas hold references to the locals above, so the list must not outlive this function;
    // main stays valid because no step here replaces the scene.
    const std::vector<Shot> shots = {
        {"games_popup", [&] { helper->GoogleGamePopup(main); },
         [&] { return main->getChildByTag(PopupKit::kTagGamesPopup); }, [&] { helper->GoogleGameClose(nullptr); }},
        {"cloud_popup", [&] { helper->CloudPopup(main); },
         [&] { return main->getChildByTag(PopupKit::kTagGamesPopup); }, [&] { helper->GoogleGameClose(nullptr); }},
        {"achievements_screen", [&] { helper->ShowAchievements(); }, [] { return ShownHostScreen(); },
         [&] { h.back(); }},
        {"leaderboard_screen", [&] { helper->ShowLeaderboard(); }, [] { return ShownHostScreen(); },
         [&] { h.back(); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.open();
        h.advance(0.5);
        ASSERT_NE(shot.shown(), nullptr);
        // The language is part of the name, or the second run would overwrite the first:
        // games_popup_en.png, games_popup_ko.png.
        const std::string path = FrontHarness::shotPath(std::string(shot.name) + "_" + GetParam() + ".png");
        ASSERT_TRUE(h.screenshot(path));
        const std::optional<PngSize> size = ReadPngSize(path);
        ASSERT_TRUE(size.has_value());
        // The 394 by 700 design size at two pixels a unit: 394 * 2 = 788 and 700 * 2 = 1400.
        EXPECT_EQ(size->width, 788);
        EXPECT_EQ(size->height, 1400);
        // Each one has to be gone before the next opens, since a popup refuses to open over
        // another.
        shot.close();
        EXPECT_EQ(shot.shown(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GamesPopupShotTest, ::testing::Values("en", "ko"),
                         [](const auto& info) { return info.param; });

} // namespace
