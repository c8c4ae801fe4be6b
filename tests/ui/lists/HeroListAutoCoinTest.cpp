// The friends list's pot area while the list is open: the pot filling up blinks its labels, turns
// the glow on and badges the collect button within a second of the tick; collecting empties it;
// the cap upgrade rebuilds the area or sends the player to the shop.
#include "ui/lists/HeroListTest.h"

#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

const engine::Color3B kWhite(255, 255, 255);

// Reaches the pot's nodes through the manager's pointers and through tags on the frame. Each
// helper copes with a closed list by giving null or false.
class HeroListPotTest : public HeroListTest {
protected:
    GameHeroManager* heroes() { return GameHeroManager::getInstance(); }
    engine::Node* Area() { return Frame() ? Frame()->getChildByTag(180) : nullptr; }
    // The same tag marks the badge on the pair buttons, which the collecting test looks for.
    engine::Node* Badge() { return heroes()->pGetCoinBtn ? heroes()->pGetCoinBtn->getChildByTag(192) : nullptr; }
    bool GlowShown() { return heroes()->pAutoCoinGlow && heroes()->pAutoCoinGlow->isVisible(); }
};

// Follows one pot through its whole cycle: calm, full, collected, and counting again.
TEST_F(HeroListPotTest, TheFillingPotBlinksGlowsAndBadgesWithinASecondAndCollectingCalmsIt) {
    StartMain();
    OpenList();
    engine::Label* pot = heroes()->pAutoCoinLabel;
    engine::Label* onButton = heroes()->pAutoCoinLabel2;
    ASSERT_TRUE(pot && onButton && Area());
    // The same amount is shown twice, in the pot box and on the collect button, so every later
    // check covers both labels.
    ASSERT_EQ(pot->getParent(), heroes()->pAutoCoinBox);
    ASSERT_EQ(onButton->getParent(), heroes()->pGetCoinBtn);
    EXPECT_FALSE(GlowShown());
    EXPECT_EQ(Badge(), nullptr);

    // one tick of the first pair (2 coins) fills the pot
    SetPot(199, 200);
    // 199 + 2 would be 201; the checks below expect the pot to stop at its cap of 200.
    h().advance(1.0);
    ASSERT_TRUE(heroes()->CheckAutoCoinMax());
    EXPECT_EQ(pot->getString(), "200");
    EXPECT_EQ(onButton->getString(), "200");
    EXPECT_TRUE(GlowShown());
    EXPECT_NE(Badge(), nullptr);

    // red and white, half a second each way
    int reddest = 255, whitest = 0;
    // 24 steps of 0.05 make 1.2 seconds, longer than one full swing of a second, so both ends of
    // the blink are sampled.
    for (int step = 0; step < 24; ++step) {
        h().advance(0.05);
        for (engine::Label* label : {pot, onButton}) {
            EXPECT_GE(label->getColor().r, 200);
            // Green and blue move together while red stays high, so green alone tells how far the
            // label is from white.
            EXPECT_EQ(label->getColor().g, label->getColor().b);
            reddest = std::min<int>(reddest, label->getColor().g);
            whitest = std::max<int>(whitest, label->getColor().g);
        }
    }
    // The samples need not hit the exact ends. At an even pace green moves 255 * 0.05 / 0.5, about
    // 25 a step, and the limits leave room for that.
    EXPECT_LT(reddest, 30);
    EXPECT_GT(whitest, 225);

    // Read just before the tap, so the difference is the collected pot alone.
    const double coins = MoneyManager::getInstance()->GetCoin();
    TapNode(heroes()->pGetCoinBtn);
    h().frame();
    EXPECT_EQ(MoneyManager::getInstance()->GetCoin(), coins + 200);
    for (engine::Label* label : {pot, onButton}) {
        EXPECT_EQ(label->getString(), "0");
        EXPECT_EQ(label->getColor(), kWhite);
        // White alone could be a blink caught at its bright end; no running action proves that it
        // has stopped.
        EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    }
    EXPECT_FALSE(GlowShown());
    EXPECT_EQ(Badge(), nullptr);

    // the next tick counts again in white
    h().advance(1.0);
    // The emptied pot starts from nothing, so one tick of 2 coins reads "2".
    EXPECT_EQ(pot->getString(), "2");
    EXPECT_EQ(pot->getColor(), kWhite);
}

