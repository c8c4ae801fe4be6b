/*
 * Plays through the popups around a run's end: the share, hero, review and shop nudges and the
 * revive offer. Buttons are pressed as a player would, and the effects are read from the gem
 * count, the helper's pending flags and the node tree. Steps into other screens go through
 * SceneSteps, whose callbacks the tests replace with recorders, and calls to the device are read
 * from the recording host. The share reward and the revive offer outlast the press that begins
 * them, so several tests check when their flag is cleared.
 */
#include "UiButtons.h"
#include "UiFixture.h"

#include "data/GameData.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "game/Game.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/SceneSteps.h"

namespace {

constexpr int kTagKit = 6;
constexpr int kTagToast = 7;

class RunEndPopupsTest : public UiTest {
protected:
    GameHelper* helper = GameHelper::getInstance();
    engine::Director* director = engine::Director::getInstance();
    // Read afresh from the manager at each call, so values taken before and after a popup can be
    // compared.
    int Gems() const { return MoneyManager::getInstance()->pMoneyData->nCash; }
};

TEST_F(RunEndPopupsTest, ShareRewardIsPaidOnceAfterSharingTwice) {
    Main* main = MakeMainScene(true);
    const int before = Gems();
    helper->ShareScreenNudgePopup(main, false);
    ASSERT_NE(FindTagPath(main, {kTagKit, kTagKit}), nullptr);
    ASSERT_TRUE(Press(main, "share"));
    // The second share must reach the host as well but must not add a second reward.
    ASSERT_TRUE(Press(main, "share"));
    EXPECT_EQ(host().Calls("ShareSNS").size(), 2u);
    EXPECT_NE(main->getChildByTag(kTagKit), nullptr) << "the nudge stays open after sharing";

    ASSERT_TRUE(Press(main, "Cancel"));
    // Sharing itself pays nothing visible yet; the gems are counted after the close, and two
    // shares still give one reward, so 50 gems would become 60.
    EXPECT_EQ(Gems(), before + helper->GetShareRewardGems());
    EXPECT_EQ(helper->GetShareRewardGems(), 10);
    // the reward is in the store at once, as a start after a crash would find it
    const auto* stored = engine::Json::parseObject(GameData::getInstance()->GetDataStr("M_D"));
    ASSERT_NE(stored, nullptr);
    // The cast gives null when the field is missing or is not a number, and the assertion stops
    // the test before it is read.
    const auto* storedGems = dynamic_cast<const engine::Number*>(stored->objectForKey("nCash"));
    ASSERT_NE(storedGems, nullptr);
    EXPECT_EQ(storedGems->getIntValue(), before + 10);
    ASSERT_NE(main->getChildByTag(kTagToast), nullptr);
    EXPECT_EQ(LabelTexts(main->getChildByTag(kTagToast)), std::vector<std::string>{"Thanks for sharing! +10 gems"});

    // A null sender stands for a close that no button caused; the pending reward was used up by
    // the first close.
    helper->ClosePopup(nullptr);
    EXPECT_EQ(Gems(), before + 10) << "a second close paid again";
}

TEST_F(RunEndPopupsTest, ClosingTheShareNudgeWithoutSharingPaysNothing) {
    Main* main = MakeMainScene(true);
    const int before = Gems();
    helper->ShareScreenNudgePopup(main, false);
    ASSERT_TRUE(Press(main, "Cancel"));
    EXPECT_EQ(Gems(), before);
    // The thanks toast belongs to the payment, so a close without a share shows none.
    EXPECT_EQ(main->getChildByTag(kTagToast), nullptr);
}

TEST_F(RunEndPopupsTest, HeroBuyNudgeClearsAPendingShareReward) {
    Main* main = MakeMainScene(true);
    const int before = Gems();
    helper->ShareScreenNudgePopup(main, false);
    ASSERT_TRUE(Press(main, "share"));
    // a new main scene starts with no popup open, the reward still pending
    main->removeChildByTag(kTagKit);
    helper->bPopupOpen = false;

    helper->HeroBuyNudge(main, false);
    ASSERT_NE(main->getChildByTag(kTagKit), nullptr);
    // Opening this nudge drops the reward left over from the share; without that, the close below
    // would pay for the wrong popup.
    EXPECT_FALSE(helper->bShareRewardPending);
    helper->ClosePopup(nullptr);
    EXPECT_EQ(Gems(), before);
}

TEST_F(RunEndPopupsTest, HeroBuyButtonClosesTheNudgeAndOpensTheHeroList) {
    Main* main = MakeMainScene(true);
    std::vector<engine::Node*> opened;
    // The recorder takes the place of the real hero list and holds a reference to a local, so it
    // must not run once this test has ended.
    SceneSteps::Get().openHeroList = [&](engine::Node* on) { opened.push_back(on); };
    helper->HeroBuyNudge(main, false);
    ASSERT_TRUE(Press(main, "confirm"));
    EXPECT_EQ(main->getChildByTag(kTagKit), nullptr);
    EXPECT_FALSE(helper->bPopupOpen);
    EXPECT_EQ(opened, std::vector<engine::Node*>{main});
}

TEST_F(RunEndPopupsTest, ReviveIsIgnoredWhileAnotherKitPopupIsOpen) {
    Game* game = MakeGameScene(true);
    helper->NotifyPopup(game, "still open", false);
    engine::Node* notice = game->getChildByTag(kTagKit);
    helper->RebornPopup(game, false);
    EXPECT_FALSE(helper->bReviveVideoPending);
    // The same pointer as before, which shows that the notice was neither replaced nor rebuilt.
    EXPECT_EQ(game->getChildByTag(kTagKit), notice);
}

TEST_F(RunEndPopupsTest, ReviveWithoutAVideoToastsAndStaysThenCancelEndsTheRun) {
    Game* game = MakeGameScene(true);
    std::vector<Game*> ended;
    SceneSteps::Get().gameOver = [&](Game* g) { ended.push_back(g); };
    // A standing answer, so it holds however often the helper asks for a video.
    host().Answer("HasVideoAd", "0");
    helper->RebornPopup(game, false);
    ASSERT_TRUE(helper->bReviveVideoPending);

    ASSERT_TRUE(Press(game, "reborn"));
    EXPECT_TRUE(host().Calls("ShowVideoAd").empty());
    EXPECT_NE(game->getChildByTag(kTagToast), nullptr);
    EXPECT_NE(game->getChildByTag(kTagKit), nullptr);
    // With no video to show, the offer stays open and pending, and the player can try again or
    // cancel; the run ends at Cancel, not here.
    EXPECT_TRUE(helper->bReviveVideoPending);
    EXPECT_TRUE(ended.empty());

    ASSERT_TRUE(Press(game, "Cancel"));
    EXPECT_FALSE(helper->bReviveVideoPending);
    EXPECT_EQ(ended, std::vector<Game*>{game});
    EXPECT_EQ(game->getChildByTag(kTagKit), nullptr);
}

TEST_F(RunEndPopupsTest, ReviveWithAVideoStartsItAndKeepsTheOffer) {
    Game* game = MakeGameScene(true);
    host().Answer("HasVideoAd", "1");
    helper->RebornPopup(game, false);
    ASSERT_TRUE(Press(game, "reborn"));
    ASSERT_EQ(host().Calls("ShowVideoAd").size(), 1u);
    // The recording host notes the request but plays nothing, so no result comes back and the
    // offer must still be waiting for one.
    EXPECT_TRUE(helper->bReviveVideoPending);
    EXPECT_NE(game->getChildByTag(kTagKit), nullptr);
    EXPECT_EQ(game->getChildByTag(kTagToast), nullptr);
}

TEST_F(RunEndPopupsTest, ReviewNudgeOpensUntilAReviewWasGiven) {
    Main* main = MakeMainScene(true);
    helper->ReviewNudgePopup(main);
    ASSERT_NE(main->getChildByTag(kTagKit), nullptr);
    EXPECT_FALSE(director->isPaused());
    ASSERT_TRUE(Press(main, "Ok"));
    // This flag outlasts the popup and is what keeps the second call below from opening anything.
    EXPECT_TRUE(helper->pGameHelperData->bReviewOK);
    EXPECT_EQ(main->getChildByTag(kTagKit), nullptr);
    EXPECT_FALSE(helper->bPopupOpen);

    helper->ReviewNudgePopup(main);
    EXPECT_EQ(main->getChildByTag(kTagKit), nullptr);
}

TEST_F(RunEndPopupsTest, ShopNudgePausesAndItsShopButtonSwapsTheHeroListForTheShop) {
    Main* main = MakeMainScene(true);
    std::vector<std::string> steps;
    // A step run on any node but main is recorded as "?", so the comparison at the end checks the
    // parent as well as the order.
    SceneSteps::Get().closeOpenList = [&](engine::Node* on) { steps.push_back(on == main ? "close list" : "?"); };
    SceneSteps::Get().openShop = [&](engine::Node* on) { steps.push_back(on == main ? "open shop" : "?"); };
    helper->ShopNudgePopup(main);
    ASSERT_TRUE(director->isPaused());
    engine::MenuItemImage* cancel = FindButton(main, "Cancel");
    ASSERT_NE(cancel, nullptr);
    // As with other pausing popups, tag 1 on Cancel asks the close to resume the engine.
    EXPECT_EQ(cancel->getTag(), 1);

    ASSERT_TRUE(Press(main, "Shop"));
    EXPECT_FALSE(director->isPaused());
    EXPECT_FALSE(helper->bPopupOpen);
    EXPECT_EQ(main->getChildByTag(kTagKit), nullptr);
    // The list has to go before the shop opens; the vector comparison fails if the two steps
    // change places.
    EXPECT_EQ(steps, (std::vector<std::string>{"close list", "open shop"}));
}

} // namespace
