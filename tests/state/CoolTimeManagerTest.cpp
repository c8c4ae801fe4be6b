/*
 * Checks a timer that counts seconds upwards to its full time, here 150, both while the game runs
 * and across a restart. Ticks add one second each; after a restart the saved stamp is compared
 * with the clock and the time away is added. A clock that went backwards makes the timer count the
 * lost span instead. Saving, moving the clock, loading and adjusting must follow in that order,
 * which RestartAfter takes care of.
 */
#include "StateFixture.h"

#include "data/CoolTimeData.h"
#include "engine/base/Clock.h"
#include "state/CoolTimeManager.h"

namespace {

const std::string kFreeGem = "FreeGem";

class CoolTimeManagerTest : public StateTest {
protected:
    CoolTimeManager* timers = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        timers = CoolTimeManager::getInstance();
    }
    void Tick(int times) {
        // Only the manager is ticked and the engine's clock stays where it is, so time away is
        // exactly what RestartAfter is given.
        for (int i = 0; i < times; ++i) timers->ControllCoolTime(0.5f);   // each call is one second
    }
    // save, spend `seconds` away (negative: the clock went back), start again from the store
    void RestartAfter(double seconds) {
        // The save stamps the present time, so it must come before the clock is moved; the
        // adjustment needs the loaded stamp, so it comes last.
        timers->pCoolTimeData->SaveData();
        engine::Clock::shared().advance(seconds);
        timers->InitData();
        timers->AdjustCoolTime();
    }
    // Looks the item up anew each time, so it reads what the latest restart has loaded.
    int Counted() { return timers->GetCoolTimeItem(kFreeGem)->nNowCoolTimeSec; }
};

// Done and enabled are separate states: a timer that was never started is done without running,
// and adds nothing to the reminder.
TEST_F(CoolTimeManagerTest, AFreshTimerIsDoneAndIdle) {
    EXPECT_TRUE(timers->CheckCoolTimeDone(kFreeGem));
    EXPECT_FALSE(timers->CheckCoolTimeEnable(kFreeGem));
    EXPECT_EQ(timers->GetRemainCoolTimeGapForLocalPush(), 0);
}

TEST_F(CoolTimeManagerTest, TicksCompleteTheTimerOnItsLastSecond) {
    timers->StartCoolTime(kFreeGem);
    EXPECT_EQ(timers->GetRemainCoolTimeStr(kFreeGem), "02:30");
    // 149 of 150 seconds leave a gap of 1; the next tick completes the timer.
    Tick(149);
    EXPECT_FALSE(timers->CheckCoolTimeDone(kFreeGem));
    EXPECT_EQ(timers->GetRemainCoolTimeGap(kFreeGem), 1);
    Tick(1);
    EXPECT_TRUE(timers->CheckCoolTimeDone(kFreeGem));
    EXPECT_EQ(timers->GetRemainCoolTimeGap(kFreeGem), 0);
    EXPECT_EQ(timers->GetRemainCoolTimeStr(kFreeGem), "02:30");   // a gap of 0 shows the full time
}

TEST_F(CoolTimeManagerTest, TimeAwayIsCreditedFromTheLastSave) {
    struct Case {
        double away;
        bool   done;
        int    counted;
        const char* text;
    };
    // Each case has 30 ticks before the time away. 30 + 100 = 130 leaves 20 seconds, 30 + 120 =
    // 150 is done with nothing over, and 30 + 200 = 230 is done with 80 over, so 70 seconds,
    // "01:10", are left to show.
    const Case cases[] = {
        {100, false, 130, "00:20"},
        {119, false, 149, "00:01"},
        {120, true, 0, "02:30"},
        {200, true, 80, "01:10"},   // what was carried over is taken off the next wait
    };
    for (const Case& c : cases) {
        // Starting again resets a timer still under way: the second case gets 30 + 119 = 149
        // although the first one ended at 130.
        timers->StartCoolTime(kFreeGem);
        Tick(30);
        RestartAfter(c.away);
        EXPECT_EQ(timers->CheckCoolTimeDone(kFreeGem), c.done) << "away " << c.away;
        EXPECT_EQ(Counted(), c.counted) << "away " << c.away;
        EXPECT_EQ(timers->GetRemainCoolTimeStr(kFreeGem), c.text) << "away " << c.away;
    }
}

