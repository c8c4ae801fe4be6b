// The bot on the real game, through the program's own input queue: it presses what a tutorial
// shows, answers the consent question, and never stalls on a popup: whatever opens over the main
// scene, it deals with it as a player would and goes on to the next run.
#include "app/AutoplayBot.h"
#include "app/ProgramControls.h"

#include "data/GameHeroData.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "host/DesktopHost.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60;

// the bot plays frame by frame, as in the program, until the condition holds or the time is up
bool Play(GameHarness& h, AutoplayBot& bot, double seconds, const std::function<bool()>& done) {
    ProgramControls controls(h.platform());
    for (long frame = 0; frame < static_cast<long>(seconds / kFrame); ++frame) {
        if (done()) return true;
        bot.Advance(kFrame, controls);
        h.frame();
    }
    return done();
}

Main* RunningMain(GameHarness& h) {
    Main* main = GameHelper::getInstance()->pMainScene;
    return main && h.runningScene() == main->getParent() ? main : nullptr;
}

Game* RunningGame(GameHarness& h) {
    Game* game = GameHelper::getInstance()->pGameScene;
    return game && h.runningScene() == game->getParent() ? game : nullptr;
}

// the guide step the run is built from: 0 is the first-play tutorial, 3 a normal run
class AutoplayRun : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayRun, TheBotPasses) {
    const int guide = GetParam();
    GameHarness h({.language = "en", .country = "US", .seed = 7});
    h.launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = guide;
    helper->pGameHelperData->nGuideSubNum = 1;
    h.director().replaceScene(Game::createScene());
    h.frame();
    ASSERT_NE(helper->pGameScene, nullptr);
    const int before = h.effectsPlayed("kick.mp3");
    AutoplayBot bot(7);
    Play(h, bot, 9, [&] {                              // past the tutorial's 7.5 s
        if (guide == 3) helper->pGameScene->bReviving = true;   // enemies pass through
        return false;
    });
    EXPECT_GT(h.effectsPlayed("kick.mp3") - before, 0) << "guide " << guide;
}

INSTANTIATE_TEST_SUITE_P(Runs, AutoplayRun, ::testing::Values(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Tutorial") : std::string("Normal");
                         });

TEST(AutoplayConsent, TheBotAnswersTheQuestionAndReachesTheMainScene) {
    GameHarness h({.language = "en", .country = "DE", .seed = 7});
    h.launch();
    ASSERT_FALSE(HasFatalFailure());
    AutoplayBot bot(7);
    ASSERT_TRUE(Play(h, bot, 20, [&] { return RunningMain(h) != nullptr; }));
    ASSERT_EQ(h.host().calls("Data_OK").size(), 1u);
    EXPECT_TRUE(GameHelper::getInstance()->pGameHelperData->bGDPR_P);
}

// what opens over the main scene, and what must be true once the bot has closed it
struct Nudge {
    const char*                 name;
    double                      coins;          // the wallet as the main scene is entered
    std::function<void(Main*)>  open;
    std::function<void(GameHarness&)> check;
};

class AutoplayNudge : public ::testing::TestWithParam<Nudge> {};

TEST_P(AutoplayNudge, TheBotDealsWithItAndGoesOnToPlay) {
    const Nudge& nudge = GetParam();
    GameHarness h({.language = "en", .country = "US", .seed = 7});
    h.launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = 9;      // past the tutorial and the pointers
    helper->pGameHelperData->nGuideSubNum = 2;
    helper->pGameHelperData->nGameCount = 6;
    MoneyManager::getInstance()->pMoneyData->nCoin = nudge.coins;
    h.advance(8);                                // the intro, then the main scene
    Main* main = RunningMain(h);
    ASSERT_NE(main, nullptr);
    nudge.open(main);
    ASSERT_NE(main->getChildByTag(PopupKit::kTagKitPopup), nullptr) << nudge.name << " is not open";

    AutoplayBot bot(11);
    ASSERT_TRUE(Play(h, bot, 20, [&] { return !main->getChildByTag(PopupKit::kTagKitPopup); })) << "it stalled";
    nudge.check(h);
    EXPECT_TRUE(Play(h, bot, 40, [&] { return RunningGame(h) != nullptr; })) << "it never went on to play";
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, AutoplayNudge,
    ::testing::Values(
        Nudge{"Share", 10, [](Main* main) { GameHelper::getInstance()->ShareScreenNudgePopup(main, false); },
              [](GameHarness& h) {
                  EXPECT_EQ(h.host().calls("ShareSNS").size(), 1u);
                  EXPECT_EQ(MoneyManager::getInstance()->pMoneyData->nCash,
                            5 + GameHelper::getInstance()->GetShareRewardGems())
                      << "closing after the share pays its gems";
              }},
        Nudge{"Review", 10, [](Main* main) { GameHelper::getInstance()->ReviewNudgePopup(main); },
              [](GameHarness&) {}},
        Nudge{"ShopWhenGemsRanShort", 10, [](Main* main) { GameHelper::getInstance()->ShopNudgePopup(main); },
              [](GameHarness&) {}},
        Nudge{"Notice", 10, [](Main* main) { GameHelper::getInstance()->NotifyPopup(main, "Success!", true); },
              [](GameHarness&) {}}),
    [](const ::testing::TestParamInfo<Nudge>& info) { return std::string(info.param.name); });

// the pair the main scene offers on entry is bought from the friends list the nudge opens
TEST(AutoplayNudgeOutcome, TheOfferedPairIsBought) {
    GameHarness h({.language = "en", .country = "US", .seed = 7});
    h.launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper::getInstance()->pGameHelperData->nGuideNum = 9;
    GameHelper::getInstance()->pGameHelperData->nGameCount = 6;
    MoneyManager::getInstance()->pMoneyData->nCoin = 250;   // pair 2 costs 200
    AutoplayBot bot(11);
    EXPECT_TRUE(Play(h, bot, 60, [&] { return RunningGame(h) != nullptr; }));
    const HeroItem* pair = GameHeroManager::getInstance()->GetHeroItem(2);
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->bIsOpen);
    EXPECT_EQ(GameHeroManager::getInstance()->GetSelectedHeroId(), 2);
}

} // namespace
