// Game: the start of play, the timers, the speed-up clock, the per-frame update and pausing.
#include "game/Game.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/GameField.h"
#include "ui/GameHelper.h"

namespace {
// fMoveTime is the length of one sweep in seconds, so taking this away makes the runners faster,
// and kFastestSweep is a lower bound.
constexpr float kSweepStep = 0.1f;          // faster by this every ten seconds
constexpr float kFastestSweep = 1.5f;
constexpr int kSpeedUpEvery = 10;

void Depth(engine::Node* node, float y) {
    if (node) node->setLocalZOrder(FieldDepth(y));
}

// The null test lets callers pass nodes that were not made, such as pBallThief before a run has
// ended.
void PauseIf(engine::Node* node, bool pause) {
    if (!node) return;
    if (pause) node->pause();
    else node->resume();
}
}

// The timer names are the handles by which DoGameOver, GameOver and CheckRevive later stop them,
// so a renamed timer must change there too.
void Game::GameDelayStart(float /*elapsed*/) {
    bStarted = true;
    schedule([this](float t) { GameControll(t); }, 1.0f, "GameControll");
    schedule([this](float t) { DecoControll(t); }, 0.25f, "DecoControll");
    schedule([this](float t) { MakeEnemy(t); }, 1.0f, "MakeEnemy");
    schedule([this](float t) { GageControll(t); }, 0.1f, "GageControll");
    MakeBallGuide();
}

void Game::GameControll(float /*elapsed*/) {
    nPlayTime += 1;
    // Shortens the sweep at seconds 10, 20, 30 and so on. A step from 1.55 gives 1.45, which the
    // next line lifts back to 1.5. A sweep already running keeps its old length; the next call to
    // Sweep takes the new one.
    if (nPlayTime % kSpeedUpEvery == 0) fMoveTime -= kSweepStep;
    if (fMoveTime <= kFastestSweep) fMoveTime = kFastestSweep;
    engine::logDebug("nHeroMoveSpeed : %f", static_cast<double>(fMoveTime));
}

// The runners are turned and clamped before the later steps, so those work from corrected
// positions.
void Game::update(float /*dt*/) {
    if (bRevivePopup || bPaused) return;
    UpDownHero();
    LeftRightHero();
    FollowBall();
    CheckEnemies();     // the enemy tests and their depths

    if (pUpperHero) Depth(pUpperHero, pUpperHero->getPositionY());
    if (pLowerHero) Depth(pLowerHero, pLowerHero->getPositionY());
    if (pBall) {
        Depth(pBall, pBall->getPositionY());
        // One below the ball, so the shadow lies under it: at y 250.7 the ball gets 750 and the
        // shadow 749.
        if (pBallShadow) pBallShadow->setLocalZOrder(FieldDepth(pBall->getPositionY()) - 1);
    }
    if (pKickFlash) Depth(pKickFlash, pKickFlash->getPositionY());

    // After DoGameOver has named a thief, the ball is pinned to it every frame until GameOver
    // stops this update.
    if (pBallThief && pBall) {
        pBall->setPosition(pBallThief->getPositionX() - pBall->getContentSize().width * 0.25f,
                           pBallThief->getPositionY() + 21);
        if (pBallShadow)
            pBallShadow->setPosition(pBall->getPositionX() - pBallShadow->getContentSize().width * 0.5f,
                                     pBall->getPositionY() - pBallShadow->getContentSize().height - 3);
    }
}

// Each moving node is paused as well as the layer, because the runners, ball, enemies and
// background run actions of their own.
void Game::GamePauseAll() {
    bPaused = true;
    for (engine::Node* node : {static_cast<engine::Node*>(pUpperHero), static_cast<engine::Node*>(pLowerHero),
                               static_cast<engine::Node*>(pBall), static_cast<engine::Node*>(pBallShadow),
                               pBallThief})
        PauseIf(node, true);
    for (engine::Sprite* enemy : arEnemies) PauseIf(enemy, true);
    for (engine::Sprite* sprite : arBgSprites) PauseIf(sprite, true);
    pause();
}

void Game::GameResumeAll() {
    // the revive offer holds the field until the player answers it (its answers clear the pending flag first)
    if (bRevivePopup && GameHelper::getInstance()->bReviveVideoPending) return;
    // When bRevivePopup is set but no video is pending, the field resumes here, yet update stays
    // idle until DoReborn or DoGameOver clears the flag.
    bPaused = false;
    resume();
    for (engine::Node* node : {static_cast<engine::Node*>(pUpperHero), static_cast<engine::Node*>(pLowerHero),
                               static_cast<engine::Node*>(pBall), static_cast<engine::Node*>(pBallShadow),
                               pBallThief})
        PauseIf(node, false);
    for (engine::Sprite* enemy : arEnemies) PauseIf(enemy, false);
    for (engine::Sprite* sprite : arBgSprites) PauseIf(sprite, false);
}