TEST_F(CoolTimeManagerTest, TheClockGoingBackwardsMakesTheTimerCountTheLostSpan) {
    timers->StartCoolTime(kFreeGem);
    Tick(50);
    RestartAfter(-40);
    const CoolTimeItem* item = timers->GetCoolTimeItem(kFreeGem);
    EXPECT_TRUE(item->bAdjustCoolTime);
    // The 40 seconds the clock lost become the new length, while the count of 50 stays until the
    // next tick, which begins again at 1. The 40th tick completes the timer, clears the flag and
    // puts the length back to 150.
    EXPECT_EQ(item->nAdjustDelayCoolTime, 40);
    EXPECT_EQ(Counted(), 50);
    Tick(1);
    EXPECT_EQ(Counted(), 1);
    Tick(38);
    EXPECT_FALSE(timers->CheckCoolTimeDone(kFreeGem));
    Tick(1);
    EXPECT_TRUE(timers->CheckCoolTimeDone(kFreeGem));
    EXPECT_FALSE(item->bAdjustCoolTime);
    EXPECT_EQ(item->nAdjustDelayCoolTime, 150);
}

TEST_F(CoolTimeManagerTest, ADoneOrEndedTimerIsLeftAlone) {
    timers->StartCoolTime(kFreeGem);
    Tick(150);
    ASSERT_TRUE(timers->CheckCoolTimeDone(kFreeGem));
    // Neither ticks nor time away move a finished timer: it stays at 150 and nothing is carried
    // over.
    Tick(10);
    RestartAfter(500);
    EXPECT_EQ(Counted(), 150);
    EXPECT_TRUE(timers->CheckCoolTimeDone(kFreeGem));

    timers->StartCoolTime(kFreeGem);
    Tick(5);
    timers->EndCoolTime(kFreeGem);
    // An ended timer is neither done nor running, and its count stays at 5, where it was stopped.
    EXPECT_FALSE(timers->CheckCoolTimeDone(kFreeGem));
    EXPECT_FALSE(timers->CheckCoolTimeEnable(kFreeGem));
    Tick(10);
    EXPECT_EQ(Counted(), 5);
}

TEST_F(CoolTimeManagerTest, TheReminderGapIsTheLargestRunningGap) {
    timers->StartCoolTime(kFreeGem);
    Tick(30);
    // 150 - 30 = 120 seconds are left; after EndCoolTime the timer no longer counts towards the
    // reminder.
    EXPECT_EQ(timers->GetRemainCoolTimeGapForLocalPush(), 120);
    timers->EndCoolTime(kFreeGem);
    EXPECT_EQ(timers->GetRemainCoolTimeGapForLocalPush(), 0);
}

// the stamps pass 32 bits in January 2038: a timer saved before and read after is credited the
// time away, not taken for a clock gone backwards
TEST_F(CoolTimeManagerTest, TimeAwayAcross2038IsCreditedLikeAnyOther) {
    // 47 seconds before the largest signed 32-bit number, 2147483647, so the 100 seconds away go
    // past it.
    engine::Clock::shared().set(2147483600);
    timers->StartCoolTime(kFreeGem);
    Tick(30);
    RestartAfter(100);
    EXPECT_FALSE(timers->GetCoolTimeItem(kFreeGem)->bAdjustCoolTime);
    EXPECT_EQ(Counted(), 130);
    EXPECT_EQ(timers->GetCoolTimeItem(kFreeGem)->nLastPrevCoolTime, 2147483600) << "the save's stamp, read back whole";

    // more than 2^31 s away (a clock that jumped decades) completes the timer with what carries over
    RestartAfter(3e9);
    EXPECT_TRUE(timers->CheckCoolTimeDone(kFreeGem));
    EXPECT_EQ(Counted(), 130) << "(130 + 3e9) mod 150";
}

TEST(CoolTimeText, MinutesAndSecondsThenHoursFromOneHourUp) {
    // 3725 is 1 hour, 2 minutes and 5 seconds. 3599 and 3600 lie on either side of the change to
    // three parts, and a negative time shows as zero.
    const std::pair<int, const char*> cases[] = {
        {150, "02:30"}, {3725, "01:02:05"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"},
        {0, "00:00"},   {-1, "00:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CoolTimeManager::FormatRemainTime(seconds), text) << seconds;
}

} // namespace
