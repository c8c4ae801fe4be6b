// The gauge (drain, dark field, rise steps) and what a pass pays: coins, and gems at a ball change.
#include "GameRunFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace {

using GaugeTest = GameRunFixture;

// The numbers fit a gauge of 100 that loses 2 a second: 49.5 s take 99 and leave about 1.0, and
// the next second takes the rest. The checks stand on both sides of the fifty-second mark.
TEST_F(GaugeTest, WithoutPassesTheGaugeEmptiesAfterFiftySecondsAndTheFieldDarkens) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    KeepRunAlive();
    h.advance(49.5);
    EXPECT_FALSE(game->bGaugeEmpty);
    EXPECT_NEAR(game->dGauge, 1.0, 0.05);
    EXPECT_EQ(game->pDarkLayer->getOpacity(), 0);
    h.advance(1.0);
    EXPECT_TRUE(game->bGaugeEmpty);
    EXPECT_EQ(game->dGauge, 0);
    EXPECT_EQ(game->pDarkLayer->getOpacity(), 255);
    EXPECT_FLOAT_EQ(game->pGaugeBar->getScaleX(), 0);

    // a kick lifts it to 20 and the next tick clears the dark and ends the swarm
    h.tap({300, 300});
    EXPECT_DOUBLE_EQ(game->dGauge, 20);
    h.advance(0.25);
    EXPECT_FALSE(game->bGaugeEmpty);
    EXPECT_EQ(game->pDarkLayer->getOpacity(), 0);
}

TEST_F(GaugeTest, AKickRaisesTheGaugeByItsStep) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        double from, to;
    };
    // The step depends on the value before the kick, and each limit belongs to the range below it:
    // 30 still gains 20 but 30.1 gains 15, 70 gains 15 but 70.1 gains 10. From 95 a step of 10
    // would give 105, so the result stops at 100.
    const Case cases[] = {{30, 50}, {30.1, 45.1}, {70, 85}, {70.1, 80.1}, {95, 100}, {0, 20}};
    for (const Case& c : cases) {
        game->dGauge = c.from;
        game->RaiseGauge();
        EXPECT_NEAR(game->dGauge, c.to, 1e-9) << "from " << c.from;
    }
}

TEST_F(GaugeTest, TheBarBlinksRedAtThirtyOrBelow) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    game->dGauge = 30.3;
    h.advance(0.12);                        // one tick: 30.1, white
    EXPECT_EQ(game->pGaugeBar->getColor().g, 255);
    h.advance(0.1);                         // 29.9: red for 0.05 s
    // Read within the 0.05 s the red lasts; a longer advance could find the bar white again.
    EXPECT_LT(game->pGaugeBar->getColor().g, 255);
}

struct GemCase {
    double before;      // score before the pass
    int    gems;        // paid by the pass
    bool   change;
};

TEST_F(GaugeTest, ABallChangeOnAMultipleOfFiftyPaysGems) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    const std::string key = GameStageManager::getInstance()->GetStageScoreKey(1);
    // Gems need both a ball change and a score that is a multiple of fifty. The pass adds one
    // point: 49 becomes 50 and pays 2, 149 becomes 150 without a change and pays nothing, 29
    // becomes 30 with a change and pays nothing.
    const GemCase cases[] = {{49, 2, true}, {99, 4, true}, {149, 0, false}, {29, 0, true}};
    for (const GemCase& c : cases) {
        ScoreManager::getInstance()->InitScore(key);
        ScoreManager::getInstance()->IncreaseScore(key, c.before);
        // Cash and ball carry over between cases, so each case compares with what it found.
        const int cash = MoneyManager::getInstance()->GetCash();
        const int ball = GameBallManager::getInstance()->GetSelectedBallId();
        h.tap({300, 300});
        h.advance(0.25);                    // the arrival, then the 0.4 s stand-still starts
        EXPECT_EQ(game->bPaused, c.change) << c.before;
        EXPECT_EQ(MoneyManager::getInstance()->GetCash() - cash, c.gems) << c.before;
        EXPECT_EQ(h.findSprite("Gem.png") != nullptr, c.gems > 0) << c.before;
        EXPECT_EQ(GameBallManager::getInstance()->GetSelectedBallId() != ball, c.change) << c.before;
        // Outlasts the 0.4 s stand-still, so the next case's tap meets a running game.
        h.advance(0.5);
        EXPECT_FALSE(game->bPaused);
    }
}

TEST_F(GaugeTest, ThePanelShowsTheNextBallThenTheBest) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(game->pScoreBg->getChildByTag(Game::kTagGuide), nullptr);
    const int next = GameBallManager::getInstance()->GetNextBallId();
    const std::string need = std::to_string(GameBallManager::getInstance()->GetNextBestScore(next));
    EXPECT_NE(h.findLabel(need), nullptr);
    for (int i = 0; i < 4; ++i) game->MakeBallGuide();   // five guides in all
    EXPECT_EQ(game->nBallGuideCount, 5);
    // The sixth call takes the guide off the panel and the best score shows instead.
    game->MakeBallGuide();
    EXPECT_EQ(game->pScoreBg->getChildByTag(Game::kTagGuide), nullptr);
    EXPECT_NE(h.findLabel("BEST : 0"), nullptr);
}

TEST_F(GaugeTest, AHugeRunCounterIsBoundedAtTheBuild) {
    Launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = 3;
    helper->pGameHelperData->nGuideSubNum = 1;
    // Set before createScene, because the build adds one: 99999999 becomes 100000000, and 100 is
    // what remains.
    helper->pGameHelperData->nGameCount = 100000000 - 1;    // the build counts this run first
    h.director().replaceScene(Game::createScene());
    EXPECT_EQ(helper->pGameHelperData->nGameCount, 100);
}

}
