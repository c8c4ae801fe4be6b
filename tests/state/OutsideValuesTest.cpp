// Stored values of any size, as a damaged or hand-edited store gives them: the rules answer with
// numbers in range instead of wrapping (the sanitizer build stops on any overflow or bad cast).
#include "StateFixture.h"

#include "data/CoolTimeData.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "state/AdManager.h"
#include "data/AdData.h"
#include "state/CoolTimeManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "data/GameHeroData.h"
#include "data/StageItem.h"
#include "ui/GameHelper.h"
#include "ui/lists/StageBlockList.h"

#include <climits>
#include <cmath>

namespace {

// The timer these tests use. It runs 150 seconds, and the expected remainders are worked out from
// that.
const std::string kFreeGem = "FreeGem";

using OutsideValuesTest = StateTest;

// The cases fit 25 for each day left until day 10: day 9 gives 25 and day -1 gives 11 * 25 = 275.
// Past that day the price stops at 0, and a product too large for an int stops at INT_MAX.
TEST_F(OutsideValuesTest, AStageCostsAtMostTheLargestPriceWhateverTheDayCount) {
    GameStageManager* stages = GameStageManager::getInstance();
    const struct {
        int days;
        int price;
    } cases[] = {{INT_MIN, INT_MAX}, {-1, 275}, {INT_MAX, 0}, {9, 25}};
    for (const auto& c : cases) {
        SetDayCount(c.days);
        EXPECT_EQ(stages->GetStagePrice(4), c.price) << c.days;
    }
}

TEST_F(OutsideValuesTest, ATimerStampFromTheFutureNeverWaitsLongerThanTheTimer) {
    CoolTimeManager* timers = CoolTimeManager::getInstance();
    // The stamps are 64-bit: 1 << 50 does not fit in an int, and the first sum is made in 64 bits
    // so that it cannot overflow.
    for (const int64_t stamp : {static_cast<int64_t>(kStartTime) + 1000000000, int64_t{INT_MAX}, int64_t{1} << 50}) {
        SCOPED_TRACE(stamp);
        timers->StartCoolTime(kFreeGem);
        // Planted after the start, so the running timer holds this stamp when AdjustCoolTime works
        // from it.
        timers->GetCoolTimeItem(kFreeGem)->nLastPrevCoolTime = stamp;
        timers->AdjustCoolTime();
        EXPECT_LE(timers->GetRemainCoolTimeGap(kFreeGem), 150);
        EXPECT_GE(timers->GetRemainCoolTimeGap(kFreeGem), 0);
    }
}

TEST_F(OutsideValuesTest, AStampFromLongAgoFinishesTheTimer) {
    CoolTimeManager* timers = CoolTimeManager::getInstance();
    timers->StartCoolTime(kFreeGem);
    // The time passed since this stamp is far beyond 150 seconds, and the difference is itself too
    // large for an int.
    timers->GetCoolTimeItem(kFreeGem)->nLastPrevCoolTime = INT_MIN;
    timers->AdjustCoolTime();
    EXPECT_TRUE(timers->CheckCoolTimeDone(kFreeGem));
}

TEST_F(OutsideValuesTest, CountedSecondsOfAnySizeGiveARemainderInRange) {
    CoolTimeManager* timers = CoolTimeManager::getInstance();
    const struct {
        int counted;
        int remain;
    } cases[] = {{INT_MIN, INT_MAX}, {-5, 155}, {INT_MAX, 150 - INT_MAX}};
    // The remainder is 150 less the counted seconds: -5 gives 155. From INT_MIN the result would
    // pass the top of int and is held at INT_MAX; from INT_MAX it is negative but fits, and is
    // returned as it is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        timers->StartCoolTime(kFreeGem);
        CoolTimeItem* item = timers->GetCoolTimeItem(kFreeGem);
        item->nNowCoolTimeSec = c.counted;
        EXPECT_EQ(timers->GetRemainCoolTimeGap(kFreeGem), c.remain);
        EXPECT_FALSE(timers->GetRemainCoolTimeStr(kFreeGem).empty());
        // One more second on top of INT_MAX must not wrap, and after the adjustment even a count
        // that began at INT_MIN is zero or more.
        timers->ControllCoolTime(1);
        timers->AdjustCoolTime();
        EXPECT_GE(item->nNowCoolTimeSec, 0);
    }
}