// 150 coins and a pot of 50 make exactly 200, the price of pair 2, so the badge must appear at the
// very coin that makes the pair affordable.
TEST_F(HeroListPotTest, CollectingBadgesThePairsTheCoinsNowBuy) {
    StartMain();
    SetCoins(150);
    SetPot(50, 200);
    OpenList();
    ASSERT_NE(BlockButton(2), nullptr);
    // The badge must be missing at 150 coins, or finding it later would prove nothing.
    EXPECT_EQ(BlockButton(2)->getChildByTag(192), nullptr);

    TapNode(heroes()->pGetCoinBtn);
    h().frame();

    EXPECT_EQ(MoneyManager::getInstance()->GetCoin(), 200);
    EXPECT_NE(BlockButton(2)->getChildByTag(192), nullptr) << "pair 2 (200 coins) is now affordable";
    // Pair 3 stays bare, so collecting does not simply badge every button.
    EXPECT_EQ(BlockButton(3)->getChildByTag(192), nullptr);
}

struct UpgradeCase {
    const char* name;
    int gems;
    bool upgraded;                          // else the shop nudge opens over the list
};

// The hook gtest looks for when it prints a parameter, so a failure shows the gem count.
void PrintTo(const UpgradeCase& c, std::ostream* out) { *out << c.gems << " gems"; }

// HeroListPotTest already brings in the gtest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class HeroListUpgradeTest : public HeroListPotTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(HeroListUpgradeTest, TheCapUpgradeRebuildsTheAreaOrOffersTheShop) {
    StartMain();
    MoneyManager::getInstance()->pMoneyData->nCash = GetParam().gems;
    OpenList();
    // The reference keeps the old area alive through a rebuild. Without it the node could be freed
    // and its address reused, and comparing old with new would mean nothing.
    const engine::RefPtr<engine::Node> area(Area());
    engine::Label* max = LabelIn(area.get(), "MAX");
    ASSERT_NE(max, nullptr);
    EXPECT_NE(LabelIn(area.get(), "400"), nullptr) << "the next cap";

    // The tap goes to the node that holds the "MAX" label, which is the upgrade button.
    TapNode(max->getParent());
    h().frame();

    if (GetParam().upgraded) {
        EXPECT_EQ(MoneyManager::getInstance()->GetCash(), GetParam().gems - 10);
        ASSERT_NE(Area(), nullptr);
        EXPECT_NE(Area(), area.get()) << "the area was rebuilt";
        // What was offered as the next cap is now the current one, and the area already offers the
        // step after it.
        EXPECT_EQ(heroes()->pMaxCoinLabel->getString(), "400");
        EXPECT_NE(LabelIn(Area(), "800"), nullptr) << "the next cap";
        EXPECT_NE(LabelIn(Area(), "30"), nullptr) << "the next price";
        EXPECT_EQ(main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    } else {
        EXPECT_EQ(MoneyManager::getInstance()->GetCash(), GetParam().gems);
        // The same node as before: a refused upgrade must leave both the gems and the area alone.
        EXPECT_EQ(Area(), area.get());
        EXPECT_NE(main()->getChildByTag(PopupKit::kTagKitPopup), nullptr) << "the shop nudge";
    }
    // The list stays open in both cases, even with the nudge on top.
    EXPECT_NE(Frame(), nullptr);
}

// The two sides of the price of 10: exactly enough leaves 0 gems, and one short buys nothing.
INSTANTIATE_TEST_SUITE_P(Gems, HeroListUpgradeTest,
                         ::testing::Values(UpgradeCase{"enough", 10, true}, UpgradeCase{"short_by_one", 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// a fast double tap buys one upgrade, as every other buy in the game does; a tap a moment later buys
// the next
TEST_F(HeroListPotTest, AFastDoubleTapOnTheCapUpgradeBuysOnce) {
    StartMain();
    MoneyManager::getInstance()->pMoneyData->nCash = 40;   // enough for 10 and then 30
    OpenList();
    engine::Label* max = LabelIn(Area(), "MAX");
    ASSERT_NE(max, nullptr);
    const engine::Vec2 button =
        max->getParent()->convertToWorldSpace({max->getParent()->getContentSize().width / 2,
                                               max->getParent()->getContentSize().height / 2});

    h().tap(button);
    h().frame();
    h().frame();
    h().frame();
    h().tap(button);   // a twentieth of a second later, on the rebuilt button
    h().frame();
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 30);
    EXPECT_EQ(heroes()->GetMaxCoin(), 400);
    EXPECT_EQ(h().effectsPlayed("buy_sucess.wav"), 1);

    h().advance(1.0);
    h().tap(button);
    h().frame();
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 0) << "a tap after a moment buys the next";
    EXPECT_EQ(heroes()->GetMaxCoin(), 800);
}

} // namespace
