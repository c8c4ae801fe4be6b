// The main scene as a player meets it: the shield offer, the badges, the Back key, the free-gem
// button and the delayed list flag.
#include "ui/front/FrontHarness.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/CoolTimeItem.h"
#include "data/MoneyData.h"
#include "host/DesktopHost.h"
#include "engine/base/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/store/UserDefault.h"
#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

namespace {

// Drives the main scene through taps, Back presses and direct calls to its handlers, then checks
// the nodes, the shared managers and the host's recorded calls. Most tests start from QuietMain,
// which sets up a state that opens nothing by itself, so whatever appears comes from the test's
// own action. Much of the scene works on timers (badges, the delayed list flag, the free-gem
// countdown), and those tests advance the clock just short of or just past the moment that
// matters. State lives in singletons, so it is set before the scene starts.
std::string Text(const std::string& key, const std::string& english) {
    return OrvikCommon::getInstance()->GetStringFromKey(key, english);
}

// a main scene with nothing in front: runs played, no pointer left, no affordable pair, no badge
struct QuietMain {
    // The harness is built in the initializer list, before the body writes to the managers.
    // startMain comes last because the scene reads these values as it is entered.
    explicit QuietMain(int gems) : f("US") {
        f.profile().nGameCount = 3;
        f.profile().nGuideNum = 9;
        MoneyManager::getInstance()->pMoneyData->nCoin = 0;
        MoneyManager::getInstance()->pMoneyData->nCash = gems;
        GameHeroManager::getInstance()->pGameHeroData->nAutoCoin = 0;
        f.startMain();
    }
    Main* main() { return f.main(); }
    // Searches afresh on each call and gives null once the offer is gone, so no test keeps a label
    // that a rebuild has removed.
    engine::Label* shieldCaption() { return f.h().findLabel(Text("shield_desc", "Shield")); }
    FrontHarness f;
};

TEST(MainShield, ExactlyThreeGemsBuyTheShieldForTheNextRun) {
    QuietMain q(3);
    // The hint checked further down belongs to the first days, so the day count is fixed at 1.
    q.f.profile().nDayCount = 1;
    ASSERT_NE(q.main(), nullptr);
    ASSERT_NE(q.shieldCaption(), nullptr);
    EXPECT_EQ(q.main()->pBall->getChildrenCount(), 0u);

    // The caption is only the text; its parent is the node to tap.
    q.f.tapNode(q.shieldCaption()->getParent());
    q.f.h().frame();
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 0);
    EXPECT_TRUE(GameBallManager::getInstance()->pGameBallData->bBallShield);
    // the shield and its gems are in the store at once, as a start after a crash would find them
    engine::UserDefault::shared().reload();
    // After the reload both managers fill their data again, so the next checks see what was saved
    // and not what was still in memory.
    MoneyManager::getInstance()->InitData();
    GameBallManager::getInstance()->InitData();
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 0);
    EXPECT_TRUE(GameBallManager::getInstance()->pGameBallData->bBallShield);
    EXPECT_EQ(q.shieldCaption(), nullptr) << "the offer is gone";
    EXPECT_EQ(q.main()->pBall->getChildrenCount(), 1u) << "the ball wears the shield";
    EXPECT_NE(q.f.h().findLabel(Text("shield_explain", "Get Shield!")), nullptr) << "the hint of the first days";

    // rebuilt as the closing lists do: still no offer
    q.main()->MakeMidGround();
    EXPECT_EQ(q.shieldCaption(), nullptr);
}

// One gem short of the price: nothing is taken, no shield is given and the offer stays.
TEST(MainShield, TwoGemsOpenTheShopNudgeInstead) {
    QuietMain q(2);
    q.f.tapNode(q.shieldCaption()->getParent());
    q.f.h().frame();
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 2);
    EXPECT_FALSE(GameBallManager::getInstance()->pGameBallData->bBallShield);
    EXPECT_NE(q.f.h().findLabel(Text("need_cash", "need_cash")), nullptr);
    EXPECT_NE(q.shieldCaption(), nullptr);
}

