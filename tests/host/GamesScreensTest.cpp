// The desktop games service's own screens over the running game: they show what the service holds,
// take every touch and key while they are up, and close on a tap or Back.
#include "support/GameHarness.h"

#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/DesktopHost.h"
#include "host/HostScreen.h"
#include "platform/HostCalls.h"
#include "ui/GameHelper.h"
#include "ui/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

namespace {

class GamesScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launch();
        GameHelperData& profile = *GameHelper::getInstance()->pGameHelperData;
        profile.nGameCount = 3;   // no start guide, no pointer in front
        profile.nGuideNum = 9;
        engine::Director::getInstance()->replaceScene(Main::createScene());
        h.frame();
        main = h.runningScene();
    }

    // the middle of the main scene's Start button
    engine::Vec2 StartButton() {
        engine::Node* image = h.findSprite("Intro_Mid_Start_Bt.png");
        EXPECT_NE(image, nullptr);
        if (!image) return {};
        return image->convertToWorldSpace({image->getContentSize().width / 2, image->getContentSize().height / 2});
    }

    // the label that names a line of the screen up, or null
    engine::Label* Line(const std::string& name) {
        engine::Node* page = ShownHostScreen();
        if (!page) return nullptr;
        for (engine::Node* child : page->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == name) return label;
        return nullptr;
    }

    GameHarness h{{.language = "en", .country = "US", .seed = 7}};
    engine::Scene* main = nullptr;
};

TEST_F(GamesScreensTest, TheAchievementScreenShowsWhatIsUnlockedAndATapClosesIt) {
    GameHelper* helper = GameHelper::getInstance();
    helper->AchievementsClear("velomo_coin_1000");
    helper->AchievementsClear("velomo_open_allball");
    helper->AchievementsClear("velomo_open_allball");   // a repeat unlocks nothing more
    helper->AchievementsClear("no_such_key");            // an empty id: nothing to unlock
    HostCallVoid(HostMethods::AchievementsClear, {std::string("CgkIunlistedAAAAAA")});

    helper->ShowAchievements();
    ASSERT_NE(ShownHostScreen(), nullptr);
    EXPECT_NE(h.findLabel("3 / 11"), nullptr) << "ten configured, one more held";
    ASSERT_NE(Line("velomo_coin_1000"), nullptr);
    ASSERT_NE(Line("velomo_coin_10000"), nullptr);
    ASSERT_NE(Line("CgkIunlistedAAAAAA"), nullptr) << "an id the configuration does not name shows as itself";
    EXPECT_NE(Line("velomo_coin_1000")->getColor(), Line("velomo_coin_10000")->getColor())
        << "unlocked and locked look different";
    EXPECT_EQ(Line("velomo_open_allball")->getColor(), Line("velomo_coin_1000")->getColor());

    const engine::Vec2 start = StartButton();
    const std::size_t sounds = h.sounds().size();
    h.tap(start);
    h.frame();
    EXPECT_EQ(ShownHostScreen(), nullptr) << "a tap closes it";
    EXPECT_EQ(h.runningScene(), main) << "and reaches nothing under it";
    EXPECT_EQ(h.sounds().size(), sounds);
}

TEST_F(GamesScreensTest, TheLeaderboardScreenShowsTheBestScoresAndBackClosesOnlyIt) {
    GameHelper* helper = GameHelper::getInstance();
    helper->RecordScore("321", "S2");
    helper->RecordScore("100", "S2");   // a board keeps its best
    helper->RecordScore("4500", "C");

    helper->ShowLeaderboard();
    ASSERT_NE(ShownHostScreen(), nullptr);
    EXPECT_NE(h.findLabel("321"), nullptr);
    EXPECT_EQ(h.findLabel("100"), nullptr);
    EXPECT_NE(h.findLabel("4500"), nullptr);
    EXPECT_NE(Line("S1"), nullptr) << "a board with no score yet is listed too";

    h.back();
    EXPECT_EQ(ShownHostScreen(), nullptr);
    Main* layer = nullptr;
    for (engine::Node* child : main->getChildren())
        if (auto* found = dynamic_cast<Main*>(child)) layer = found;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildByTag(PopupKit::kTagPause), nullptr) << "Back went to the screen, not to the game";
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());

    // a second Back is the game's again: the quit panel
    h.back();
    EXPECT_NE(layer->getChildByTag(PopupKit::kTagPause), nullptr);
}

TEST_F(GamesScreensTest, ShowingAScreenAgainReplacesTheOneUp) {
    GameHelper::getInstance()->ShowLeaderboard();
    GameHelper::getInstance()->ShowAchievements();
    int pages = 0;
    for (engine::Node* child : main->getChildren()) pages += child->getName() == ShownHostScreen()->getName();
    EXPECT_EQ(pages, 1);
    EXPECT_NE(Line("velomo_coin_1000"), nullptr);
    EXPECT_EQ(Line("S1"), nullptr);
}

} // namespace
