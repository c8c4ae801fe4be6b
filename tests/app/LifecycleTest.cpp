/*
 * Sends a game through background and foreground with GameHarness and checks what each crossing
 * leaves behind: the reminder, the saved records, the director and sound state, the timers and the
 * pause panel flag. Each test builds its own harness and, except where the point is a start
 * without records, launches it first. The tests then write to the same singletons the handlers
 * read, so a flag has to be set before the crossing it should affect. Time passes when a test
 * moves the clock.
 */
#include "app/GameApp.h"
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "host/DesktopHost.h"
#include "state/CoolTimeManager.h"
#include "state/MoneyManager.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kFreeGem = "FreeGem";

// Looks the data up again at each call and hands out the live object, so a write through it is
// what the game sees next.
GameHelperData& Profile() { return *GameHelper::getInstance()->pGameHelperData; }

TEST(Background, LeavesOneReminderDueFiveDaysAfterTheLastTrip) {
    GameHarness h;
    h.launch();
    ASSERT_FALSE(Profile().bPush);   // notifications on, as a new player has them

    // An earlier trip, so that a reminder left over from it would show up as a second pending
    // entry or as a due time at least 3600 seconds too early.
    h.background();
    h.advance(2);
    h.foreground();
    h.clock().advance(3600);
    const double lastTrip = static_cast<double>(h.clock().unixSeconds());
    h.background();

    const std::vector<PendingNotification> pending = h.notifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 100);
    // Five days are 5 * 86400 = 432000 seconds, counted from the second trip.
    EXPECT_EQ(pending[0].due, lastTrip + 432000);
    EXPECT_EQ(pending[0].message, OrvikCommon::getInstance()->GetStringFromKey("post_desc", "Play Now!!"));
    // Without this, an empty text on both sides of the comparison above would pass.
    EXPECT_FALSE(pending[0].message.empty());
}

TEST(Background, SchedulesNothingWithNotificationsOff) {
    GameHarness h;
    h.launch();
    // The flag reads backwards: true turns notifications off.
    Profile().bPush = true;
    h.background();
    EXPECT_TRUE(h.notifications().empty());
    EXPECT_TRUE(h.host().calls("showLocalNotification").empty());
}

TEST(Background, SavesWhatChangedInMemory) {
    GameHarness h;
    h.launch();
    MoneyManager::getInstance()->pMoneyData->nCoin = 12345;
    h.background();

    // a fresh start reads the records back from the store
    h.app().InitSetting();
    EXPECT_EQ(MoneyManager::getInstance()->pMoneyData->nCoin, 12345);
}

TEST(Background, StopsTheGameAndForegroundStartsItAgain) {
    GameHarness h;
    h.launch();
    engine::Director& director = h.director();

    h.background();
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimationRunning());
    // Guards the size() - 2 below, which would wrap round on an unsigned size under 2.
    ASSERT_GE(h.sounds().size(), 2u);
    EXPECT_EQ(h.sounds()[h.sounds().size() - 2].action, "pauseAllEffects");
    EXPECT_EQ(h.sounds().back().action, "pauseBackgroundMusic");

    h.foreground();
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimationRunning());
    ASSERT_GE(h.sounds().size(), 2u);
    EXPECT_EQ(h.sounds()[h.sounds().size() - 2].action, "resumeAllEffects");
    EXPECT_EQ(h.sounds().back().action, "resumeBackgroundMusic");
}

TEST(Foreground, LeavesSoundPausedWhenThePlayerTurnedItOff) {
    GameHarness h;
    h.launch();
    Profile().bSound = false;
    h.background();
    // Counted after background(), so that only calls made by foreground() can change the number.
    const std::size_t before = h.sounds().size();
    h.foreground();
    EXPECT_EQ(h.sounds().size(), before);
}

TEST(Foreground, CreditsTheTimeAwayToTheTimers) {
    GameHarness h;
    h.launch();
    CoolTimeManager* timers = CoolTimeManager::getInstance();
    timers->StartCoolTime(kFreeGem);
    const int full = timers->GetRemainCoolTimeGap(kFreeGem);

    h.background();
    h.clock().advance(100);
    h.foreground();
    EXPECT_EQ(timers->GetRemainCoolTimeGap(kFreeGem), full - 100);
}

TEST(Foreground, BeforeTheRecordsAreUpAdjustsNoTimer) {
    GameHarness h;
    h.setUp();   // the game's surroundings, but no launch yet
    ASSERT_FALSE(h.app().IsSettingReady());
    CoolTimeManager* timers = CoolTimeManager::getInstance();
    // No launch has prepared the timers here, so the test does it by hand.
    timers->InitData();
    timers->StartCoolTime(kFreeGem);
    const int full = timers->GetRemainCoolTimeGap(kFreeGem);

    h.clock().advance(100);
    h.foreground();
    // The same 100 seconds are taken off in the test above, so it is the foreground handler that
    // shortens the gap, not the reading of it.
    EXPECT_EQ(timers->GetRemainCoolTimeGap(kFreeGem), full);
}

TEST(Foreground, ClearsThePausePanelFlagUnlessTheSignInScreenShows) {
    struct Case {
        bool externalScreen;
        bool pausePopup;
        bool pausePopupAfter;
    };
    const Case cases[] = {
        {false, true, false},
        {true, true, true},     // the player is still on the sign-in screen
        {false, false, false},
        {true, false, false},
    };
    GameHarness h;
    h.launch();
    GameHelper* helper = GameHelper::getInstance();
    for (const Case& c : cases) {
        h.background();
        // One harness serves all four cases, so both flags are set each round, and after
        // background() so that nothing it does can disturb the case.
        helper->bExternalScreen = c.externalScreen;
        helper->bPausePopup = c.pausePopup;
        h.foreground();
        EXPECT_EQ(helper->bPausePopup, c.pausePopupAfter) << c.externalScreen << c.pausePopup;
    }
}

} // namespace
