// The nudge that the first main scene opens, at launch and after a cloud restore, comes with the
// intro's sign-in on the new scene: each of its buttons still closes it, and the scene takes touches
// again.
#include "ui/front/FrontHarness.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/DesktopHost.h"
#include "support/PngFile.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const std::string& key) { return OrvikCommon::getInstance()->GetStringFromKey(key, key); }

enum class Nudge { None, HeroBuy, Review };
enum class When { Launch, Restore };

// what makes the next main scene open the nudge; the rest of the profile asks for nothing
void Arrange(FrontHarness& f, Nudge nudge) {
    f.profile().nGuideNum = 9;
    f.profile().bReviewOK = false;
    f.profile().nGameCount = nudge == Nudge::Review ? 10 : 3;
    MoneyManager::getInstance()->pMoneyData->nCoin = nudge == Nudge::HeroBuy ? 1e12 : 0;
}

// frames until a main scene is running (the intro takes some seconds)
Main* AdvanceToMain(FrontHarness& f) {
    for (int frame = 0; frame < 60 * 15 && !f.main(); ++frame) f.h().frame();
    return f.main();
}

// the first main scene of the launch, or of the restart after restoring a copy that asks for the nudge
Main* FirstMainScene(FrontHarness& f, Nudge nudge, When when) {
    Arrange(f, when == When::Launch ? nudge : Nudge::None);
    if (!AdvanceToMain(f) || when == When::Launch) return f.main();

    GameHelper* helper = GameHelper::getInstance();
    Arrange(f, nudge);
    helper->SaveDataForCloud();
    Arrange(f, Nudge::None);
    helper->LoadDataForCloud();
    for (int frame = 0; frame < 60 * 5 && f.main(); ++frame) f.h().frame();
    if (f.main()) return nullptr;   // the copy did not restart the game at the intro
    return AdvanceToMain(f);
}

struct CloseCase {
    const char* name;
    Nudge       nudge;
    When        when;
    const char* button;     // the caption's key, or null for the Back key
};

class LaunchNudgeTest : public ::testing::TestWithParam<CloseCase> {};

TEST_P(LaunchNudgeTest, EachButtonClosesTheNudge) {
    const CloseCase c = GetParam();
    FrontHarness f("US");
    Main* main = FirstMainScene(f, c.nudge, c.when);
    ASSERT_NE(main, nullptr);
    GameHelper* helper = GameHelper::getInstance();
    ASSERT_NE(main->getChildByTag(PopupKit::kTagKitPopup), nullptr) << "the nudge opened";
    ASSERT_TRUE(helper->bPopupOpen);
    const std::string message = Text(c.nudge == Nudge::Review ? "review" : "go_check_hero");
    ASSERT_NE(f.h().findLabel(message), nullptr);

    if (c.button) {
        engine::Label* caption = f.h().findLabel(Text(c.button));
        ASSERT_NE(caption, nullptr) << c.button;
        f.tapNode(caption);
    } else {
        f.h().back();
    }
    f.h().frame();
    EXPECT_EQ(main->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    EXPECT_EQ(f.h().findLabel(message), nullptr);
    EXPECT_FALSE(helper->bPopupOpen);
    EXPECT_FALSE(f.h().director().isPaused());

    if (c.nudge == Nudge::HeroBuy && c.button) {
        // the button's way on: the friends list, and behind it nothing once it closes
        EXPECT_NE(main->getChildByTag(Main::kTagList), nullptr) << "the friends list opened";
        // Back takes the list's tutorial toast first, then the list
        for (int press = 0; press < 3 && main->getChildByTag(Main::kTagList); ++press) {
            f.h().back();
            f.h().advance(0.2);
        }
        f.h().advance(0.5);
        EXPECT_EQ(main->getChildByTag(Main::kTagList), nullptr);
        EXPECT_EQ(main->getChildByTag(PopupKit::kTagKitPopup), nullptr);
        EXPECT_EQ(f.h().findLabel(message), nullptr) << "the nudge does not come back";
    }
    if (c.nudge == Nudge::Review && c.button && std::string(c.button) == "ok") {
        EXPECT_TRUE(f.profile().bReviewOK);
        EXPECT_FALSE(f.h().host().calls("OpenURL").empty()) << "the store page";
    }

    // the scene takes touches again: the settings button opens its panel
    f.h().advance(0.5);
    engine::Sprite* settings = f.h().findSprite("Setting.png");
    ASSERT_NE(settings, nullptr);
    f.tapNode(settings);
    EXPECT_NE(main->getChildByTag(PopupKit::kTagSetting), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Nudges, LaunchNudgeTest,
    ::testing::Values(CloseCase{"HeroBuyCheckAtLaunch", Nudge::HeroBuy, When::Launch, "confirm"},
                      CloseCase{"HeroBuyBackAtLaunch", Nudge::HeroBuy, When::Launch, nullptr},
                      CloseCase{"ReviewOkAtLaunch", Nudge::Review, When::Launch, "ok"},
                      CloseCase{"ReviewCancelAtLaunch", Nudge::Review, When::Launch, "cancel"},
                      CloseCase{"ReviewBackAtLaunch", Nudge::Review, When::Launch, nullptr},
                      CloseCase{"HeroBuyCheckAfterRestore", Nudge::HeroBuy, When::Restore, "confirm"},
                      CloseCase{"ReviewOkAfterRestore", Nudge::Review, When::Restore, "ok"},
                      CloseCase{"ReviewCancelAfterRestore", Nudge::Review, When::Restore, "cancel"}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// the launch's nudges drawn before and after their first button, in each language, for a look
class LaunchNudgeShotTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LaunchNudgeShotTest, TheNudgeIsDrawnAndGoesWithItsButton) {
    const std::string language = GetParam();
    struct Shot {
        const char* name;
        Nudge       nudge;
        const char* button;
    };
    for (const Shot& shot : {Shot{"review", Nudge::Review, "ok"}, Shot{"hero_buy", Nudge::HeroBuy, "confirm"}}) {
        SCOPED_TRACE(shot.name);
        FrontHarness f("US", language);
        Main* main = FirstMainScene(f, shot.nudge, When::Launch);
        ASSERT_NE(main, nullptr);
        f.h().advance(3.0);     // the pointer toasts and sparkles are over
        const std::string stem = FrontHarness::shotPath(std::string("launch_nudge_") + shot.name + "_" + language);
        ASSERT_TRUE(f.h().screenshot(stem + "_before.png"));

        engine::Label* caption = f.h().findLabel(Text(shot.button));
        ASSERT_NE(caption, nullptr);
        f.tapNode(caption);
        for (int press = 0; press < 3 && main->getChildByTag(Main::kTagList); ++press) {
            f.h().back();
            f.h().advance(0.2);
        }
        f.h().advance(1.0);
        ASSERT_EQ(main->getChildByTag(PopupKit::kTagKitPopup), nullptr);
        ASSERT_TRUE(f.h().screenshot(stem + "_after.png"));

        const std::optional<PngSize> size = ReadPngSize(stem + "_after.png");
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, 788);
        EXPECT_EQ(size->height, 1400);
        // the dimmer darkened the whole screen and the panel covered its middle
        const std::optional<double> change = PngDifference(stem + "_before.png", stem + "_after.png");
        ASSERT_TRUE(change.has_value());
        EXPECT_GT(*change, 10.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LaunchNudgeShotTest, ::testing::Values("en", "ko"),
                         [](const auto& info) { return info.param; });

} // namespace