TEST(MainBadges, BuiltTopRightAddedByTheCheckTopLeftAndRemovedWhenTheRuleEnds) {
    FrontHarness f("US");
    f.profile().nGameCount = 3;
    f.profile().nGuideNum = 9;
    MoneyManager::getInstance()->pMoneyData->nCoin = 0;
    GameHeroData* heroes = GameHeroManager::getInstance()->pGameHeroData;
    heroes->nAutoCoin = heroes->nMaxAutoCoin;     // the pot is full: the friends button shows a badge
    f.startMain();
    Main* main = f.main();
    ASSERT_NE(main, nullptr);

    // Looks the badge up each time, since the check removes it and adds a new one. -1 stands for
    // no badge and cannot be mistaken for the two places expected here.
    auto badgeX = [&]() -> float {
        engine::Node* badge = main->pFriendBtn->getChildByTag(Main::kTagBadge);
        return badge ? badge->getPositionX() : -1;
    };
    const float buttonWidth = main->pFriendBtn->getContentSize().width;
    engine::Node* built = main->pFriendBtn->getChildByTag(Main::kTagBadge);
    ASSERT_NE(built, nullptr);
    // The built badge sits 5 from the right edge: on a button 100 wide, a badge 20 wide would be
    // at 75.
    EXPECT_FLOAT_EQ(badgeX(), buttonWidth - built->getContentSize().width - 5);
    EXPECT_EQ(main->pBallBtn->getChildByTag(Main::kTagBadge), nullptr);

    heroes->nAutoCoin = 0;
    // The pot is empty now; the timed check takes the badge away within these 2.05 seconds without
    // the scene being entered again.
    f.h().advance(2.05);
    EXPECT_EQ(main->pFriendBtn->getChildByTag(Main::kTagBadge), nullptr);

    heroes->nAutoCoin = heroes->nMaxAutoCoin;
    f.h().advance(2.0);
    // The position tells who placed the badge: 5 from the left is the timed check, not the build.
    EXPECT_FLOAT_EQ(badgeX(), 5);
}

TEST(MainBack, ToastGoesFirstAndLeavesTheSettingsPanel) {
    QuietMain q(0);
    GameHelper* helper = GameHelper::getInstance();
    helper->SettingPopup(q.main());
    // Opened after the settings panel, so the two Back presses below must take them off one at a
    // time, toast first.
    helper->ToastPopup(q.main(), "hello", 5.0f);
    ASSERT_NE(q.main()->getChildByTag(PopupKit::kTagToast), nullptr);
    ASSERT_NE(q.main()->getChildByTag(PopupKit::kTagSetting), nullptr);

    q.f.h().back();
    EXPECT_EQ(q.main()->getChildByTag(PopupKit::kTagToast), nullptr);
    EXPECT_NE(q.main()->getChildByTag(PopupKit::kTagSetting), nullptr);
    q.f.h().back();
    EXPECT_EQ(q.main()->getChildByTag(PopupKit::kTagSetting), nullptr);
}

TEST(MainBack, NothingOpenShowsTheQuitPanelAndASecondBackResumes) {
    QuietMain q(0);
    engine::Director* director = engine::Director::getInstance();
    q.f.h().back();
    EXPECT_NE(q.main()->getChildByTag(PopupKit::kTagPause), nullptr);
    EXPECT_TRUE(director->isPaused());

    // This Back arrives while the director is paused, and it has to remove the panel, resume the
    // engine and clear bPausePopup.
    q.f.h().back();
    EXPECT_EQ(q.main()->getChildByTag(PopupKit::kTagPause), nullptr);
    EXPECT_FALSE(director->isPaused());
    EXPECT_FALSE(GameHelper::getInstance()->bPausePopup);
}

