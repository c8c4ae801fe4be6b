/*
 * Checks the roster of hero pairs: buying and selecting them, the idle income they earn and the
 * pot that collects it. A pair earns only while the ball with the same id is open, so the roster
 * depends on GameBallManager, and purchases and collected income go through the wallet of
 * MoneyManager. Tests write the records directly to set a starting point, then call the roster and
 * read the records back. InitData reloads the saved record, which separates changes that were
 * saved from those held only in memory.
 */
#include "StateFixture.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"

#include <set>

namespace {

class GameHeroManagerTest : public StateTest {
protected:
    GameHeroManager* heroes = nullptr;
    GameHeroData* record = nullptr;
    MoneyData* wallet = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        heroes = GameHeroManager::getInstance();
        record = heroes->pGameHeroData;
        wallet = MoneyManager::getInstance()->pMoneyData;
    }
    // Sets the flag directly, so no coins are spent, nothing is saved and the selection stays.
    void OpenHero(int id) { heroes->GetHeroItem(id)->bIsOpen = true; }
    void OpenBall(int id) { GameBallManager::getInstance()->GetBallItem(id)->bIsOpen = true; }
    // a list button carrying the id as its tag
    engine::RefPtr<engine::Node> Button(int tag) {
        // The RefPtr holds the node until the end of the full expression, so the raw pointer from
        // get() stays valid during the call that reads the tag.
        engine::RefPtr<engine::Node> button(engine::Node::create());
        button->setTag(tag);
        return button;
    }
};

TEST_F(GameHeroManagerTest, IdleIncomeComesOnlyFromPairsWhoseBallIsOpen) {
    heroes->IncreaseAutoCoin();
    EXPECT_EQ(heroes->GetAutoCoin(), 2);        // pair 1 and ball 1: base 1, paid twice
    OpenHero(2);                                 // bought, but ball 2 is still locked
    heroes->IncreaseAutoCoin();
    EXPECT_EQ(heroes->GetAutoCoin(), 4);
    OpenBall(2);
    heroes->IncreaseAutoCoin();
    EXPECT_EQ(heroes->GetAutoCoin(), 10);       // + 2 x (1 + 2)
    OpenBall(6);                                 // a ball without its pair earns nothing
    heroes->IncreaseAutoCoin();
    EXPECT_EQ(heroes->GetAutoCoin(), 16);
}

TEST_F(GameHeroManagerTest, ThePotStopsAtItsCap) {
    for (int id : {2, 3}) {
        OpenHero(id);
        OpenBall(id);
    }
    record->nAutoCoin = 190;                     // income is 2 x (1 + 2 + 4) = 14 a tick
    // 190 + 14 would give 204, so this tick adds only the 10 that still fit.
    heroes->IncreaseAutoCoin();
    EXPECT_EQ(heroes->GetAutoCoin(), 200);
    EXPECT_TRUE(heroes->CheckAutoCoinMax());
    heroes->IncreaseAutoCoin();
    EXPECT_EQ(heroes->GetAutoCoin(), 200);
}

TEST_F(GameHeroManagerTest, CapUpgradesDoubleTheCapForTwentyMoreGemsEachTime) {
    // Exactly enough for the first three prices of 10, 30 and 50, which leaves 0 gems for the
    // fourth attempt.
    wallet->nCash = 10 + 30 + 50;
    record->nAutoCoin = 200;
    ASSERT_TRUE(heroes->CheckAutoCoinMax());
    struct Step {
        double cap, nextPrice;
        int    cash;
    };
    const Step steps[] = {{400, 30, 80}, {800, 50, 50}, {1600, 70, 0}};
    for (const Step& step : steps) {
        // The text names the cap that the next upgrade will give, so it has to be read before
        // upgrading.
        EXPECT_EQ(heroes->GetMaxCoinUpgradeStr(), OrvikCommon::getInstance()->TransNumberPostfix(step.cap));
        heroes->UpgradeAutoCoinMax(nullptr);
        EXPECT_EQ(heroes->GetMaxCoin(), step.cap);
        EXPECT_EQ(heroes->GetMaxCoinUpgradePrice(), step.nextPrice);
        EXPECT_EQ(wallet->nCash, step.cash);
    }
    EXPECT_EQ(heroes->GetAutoCoin(), 200);       // the pot itself is untouched
    EXPECT_FALSE(heroes->CheckAutoCoinMax());    // but no longer full
    heroes->UpgradeAutoCoinMax(nullptr);         // 0 gems for a price of 70: nothing changes
    EXPECT_EQ(heroes->GetMaxCoin(), 1600);
    EXPECT_EQ(heroes->GetMaxCoinUpgradePrice(), 70);
    EXPECT_EQ(wallet->nCash, 0);
}

