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
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Opens the desktop host's achievement and leaderboard pages through GameHelper and inspects them
// as node trees, finding a line by the text of its label. The fixture launches the game, sets up
// the profile and keeps the main scene it switches to, so a test can tell whether a tap or Back
// was taken by the page or reached the game below. Scores and achievements are fed in before a
// page is opened, and the page is then checked against them. The titles suite makes its own
// harness for each language instead, and checks that no line shows a raw key.
class GamesScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launch();
        GameHelperData& profile = *GameHelper::getInstance()->pGameHelperData;
        profile.nGameCount = 3;   // no start guide, no pointer in front
        profile.nGuideNum = 9;
        // The profile is filled in before the main scene is created, so the scene is built from
        // those values. The frame that follows lets the director make the switch before the
        // running scene is kept.
        engine::Director::getInstance()->replaceScene(Main::createScene());
        h.frame();
        main = h.runningScene();
    }

    // the middle of the main scene's Start button
    engine::Vec2 StartButton() {
        // A fatal assertion cannot be used in a function that returns a value, so a missing button
        // is recorded as a failure and the origin is returned.
        engine::Node* image = h.findSprite("Intro_Mid_Start_Bt.png");
        EXPECT_NE(image, nullptr);
        if (!image) return {};
        return image->convertToWorldSpace({image->getContentSize().width / 2, image->getContentSize().height / 2});
    }

    // the label that names a line of the screen up, or null
    engine::Label* Line(const std::string& name) {
        // Only direct children of the page are compared, and the whole text must match.
        engine::Node* page = ShownHostScreen();
        if (!page) return nullptr;
        for (engine::Node* child : page->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == name) return label;
        return nullptr;
    }

    // The language is fixed because the tests look lines up by their English titles.
    GameHarness h{{.language = "en", .country = "US", .seed = 7}};
    engine::Scene* main = nullptr;
};

TEST_F(GamesScreensTest, TheAchievementScreenShowsWhatIsUnlockedAndATapClosesIt) {
    GameHelper* helper = GameHelper::getInstance();
    helper->AchievementsClear("velomo_coin_1000");
    helper->AchievementsClear("velomo_open_allball");
    helper->AchievementsClear("velomo_open_allball");   // a repeat unlocks nothing more
    helper->AchievementsClear("no_such_key");            // an empty id: nothing to unlock
    // Goes straight to the host, past the helper's lookup of keys, to give it an id that the
    // configuration does not list.
    HostCallVoid(HostMethods::AchievementsClear, {std::string("CgkIunlistedAAAAAA")});

    helper->ShowAchievements();
    ASSERT_NE(ShownHostScreen(), nullptr);
    // Three distinct ids are unlocked: the 1,000 coins, all balls and the unlisted one. The repeat
    // and the empty id add nothing, and the unlisted id raises the total from 10 to 11.
    EXPECT_NE(h.findLabel("3 / 11"), nullptr) << "ten configured, one more held";
    ASSERT_NE(Line("1,000 Coins"), nullptr);
    ASSERT_NE(Line("10,000 Coins"), nullptr);
    ASSERT_NE(Line("CgkIunlistedAAAAAA"), nullptr) << "an id the configuration does not name shows as itself";
    EXPECT_EQ(Line("velomo_coin_1000"), nullptr) << "entries are named by their titles, not their keys";
    EXPECT_NE(Line("1,000 Coins")->getColor(), Line("10,000 Coins")->getColor())
        << "unlocked and locked look different";
    EXPECT_EQ(Line("All Balls Unlocked")->getColor(), Line("1,000 Coins")->getColor());

    // The tap is aimed at the Start button beneath the page, where a leak would do something
    // visible: a change of scene or a sound.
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
    EXPECT_NE(Line("Normal: Best Score"), nullptr) << "a board with no score yet is listed too";

    h.back();
    EXPECT_EQ(ShownHostScreen(), nullptr);
    // The Main layer is a child of the scene, and the quit panel is looked up by tag on that
    // layer, so it has to be found first.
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
    // Counts the scene's children that carry the shown page's name; a first page left behind under
    // the same name would make it 2. The two lookups after it tell which page stayed.
    for (engine::Node* child : main->getChildren()) pages += child->getName() == ShownHostScreen()->getName();
    EXPECT_EQ(pages, 1);
    EXPECT_NE(Line("1,000 Coins"), nullptr);
    EXPECT_EQ(Line("Normal: Best Score"), nullptr);
}

// every line of both pages is titled from the player's string table, in each language
struct TitlesCase {
    const char*              language;
    std::vector<std::string> achievements;      // some of the titles the page must show
    std::vector<std::string> leaderboards;
};

class GamesScreenTitlesTest : public ::testing::TestWithParam<TitlesCase> {};

TEST_P(GamesScreenTitlesTest, EveryEntryIsNamedByItsTitleNotItsKey) {
    // The language is set when the harness is built, so each case needs its own.
    GameHarness h({.language = GetParam().language, .country = "US", .seed = 7});
    h.launch();
    const auto lines = [] {
        std::vector<std::string> texts;
        if (engine::Node* page = ShownHostScreen())
            for (engine::Node* child : page->getChildren())
                if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
        return texts;
    };
    // Being a void lambda, it may use a fatal assertion. That leaves only the lambda, so an empty
    // achievements page does not keep the leaderboards from being checked.
    const auto expectTitles = [&](const std::vector<std::string>& titles, const char* page) {
        const std::vector<std::string> shown = lines();
        ASSERT_FALSE(shown.empty()) << page;
        for (const std::string& title : titles)
            EXPECT_NE(std::find(shown.begin(), shown.end(), title), shown.end()) << page << " lacks " << title;
        for (const std::string& text : shown) {
            EXPECT_EQ(text.find("velomo_"), std::string::npos) << page << " shows a key: " << text;
            // Board keys are compared with the whole text, since a title such as "Most Coins" may
            // contain the letter C.
            for (const char* board : {"C", "S1", "S2", "S3", "S4"}) EXPECT_NE(text, board) << page;
        }
    };
    GameHelper::getInstance()->ShowAchievements();
    expectTitles(GetParam().achievements, "achievements");
    // Opened without closing the achievements first, so the lines read next depend on the new page
    // replacing the old.
    GameHelper::getInstance()->ShowLeaderboard();
    expectTitles(GetParam().leaderboards, "leaderboards");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GamesScreenTitlesTest,
    ::testing::Values(TitlesCase{"en",
                                 {"All Friends Unlocked", "Played the Hell Stage", "1,000,000 Coins"},
                                 {"Most Coins", "Normal: Best Score", "Hell: Best Score"}},
                      TitlesCase{"ko",
                                 {"친구 모두 열기", "지옥 스테이지 플레이", "코인 1,000,000개"},
                                 {"코인 순위", "보통: 최고 점수", "지옥: 최고 점수"}}),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace
