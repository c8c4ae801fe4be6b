// Purchases and rewards reach the store with what paid for them, in one write: a crash right
// after one never gives the price back or loses what was bought.
#include "StateFixture.h"

#include "data/AdData.h"
#include "data/CoolTimeData.h"
#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "engine/scene/Node.h"
#include "engine/store/UserDefault.h"
#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"

#include <functional>

namespace {

// The item number travels as the node's tag, so Button(4) asks for item 4. In a call such as
// BuyHero(Button(4).get()) the returned RefPtr is a temporary that lives to the end of the full
// expression, which keeps the raw pointer valid throughout the call.
engine::RefPtr<engine::Node> Button(int tag) {
    engine::RefPtr<engine::Node> button(engine::Node::create());
    button->setTag(tag);
    return button;
}

// Goes through the manager at each call, so a check made after the reload sees the record the
// manager holds by then.
MoneyData* Wallet() { return MoneyManager::getInstance()->pMoneyData; }

struct Purchase {
    const char*             name;
    std::function<void()>   act;
    std::function<void()>   expectSaved;    // checked on the records as the next start loads them
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Purchase's namespace;
// failures then show the name instead of the struct's bytes.
void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }

// StateTest already derives from ::testing::Test, so the parameter comes in through the interface
// alone; TestWithParam would add a second Test base.
class SaveTogetherTest : public StateTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(SaveTogetherTest, ThePurchaseAndItsPaymentAreOneWriteThatTheNextStartReads) {
    Wallet()->nCoin = 5000;
    Wallet()->nCash = 500;
    engine::UserDefault& store = engine::UserDefault::shared();
    // Counted after the balances are set, so whatever start-up wrote is left out of the
    // comparison.
    const int writes = store.getWriteCount();
    GetParam().act();
    // Exactly one: a second write would leave a moment with half the purchase stored, and none
    // would lose it.
    EXPECT_EQ(store.getWriteCount(), writes + 1);

    store.reload();     // as after a kill right now
    // The managers still hold what act changed in memory. Without loading the records again, the
    // checks could pass on values that never reached the store.
    BringUpRecords();
    GetParam().expectSaved();
}

INSTANTIATE_TEST_SUITE_P(Purchases, SaveTogetherTest, ::testing::Values(
    Purchase{"pair",
             [] { GameHeroManager::getInstance()->BuyHero(Button(4).get()); },
             [] {
                 EXPECT_TRUE(GameHeroManager::getInstance()->GetHeroItem(4)->bIsOpen);
                 EXPECT_EQ(Wallet()->nCoin, 5000 - 700);
             }},
    Purchase{"stage",
             [] {
                 GameHelper::getInstance()->pGameHelperData->nDayCount = 1;
                 GameStageManager::getInstance()->BuyStage(Button(4).get());
             },
             [] {
                 EXPECT_TRUE(GameStageManager::getInstance()->IsOpenStage(4));
                 // The stage brings ball 19 with it, open and selected, so stage, ball and payment
                 // must all be in the one write; 275 of the 500 cash remain.
                 EXPECT_TRUE(GameBallManager::getInstance()->IsOpenBall(19));
                 EXPECT_EQ(GameBallManager::getInstance()->GetSelectedBallId(), 19);
                 EXPECT_EQ(Wallet()->nCash, 500 - 225);
             }},
    Purchase{"every pair",
             [] { MoneyManager::getInstance()->BuyAllHero(nullptr); },
             [] {
                 EXPECT_TRUE(GameHeroManager::getInstance()->IsOpenHeroAll());
                 // The price is 23 * 20 = 460, which the starting 500 covers with 40 left.
                 EXPECT_EQ(Wallet()->nCash, 500 - 23 * 20);
             }},
    Purchase{"pot cap",
             [] { GameHeroManager::getInstance()->UpgradeAutoCoinMax(nullptr); },
             [] {
                 EXPECT_EQ(GameHeroManager::getInstance()->GetMaxCoin(), 400);
                 EXPECT_EQ(Wallet()->nCash, 500 - 10);
             }},
    Purchase{"pot collected",
             [] {
                 // The pot is filled in memory first; the write then has to hold both the emptied
                 // pot and the 5150 coins.
                 GameHeroManager::getInstance()->pGameHeroData->nAutoCoin = 150;
                 GameHeroManager::getInstance()->GetAutoCoinMoney(nullptr);
             },
             [] {
                 EXPECT_EQ(GameHeroManager::getInstance()->GetAutoCoin(), 0);
                 EXPECT_EQ(Wallet()->nCoin, 5000 + 150);
             }},
    Purchase{"video gems",
             [] {
                 AdManager::getInstance()->pAdData->nDailyVideoCnt = 3;
                 GameHelper::getInstance()->bGemVideoPending = true;
                 // This lambda runs outside the fixture and cannot call host(). The cast holds
                 // because SetUp installs a RecordingHost, and the answer must be in place before
                 // CheckVideoReward asks.
                 static_cast<RecordingHost&>(HostBridge::Current()).AnswerOnce("GetVideoRewardStatus", "1");
                 AdManager::getInstance()->CheckVideoReward();
             },
             [] {
                 EXPECT_EQ(Wallet()->nCash, 500 + 10);
                 EXPECT_EQ(AdManager::getInstance()->pAdData->nDailyVideoCnt, 3);
             }}),
    [](const ::testing::TestParamInfo<Purchase>& info) {
        // GoogleTest allows letters, digits and underscores in these names, so "pot cap" becomes
        // "pot_cap".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

} // namespace