TEST_F(GameHeroManagerTest, CollectingThePotPaysItIntoTheWallet) {
    record->nAutoCoin = 1500;
    heroes->GetAutoCoinMoney(nullptr);
    EXPECT_EQ(heroes->GetAutoCoin(), 0);
    // The wallet starts with 10 coins, and the 1500 from the pot are added to them.
    EXPECT_EQ(wallet->nCoin, 1510);
    EXPECT_EQ(wallet->nBestCoin, 1510);
    EXPECT_EQ(wallet->nAhievCoinCount, 1);       // the coin marks are checked after collection
}

TEST_F(GameHeroManagerTest, BuyingAPairSpendsCoinsOpensSelectsAndSaves) {
    // Pair 4 costs 700, so 300 coins remain. The best balance is set by hand as well, to show that
    // spending does not lower it.
    wallet->nCoin = 1000;
    wallet->nBestCoin = 1000;
    heroes->BuyHero(Button(4).get());
    EXPECT_EQ(wallet->nCoin, 300);
    EXPECT_EQ(wallet->nBestCoin, 1000);
    EXPECT_TRUE(heroes->GetHeroItem(4)->bIsOpen);
    EXPECT_EQ(heroes->GetSelectedHeroId(), 4);
    EXPECT_EQ(heroes->GetPrevSelectHeroId(), 1);
    heroes->InitData();                          // the purchase was saved at once
    EXPECT_TRUE(heroes->GetHeroItem(4)->bIsOpen);
    EXPECT_EQ(heroes->GetSelectedHeroId(), 1);   // the selection waits for the next save
}

TEST_F(GameHeroManagerTest, APairThatCostsMoreThanTheBalanceIsNotBought) {
    // One coin short of the 200 that pair 2 costs.
    wallet->nCoin = 199;
    heroes->BuyHero(Button(2).get());
    heroes->BuyHero(Button(99).get());           // no such pair
    EXPECT_EQ(wallet->nCoin, 199);
    EXPECT_FALSE(heroes->GetHeroItem(2)->bIsOpen);
    EXPECT_EQ(heroes->GetSelectedHeroId(), 1);
}

TEST_F(GameHeroManagerTest, BuyingTheLastPairReportsAllFriendsAtMostThreeTimes) {
    struct Case {
        int reportsBefore, reportsAfter;
    };
    // The counter of reports rises by one with each completing purchase until it reaches 3, where
    // it stays.
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 3}}) {
        for (int id = 1; id <= 23; ++id) OpenHero(id);
        // The previous case bought pair 24, so it is locked again; otherwise this purchase would
        // not be the one that completes the roster.
        heroes->GetHeroItem(24)->bIsOpen = false;
        record->nHeroAll = c.reportsBefore;
        // The previous case also spent coins, so the balance is filled up again.
        wallet->nCoin = 4000000;
        heroes->BuyHero(Button(24).get());
        EXPECT_TRUE(heroes->IsOpenHeroAll());
        EXPECT_EQ(record->nHeroAll, c.reportsAfter) << "reports before " << c.reportsBefore;
    }
}

TEST_F(GameHeroManagerTest, SelectingNeedsAnExistingPair) {
    heroes->SelectHero(Button(7).get());
    EXPECT_EQ(heroes->GetSelectedHeroId(), 7);
    EXPECT_EQ(heroes->GetPrevSelectHeroId(), 1);
    // No pair has id 0, so the selection must stay at 7.
    heroes->SelectHero(Button(0).get());
    EXPECT_EQ(heroes->GetSelectedHeroId(), 7);
}

