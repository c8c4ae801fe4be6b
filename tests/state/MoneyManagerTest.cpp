#include "StateFixture.h"

#include "data/MoneyData.h"
#include "state/MoneyManager.h"

#include <functional>
#include <limits>

namespace {

class MoneyManagerTest : public StateTest {
protected:
    MoneyManager* money = nullptr;
    MoneyData* wallet = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        money = MoneyManager::getInstance();
        wallet = money->pMoneyData;
    }
};

TEST_F(MoneyManagerTest, TheBestCoinBalanceFollowsEveryChangeAndNeverDrops) {
    struct Step {
        const char* what;
        std::function<void(MoneyManager*)> change;
        double coin, best;
    };
    const Step steps[] = {
        {"set 50", [](MoneyManager* m) { m->SetCoin(50); }, 50, 50},
        {"spend 30", [](MoneyManager* m) { EXPECT_TRUE(m->UseCoin(30)); }, 20, 50},
        {"earn 100", [](MoneyManager* m) { m->AddCoin(100); }, 120, 120},
        {"spend too much", [](MoneyManager* m) { EXPECT_FALSE(m->UseCoin(121)); }, 120, 120},
        {"spend all", [](MoneyManager* m) { EXPECT_TRUE(m->UseCoin(120)); }, 0, 120},
        {"earn 3000000000", [](MoneyManager* m) { m->AddCoin(3000000000.0); }, 3000000000.0, 3000000000.0},
    };
    for (const Step& step : steps) {
        step.change(money);
        EXPECT_EQ(wallet->nCoin, step.coin) << step.what;
        EXPECT_EQ(wallet->nBestCoin, step.best) << step.what;
    }
}

TEST_F(MoneyManagerTest, GemsAreSpentOnlyWhenThereAreEnough) {
    ASSERT_EQ(wallet->nCash, 5);
    EXPECT_FALSE(money->UseCash(6));
    EXPECT_EQ(wallet->nCash, 5);
    EXPECT_TRUE(money->UseCash(5));
    EXPECT_EQ(wallet->nCash, 0);
    EXPECT_FALSE(money->UseCash(1));
    EXPECT_EQ(wallet->nCash, 0);
}

// a balance at the top of its range stays there: no wrap to a negative gem count, no infinite coins
TEST_F(MoneyManagerTest, AddsSaturateAtTheTopOfTheRange) {
    constexpr int kMostGems = std::numeric_limits<int>::max();
    constexpr double kMostCoins = std::numeric_limits<double>::max();
    const struct {
        int gemsBefore, added, gemsAfter;
    } gems[] = {
        {kMostGems - 3, 10, kMostGems},
        {kMostGems, 1, kMostGems},
        {kMostGems - 10, 10, kMostGems},
        {5, 10, 15},
    };
    for (const auto& c : gems) {
        wallet->nCash = c.gemsBefore;
        money->AddCash(c.added);
        EXPECT_EQ(wallet->nCash, c.gemsAfter) << c.gemsBefore << " + " << c.added;
    }
    EXPECT_TRUE(money->UseCash(7));
    EXPECT_EQ(wallet->nCash, 8);

    money->SetCoin(kMostCoins);
    money->AddCoin(kMostCoins);
    EXPECT_EQ(wallet->nCoin, kMostCoins);
    EXPECT_EQ(wallet->nBestCoin, kMostCoins);
}

// a gem count stored at the top of the range (as an old store may hold it) takes the next add
TEST_F(MoneyManagerTest, AStoredTopGemCountStaysAtTheTopOnTheNextAdd) {
    wallet->nCash = std::numeric_limits<int>::max();
    wallet->SaveData();
    money->InitData();
    ASSERT_EQ(money->GetCash(), std::numeric_limits<int>::max());
    money->AddCash(10);
    EXPECT_EQ(money->GetCash(), std::numeric_limits<int>::max());
}

// the four marks share one counter: each call sends every mark whose bound the counter has not passed
TEST_F(MoneyManagerTest, CoinAchievementsCountOnOneSharedCounter) {
    struct Case {
        double best;
        int    countBefore, countAfter;
    };
    const Case cases[] = {
        {999.99, 0, 0},
        {1000, 0, 1},
        {1000, 2, 3},
        {1000, 3, 3},        // the first bound is passed, no other mark reached
        {20000, 0, 2},
        {20000, 2, 4},       // the second call sends marks 1 and 2 again
        {20000, 6, 6},
        {100000, 6, 7},
        {1000000, 0, 4},
        {1000000, 11, 12},
        {1000000, 12, 12},
    };
    for (const Case& c : cases) {
        wallet->nBestCoin = c.best;
        wallet->nAhievCoinCount = c.countBefore;
        money->CoinAchievmentCheck();
        EXPECT_EQ(wallet->nAhievCoinCount, c.countAfter) << "best " << c.best << " count " << c.countBefore;
    }
}

TEST_F(MoneyManagerTest, RepeatedChecksStopOnceEveryBoundIsPassed) {
    wallet->nBestCoin = 20000;
    int calls = 0;
    while (calls < 10) {
        const int before = wallet->nAhievCoinCount;
        money->CoinAchievmentCheck();
        ++calls;
        if (wallet->nAhievCoinCount == before) break;
    }
    EXPECT_EQ(wallet->nAhievCoinCount, 6);   // mark 2 is sent until the counter passes 5
    EXPECT_EQ(calls, 5);                      // counts 0 -> 2 -> 4 -> 5 -> 6, then nothing
}

TEST_F(MoneyManagerTest, TheAchievementCheckReadsTheBestNotTheBalance) {
    money->SetCoin(5000);
    money->UseCoin(4990);
    money->CoinAchievmentCheck();
    EXPECT_EQ(wallet->nAhievCoinCount, 1);
}

} // namespace