TEST(MainBack, PausedKitPopupIsClosedAndTheEngineResumed) {
    QuietMain q(2);
    q.f.tapNode(q.shieldCaption()->getParent());     // the shop nudge pauses the engine
    q.f.h().frame();
    ASSERT_NE(q.main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    ASSERT_TRUE(engine::Director::getInstance()->isPaused());

    q.f.h().back();
    EXPECT_EQ(q.main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    // If the flag stayed set, PlayGame would go on ignoring the start button.
    EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);
}

TEST(MainLists, ListButtonsWaitForTheDelayedFlag) {
    QuietMain q(0);
    GameHelper* helper = GameHelper::getInstance();
    // Set by hand, with no list on screen, so the handler can only be refusing because of the
    // flag.
    helper->bListPopupOpen = true;
    q.main()->HeroPopup(nullptr);
    EXPECT_EQ(q.main()->nListKind, Main::kListNone) << "ignored while a list is open";

    q.main()->DelaySetShowMainPopupFlag();
    // The flag is still up at 0.25 s and down at 0.35 s, so the delay ends between the two.
    q.f.h().advance(0.25);
    EXPECT_TRUE(helper->bListPopupOpen);
    q.f.h().advance(0.1);
    EXPECT_FALSE(helper->bListPopupOpen);
    q.main()->BallPopup(nullptr);
    EXPECT_EQ(q.main()->nListKind, Main::kListBalls);
}

TEST(MainFreeGem, ReadyTapShowsTheVideoAndTheButtonCoolsDown) {
    QuietMain q(0);
    ASSERT_NE(q.f.h().findSprite("Intro_Video.png"), nullptr) << "ready: the video mark shows";
    EXPECT_EQ(q.main()->pFreeGemTimeLabel, nullptr);
    ASSERT_EQ(AdManager::getInstance()->HasVideoAd(), 1) << "the desktop host has a video ready";

    q.main()->VideoGift(nullptr);
    q.f.h().frame();
    EXPECT_FALSE(q.f.h().host().calls("ShowVideoAd").empty());
    EXPECT_TRUE(GameHelper::getInstance()->bGemVideoPending);
    // The cool time runs as soon as the video is asked for, while bGemVideoPending is still set.
    EXPECT_FALSE(CoolTimeManager::getInstance()->CheckCoolTimeDone("FreeGem"));
    ASSERT_NE(q.main()->pFreeGemTimeLabel, nullptr) << "cooling: the countdown shows";
    EXPECT_EQ(q.f.h().findSprite("Intro_Video.png"), nullptr);

    // a second tap while cooling asks for nothing more
    const auto asked = q.f.h().host().calls("ShowVideoAd").size();
    q.main()->VideoGift(nullptr);
    // Compares with the count taken before the second tap, so only a new request would fail.
    EXPECT_EQ(q.f.h().host().calls("ShowVideoAd").size(), asked);
    EXPECT_NE(q.f.h().findLabel(Text("not_ready_ad", "Try later")), nullptr);
}

// a real press lasts a moment: the one-second tick must not rebuild the button under the finger
TEST(MainFreeGem, APressHeldAcrossTheTickFiresOnceAndTheButtonStays) {
    QuietMain q(0);
    // Both nodes are kept to compare pointers later: a rebuilt button would be a different node
    // even if it looked the same.
    engine::Node* button = q.main()->getChildByTag(Main::kTagFreeGem);
    engine::Sprite* video = q.f.h().findSprite("Intro_Video.png");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(video, nullptr);
    const engine::Size size = video->getParent()->getContentSize();
    // The press goes to the middle of the video mark's parent, converted to world coordinates for
    // the dispatcher.
    const engine::Vec2 at = video->getParent()->convertToWorldSpace({size.width / 2, size.height / 2});

    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The matching end below passes the same 900 and the same point, which makes the two calls one
    // press.
    events->dispatchTouchBegan(900, at);
    q.f.h().advance(1.2);                           // a tick passes while the finger is down
    EXPECT_EQ(q.main()->getChildByTag(Main::kTagFreeGem), button) << "not rebuilt while it shows the same";
    EXPECT_EQ(q.f.h().findSprite("Intro_Video.png"), video);
    EXPECT_GT(video->getOpacity(), 0) << "the pulse runs on, it does not restart transparent";
    events->dispatchTouchEnded(900, at);
    q.f.h().frame();
    // Exactly one: the held press must neither be lost at the tick nor fire twice.
    EXPECT_EQ(q.f.h().host().calls("ShowVideoAd").size(), 1u);
    EXPECT_TRUE(GameHelper::getInstance()->bGemVideoPending);

    // cooling: the countdown label is updated in place; the ready state comes back with a rebuild
    engine::Node* cooling = q.main()->getChildByTag(Main::kTagFreeGem);
    engine::Label* countdown = q.main()->pFreeGemTimeLabel;
    ASSERT_NE(countdown, nullptr);
    const std::string before = countdown->getString();
    q.f.h().advance(2.0);
    EXPECT_EQ(q.main()->getChildByTag(Main::kTagFreeGem), cooling);
    // Same node, other text: the tick rewrites the label and leaves the button alone.
    EXPECT_NE(countdown->getString(), before);
    CoolTimeManager* cool = CoolTimeManager::getInstance();
    // Moves the cool time forward to one second before its end. With 100 s remaining it would add
    // 99, and the 1.5 s that follow carry it over.
    cool->GetCoolTimeItem("FreeGem")->nNowCoolTimeSec += cool->GetRemainCoolTimeGap("FreeGem") - 1;
    q.f.h().advance(1.5);
    // The rebuild drops the label, so countdown must not be used from here on.
    EXPECT_EQ(q.main()->pFreeGemTimeLabel, nullptr);
    EXPECT_NE(q.f.h().findSprite("Intro_Video.png"), nullptr);
}

TEST(MainStart, StartWaitsForOpenPopupsThenRunsTheGame) {
    QuietMain q(0);
    GameHelper* helper = GameHelper::getInstance();
    // The flag alone stands for an open popup; none is created.
    helper->bPopupOpen = true;
    q.main()->PlayGame(nullptr);
    q.f.h().frame();
    ASSERT_NE(q.f.main(), nullptr) << "a popup in front keeps the main scene";

    helper->bPopupOpen = false;
    q.main()->PlayGame(nullptr);
    q.f.h().frame();
    EXPECT_EQ(q.f.main(), nullptr);
    bool game = false;
    // The running scene is a container, so the Game is looked for among its children by type.
    for (engine::Node* child : q.f.h().runningScene()->getChildren()) game = game || dynamic_cast<Game*>(child);
    EXPECT_TRUE(game);
}

TEST(MainScreens, MainSceneDrawn) {
    QuietMain q(5);
    q.f.h().advance(1.0);
    EXPECT_NE(q.f.h().findSprite("Intro_Mid_Bg.png"), nullptr);
    EXPECT_TRUE(q.f.h().screenshot(FrontHarness::shotPath("front_main.png")));
}

} // namespace

namespace {

TEST(MainVisits, TheAllBallsAchievementIsCountedOnThreeVisitsOnly) {
    QuietMain q(0);
    GameBallManager::getInstance()->OpenAllBall();
    GameBallData* balls = GameBallManager::getInstance()->pGameBallData;
    // Reset after the balls are opened, so the count starts from the first visit in the loop.
    balls->nBallAll = 0;
    // Five visits against a limit of three: the last two must leave the count alone.
    for (const int expected : {1, 2, 3, 3, 3}) {
        q.f.startMain();
        EXPECT_EQ(balls->nBallAll, expected);
    }
}

TEST(MainVisits, NoAllBallsCountWhileABallIsLocked) {
    QuietMain q(0);
    // Checks the premise: at least one ball is still locked in a fresh profile.
    EXPECT_FALSE(GameBallManager::getInstance()->IsOpenBallAll());
    const int before = GameBallManager::getInstance()->pGameBallData->nBallAll;
    q.f.startMain();
    EXPECT_EQ(GameBallManager::getInstance()->pGameBallData->nBallAll, before);
}

} // namespace
