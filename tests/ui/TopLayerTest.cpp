/*
 * Checks the bar across the top of the screen: its three texts, where its parts sit, its two
 * corner menus, its one-second heartbeat and the popups its buttons open. AddBar puts a TopLayer
 * on the fixture's layer and shows it for the main scene or for the game. The tests then change
 * the manager singletons directly, and the texts are read again after Update_Money. Text widths
 * come from the fixture's fake device, so they depend on the text length and not on a font.
 */
#include "UiButtons.h"
#include "UiFixture.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "data/ScoreItem.h"
#include "data/StageItem.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/CoolTimeManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

#include <algorithm>

namespace {

class TopLayerTest : public UiTest {
protected:
    // The scene flag is set before the bar exists, so whatever reads it during creation or
    // Show_TopMenu already sees the scene the test asked for.
    TopLayer* AddBar(bool main) {
        GameHelper::getInstance()->bInMain = main;
        TopLayer* bar = TopLayer::create();
        layer()->addChild(bar, 7000);
        bar->Show_TopMenu(main);
        GameHelper::getInstance()->pTopLayer = bar;
        return bar;
    }
    static float CentreX(const engine::Node* node) {
        return node->getPositionX() + node->getContentSize().width / 2;
    }
    // With ids 1 to 4 open no stage is left locked, which is what turns the third bar from the day
    // to the best score in the main scene.
    static void OpenAllStages() {
        for (int id = 1; id <= 4; ++id) GameStageManager::getInstance()->GetStageItem(id)->bIsOpen = true;
    }
    // Writes into the score record of the stage selected at this moment, reached through that
    // stage's score key. A bar already on screen shows it after Update_Money.
    static void SetSelectedBest(double best) {
        GameStageManager* stages = GameStageManager::getInstance();
        ScoreManager::getInstance()->GetScoreItem(stages->GetStageScoreKey(stages->GetSelectedStageId()))->Best_Score =
            best;
    }
};

TEST_F(TopLayerTest, ThirdBarShowsTheDayWhileAStageIsLockedInTheMainScene) {
    GameHelper::getInstance()->pGameHelperData->nDayCount = 3;
    // A best score exists from the start, so the day shown below is due to the locked stage and
    // not to a missing score.
    SetSelectedBest(42);
    TopLayer* bar = AddBar(true);
    ASSERT_NE(bar->pDayLabel, nullptr);
    EXPECT_EQ(bar->pDayLabel->getString(), "Day 3");

    // Opening the stages is the one change between the two readings, and the label is read again
    // after a refresh.
    OpenAllStages();
    bar->Update_Money();
    EXPECT_EQ(bar->pDayLabel->getString(), "Best:42");
}

// No stage is opened here, so in the game the score must show even with locks in place.
TEST_F(TopLayerTest, ThirdBarShowsTheBestScoreInTheGame) {
    SetSelectedBest(1234567);
    TopLayer* bar = AddBar(false);
    ASSERT_NE(bar->pDayLabel, nullptr);
    EXPECT_EQ(bar->pDayLabel->getString(), "Best:1.23457e+06") << "six significant digits";
}

TEST_F(TopLayerTest, BarTextsKeepTheirCentresAndShrinkIntoTheirAreasWhateverTheirLength) {
    OpenAllStages();
    TopLayer* bar = AddBar(true);
    ASSERT_TRUE(bar->pCoinLabel && bar->pGemLabel && bar->pDayLabel);
    struct Case {
        double coins;
        int gems;
        double best;
    };
    // The cases run from the shortest texts to very long ones; 2147483647 is the largest 32-bit
    // int, so the gem text reaches its full ten digits.
    for (const Case c : {Case{0, 5, 0}, Case{123456789, 99999, 987654}, Case{4.5e12, 2147483647, 1.5e9}}) {
        SCOPED_TRACE(c.coins);
        MoneyManager::getInstance()->pMoneyData->nCash = c.gems;
        MoneyManager::getInstance()->SetCoin(c.coins);
        SetSelectedBest(c.best);
        // Gems and the best score were written straight into their records, so the labels are
        // refreshed by hand before they are measured.
        bar->Update_Money();
        EXPECT_EQ(bar->pCoinLabel->getString(), OrvikCommon::getInstance()->TransNumberPostfix(c.coins));
        const struct {
            const engine::Label* label;
            const engine::Sprite* in;
            TopLayer::TextArea area;
        } texts[] = {{bar->pCoinLabel, bar->pGoldBar, TopLayer::kCoinArea},
                     {bar->pGemLabel, bar->pJewelBar, TopLayer::kGemArea},
                     {bar->pDayLabel, bar->pDayBar, TopLayer::kDayArea}};
        for (const auto& t : texts) {
            SCOPED_TRACE(t.label->getString());
            // The bounding box includes the label's scale, while getContentSize below gives the
            // unscaled width. A text 80 wide in an area of 60 must therefore be scaled below 1,
            // and one 50 wide must stay at exactly 1.
            const engine::Rect box = t.label->getBoundingBox();
            EXPECT_NEAR(box.getMidX(), t.area.centreX, 0.01);
            EXPECT_NEAR(box.getMidY(), t.in->getContentSize().height / 2, 0.01);
            EXPECT_LE(box.size.width, t.area.width + 0.01);
            // only a text that would not fit is made smaller
            const bool fits = t.label->getContentSize().width <= t.area.width;
            EXPECT_EQ(t.label->getScale() == 1.0f, fits);
        }
    }
}

TEST_F(TopLayerTest, BarsSitAlongTheTopEdgeSideBySide) {
    TopLayer* bar = AddBar(true);
    ASSERT_TRUE(bar->pGoldBar && bar->pJewelBar && bar->pDayBar);
    EXPECT_FLOAT_EQ(bar->pGoldBar->getPositionX(), 4.5f);
    // Y grows upwards from the bottom, so position plus height is the bar's top edge: 4.5 below
    // the 700 of the design height, that is 695.5.
    EXPECT_FLOAT_EQ(bar->pGoldBar->getPositionY() + bar->pGoldBar->getContentSize().height, 700 - 4.5f);
    EXPECT_FLOAT_EQ(bar->pJewelBar->getPositionX(), 4.5f + bar->pGoldBar->getContentSize().width + 1);
    EXPECT_FLOAT_EQ(bar->pDayBar->getPositionX(),
                    bar->pJewelBar->getPositionX() + bar->pJewelBar->getContentSize().width + 1);
}

TEST_F(TopLayerTest, EachSceneShowsOnlyItsOwnCornerMenu) {
    TopLayer* bar = AddBar(true);
    EXPECT_TRUE(bar->pMainMenu->isVisible());
    EXPECT_FALSE(bar->pGameMenu->isVisible());
    // The same bar is switched over, so the call has to hide the old menu as well as show the new
    // one.
    bar->Show_TopMenu(false);
    EXPECT_FALSE(bar->pMainMenu->isVisible());
    EXPECT_TRUE(bar->pGameMenu->isVisible());
}

TEST_F(TopLayerTest, HeartbeatTicksEverySecondAndStopsWhileTheEngineIsPaused) {
    AddBar(true);
    CoolTimeManager* timers = CoolTimeManager::getInstance();
    timers->StartCoolTime("FreeGem");
    const int start = timers->GetRemainCoolTimeGap("FreeGem");
    // The extra 0.05 s keeps rounding in the summed frame times from leaving the third tick just
    // short.
    Advance(3.05f);
    EXPECT_EQ(timers->GetRemainCoolTimeGap("FreeGem"), start - 3);

    engine::Director::getInstance()->pause();
    Advance(5.0f);
    EXPECT_EQ(timers->GetRemainCoolTimeGap("FreeGem"), start - 3);

    // The five paused seconds must not be caught up: after one more second the total is 4 ticks,
    // not 9.
    engine::Director::getInstance()->resume();
    Advance(1.0f);
    EXPECT_EQ(timers->GetRemainCoolTimeGap("FreeGem"), start - 4);
}

TEST_F(TopLayerTest, SettingsButtonOpensTheSettingsOnTheSceneLayer) {
    TopLayer* bar = AddBar(true);
    // the settings button is the top-right one of the corner menu
    engine::MenuItemImage* setting = nullptr;
    // Picks the rightmost item; items within half a unit of each other count as one column, where
    // the higher one wins.
    for (engine::Node* child : bar->pMainMenu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(child);
        if (item && (!setting || item->getPositionX() > setting->getPositionX() + 0.5f ||
                     (item->getPositionX() > setting->getPositionX() - 0.5f &&
                      item->getPositionY() > setting->getPositionY())))
            setting = item;
    }
    ASSERT_NE(setting, nullptr);
    setting->activate();
    EXPECT_NE(layer()->getChildByTag(4), nullptr);
    EXPECT_EQ(CountPlayed("btn.mp3"), 1);
}

TEST_F(TopLayerTest, RankAndCloudIgnoreTapsWhileAListPopupIsOpen) {
    TopLayer* bar = AddBar(true);
    // the right-hand column, top to bottom: settings, rank, cloud
    std::vector<engine::MenuItemImage*> column;
    // The design is 394 wide, so x above 350 keeps just the column at the right edge.
    for (engine::Node* child : bar->pMainMenu->getChildren())
        if (auto* item = dynamic_cast<engine::MenuItemImage*>(child); item && item->getPositionX() > 350)
            column.push_back(item);
    std::sort(column.begin(), column.end(),
              [](const engine::Node* a, const engine::Node* b) { return a->getPositionY() > b->getPositionY(); });
    // The loop below indexes the column by position, so an added or missing button has to stop the
    // test here.
    ASSERT_EQ(column.size(), 3u);
    for (engine::MenuItemImage* button : {column[1], column[2]}) {
        GameHelper::getInstance()->bListPopupOpen = true;
        button->activate();
        // The click sound is the witness: a tap that is ignored must not even play it.
        EXPECT_EQ(CountPlayed("btn.mp3"), 0);
        GameHelper::getInstance()->bListPopupOpen = false;
        button->activate();
        EXPECT_EQ(CountPlayed("btn.mp3"), 1);
        GameHelper::getInstance()->GoogleGameClose(nullptr);   // the popup the tap opened
        // Both buttons expect counts of 0 and then 1, so the journal starts empty for each.
        engine::AudioEngine::shared().clearJournal();
    }
    // the settings button is not held back by a list
    GameHelper::getInstance()->bListPopupOpen = true;
    column[0]->activate();
    EXPECT_NE(layer()->getChildByTag(4), nullptr);
}

} // namespace
