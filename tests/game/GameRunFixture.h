// GameRunFixture — the real game booted headless with a normal run of the chosen stage running.
#pragma once

#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"

#include <gtest/gtest.h>

#include <string>

class GameRunFixture : public ::testing::Test {
protected:
    // a normal run: both guides learned, so no tutorial and the direction button works
    // the game launched, or the test stops here
    void Launch() {
        h.launch();
        ASSERT_FALSE(HasFatalFailure()) << "the game did not launch";
        ASSERT_NE(GameHelper::getInstance()->pGameHelperData, nullptr);
    }

    // enemies pass through the ball: for runs that must outlast hits they do not test
    void KeepRunAlive() { game->bReviving = true; }

    void StartRun(int stage = 1, bool shield = false) {
        Launch();
        ASSERT_FALSE(HasFatalFailure());
        GameHelper* helper = GameHelper::getInstance();
        helper->pGameHelperData->nGuideNum = 3;
        helper->pGameHelperData->nGuideSubNum = 1;
        GameStageManager::getInstance()->SetSelectStageId(stage);
        GameBallManager::getInstance()->pGameBallData->bBallShield = shield;
        h.director().replaceScene(Game::createScene());
        game = helper->pGameScene;
        ASSERT_NE(game, nullptr);
        h.frame();
        ASSERT_EQ(h.runningScene(), game->getParent());
    }

    double Score() const {
        return ScoreManager::getInstance()->GetNowScore(GameStageManager::getInstance()->GetStageScoreKey(
            game->nSelStageId));
    }

    // the sweep has begun after 0.6 s; the runners have run in
    void WaitForSweep() { h.advance(0.7); }

    // effects played (preloads are journaled too)
    int SoundCount(const std::string& file) { return h.effectsPlayed(file); }

    GameHarness h{{.language = "en", .country = "DE", .seed = 7}};
    Game*       game = nullptr;
};