TEST_F(OutsideValuesTest, CountersAndBalancesAtTheirEndsStayThere) {
    MoneyManager* money = MoneyManager::getInstance();
    money->pMoneyData->nCash = INT_MAX;
    money->AddCash(10);
    EXPECT_EQ(money->GetCash(), INT_MAX);

    AdData* ads = AdManager::getInstance()->pAdData;
    ads->nDailyVideoCnt = INT_MAX;
    AdManager::getInstance()->ShowVideoAd(1);
    EXPECT_EQ(ads->nDailyVideoCnt, INT_MAX);

    // a stored cap price beyond every int is refused like any price above the gems held
    GameHeroData* heroes = GameHeroManager::getInstance()->pGameHeroData;
    // Converting 1e300 to an int is undefined in C++, so the price has to be compared with the
    // gems before any conversion.
    heroes->nMaxAutoUpgradePrice = 1e300;
    money->pMoneyData->nCash = INT_MAX;
    GameHeroManager::getInstance()->UpgradeAutoCoinMax(nullptr);
    EXPECT_EQ(money->GetCash(), INT_MAX);
    // NaN compares false with every number, so neither "too dear" nor "affordable" holds; the test
    // asks only that the balance does not go negative.
    heroes->nMaxAutoUpgradePrice = std::nan("");
    GameHeroManager::getInstance()->UpgradeAutoCoinMax(nullptr);
    EXPECT_GE(money->GetCash(), 0);
}

TEST_F(OutsideValuesTest, GuideStepsAtTheTopOfTheRangeStayThereWhenRaised) {
    GameHelper* helper = GameHelper::getInstance();
    // Each row names a field, the method that raises it and the method that reads it, so both
    // guide counters go through the same check. The field is set directly, as a loaded store would
    // leave it.
    const struct {
        int GameHelperData::*step;
        void (GameHelper::*raise)();
        int (GameHelper::*read)();
    } cases[] = {
        {&GameHelperData::nGuideNum, &GameHelper::IncreaseGuideNum, &GameHelper::GetGuideNum},
        {&GameHelperData::nGuideSubNum, &GameHelper::IncreaseGuideSubNum, &GameHelper::GetGuideSubNum},
    };
    for (const auto& c : cases) {
        helper->pGameHelperData->*c.step = INT_MAX;
        (helper->*c.raise)();
        EXPECT_EQ((helper->*c.read)(), INT_MAX);
    }
}

TEST_F(OutsideValuesTest, TheIdleCoinGuideStepAtTheTopOfTheRangeStaysThereWhenRaised) {
    GameHeroManager* heroes = GameHeroManager::getInstance();
    // A plain increment here would be signed overflow, which is undefined.
    heroes->pGameHeroData->nAtutoCoinGuide = INT_MAX;
    heroes->IncreaseAutoCoinGuideNum();
    EXPECT_EQ(heroes->GetAutoCoinGuideNum(), INT_MAX);
}

TEST_F(OutsideValuesTest, TheDaysLeftOfAStageStayInRangeWhateverTheDayCount) {
    StageItem stage;
    stage.STAGE_DAY = 10;
    // Days left are 10 less the day count: -1 gives 11 and 3 gives 7. A count past the stage's day
    // gives 0, not a negative number, and 10 - INT_MIN, too large for an int, gives INT_MAX.
    const struct {
        int days;
        int left;
    } cases[] = {{INT_MIN, INT_MAX}, {-1, 11}, {3, 7}, {INT_MAX, 0}};
    for (const auto& c : cases) {
        SetDayCount(c.days);
        EXPECT_EQ(StageBlockList::DaysLeft(&stage), c.left) << c.days;
    }
}

} // namespace