TEST_F(GameHeroManagerTest, TheAffordablePairIsTheLastLockedOneTheCoinsReach) {
    struct Case {
        double coin;
        bool   any;
        int    id;
    };
    // Pairs 2, 3 and 4 cost 200, 400 and 700. With 100 coins nothing is within reach and the id
    // falls back to 1; 699 is one coin short of pair 4, so pair 3 remains the answer.
    const Case cases[] = {{100, false, 1}, {200, true, 2}, {400, true, 3}, {699, true, 3}};
    for (const Case& c : cases) {
        wallet->nCoin = c.coin;
        EXPECT_EQ(heroes->IsBuyEnableHero(), c.any) << c.coin;
        EXPECT_EQ(heroes->GetBuyEnableHeroId(), c.id) << c.coin;
        EXPECT_EQ(heroes->CheckHeroBtnNoti(), c.any) << c.coin;
    }
    OpenHero(3);                                 // an open pair is no longer for sale
    wallet->nCoin = 400;
    EXPECT_EQ(heroes->GetBuyEnableHeroId(), 2);
}

TEST_F(GameHeroManagerTest, TheOtherPairIsNeverTheSelectedOne) {
    for (int selected : {1, 12, 24}) {
        heroes->SetSelectHeroId(selected);
        std::set<int> seen;
        // With an even draw from 24 ids, the chance of missing a given one in 500 tries is
        // (23/24)^500, less than one in a billion, so all 23 others can be expected in the set.
        for (int i = 0; i < 500; ++i) {
            const int other = heroes->GetNotSelectedHeroID();
            EXPECT_NE(other, selected);
            EXPECT_GE(other, 1);
            EXPECT_LE(other, 24);
            seen.insert(other);
        }
        EXPECT_EQ(seen.size(), 23u) << "selected " << selected;
    }
}

TEST_F(GameHeroManagerTest, DrawingTheSelectedLastPairWrapsToTheFirst) {
    heroes->SetSelectHeroId(24);
    // find a seed whose first draw from 1 to 24 is 24, then draw it again through the roster
    uint32_t seed = 0;
    // The loop has no upper bound and relies on some seed giving 24 as its first draw, which about
    // one in 24 should do.
    for (;; ++seed) {
        engine::seedRandom(seed);
        if (OrvikCommon::getInstance()->GetRandom(1, 24) == 24) break;
    }
    // The search has already used up the draw, so the generator is seeded again to repeat it. This
    // works only while GetNotSelectedHeroID makes the same draw from 1 to 24 first.
    engine::seedRandom(seed);
    EXPECT_EQ(heroes->GetNotSelectedHeroID(), 1);
}

TEST_F(GameHeroManagerTest, ListQueries) {
    EXPECT_EQ(heroes->GetImageHeroA(7), "Hero7_A_0");
    EXPECT_EQ(heroes->GetImageHeroB(24), "Hero24_B_0");
    // Income does not simply rise with the id: pair 6 earns 40, but pair 11 only 20.
    EXPECT_EQ(heroes->GetHeroAutoCoin(6), 40);
    EXPECT_EQ(heroes->GetHeroAutoCoin(11), 20);
    EXPECT_EQ(heroes->GetHeroAutoCoin(25), 1);   // no such pair
    EXPECT_EQ(heroes->GetUnlockHeroNum(), 23);
    // 23 locked pairs at 20 each make 460.
    EXPECT_EQ(heroes->GetUnlockAllHeroPrice(), 460);
}

TEST_F(GameHeroManagerTest, OpenAllOpensAndSavesEveryPair) {
    heroes->OpenAllHero();
    EXPECT_TRUE(heroes->IsOpenHeroAll());
    EXPECT_EQ(heroes->GetUnlockAllHeroPrice(), 0);
    heroes->InitData();
    EXPECT_TRUE(heroes->IsOpenHeroAll());
}

TEST_F(GameHeroManagerTest, ANegativeStoredGuideStepReadsAsZero) {
    record->nAtutoCoinGuide = -1;
    EXPECT_EQ(heroes->GetAutoCoinGuideNum(), 0);
    // Counting starts from the zero that is read, not from the stored -1, so one step gives 1 and
    // not 0.
    heroes->IncreaseAutoCoinGuideNum();
    EXPECT_EQ(heroes->GetAutoCoinGuideNum(), 1);
}

} // namespace
