// Game: the end of a run — the revive rule and its two outcomes, the recording of the score,
// the share screenshot on a new best and the way back to the main scene.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "state/AdManager.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/SceneSteps.h"
#include "ui/TopLayer.h"

#include <string>

namespace {
constexpr int kTagRevivePopup = 6;
constexpr int kTagToast = 7;
constexpr int kReviveMinScore = 10;   // a revive is for a run worth saving
constexpr int kReviveReach = 5;       // this close under the best
constexpr float kGraceSeconds = 1.5f;
// DoGameOver starts the first two delays together and GameOver starts the third, so the main scene
// follows about 2.2 seconds after the end of the run.
constexpr float kDressDelay = 0.21f;
constexpr float kRecordDelay = 1.0f;
constexpr float kReturnDelay = 1.2f;

std::string ScoreKey(int stage) { return GameStageManager::getInstance()->GetStageScoreKey(stage); }

// Several guides can share the tag and each call removes one child, hence the loop.
void RemoveGuides(engine::Node* panel) {
    if (!panel) return;
    while (panel->getChildByTag(Game::kTagGuide)) panel->removeChildByTag(Game::kTagGuide);
}

// The names must match those used in GameDelayStart and GameRebornDo. The play clock GameControll
// is not stopped here.
void StopPlayTimers(Game* game) {
    game->unschedule("MakeEnemy");
    game->unschedule("GageControll");
}
}

// Decides between a revive offer and the end of the run.
void Game::CheckRevive() {
    ScoreManager* scores = ScoreManager::getInstance();
    const std::string key = ScoreKey(nSelStageId);
    const int score = engine::saturate<int>(scores->GetNowScore(key));
    const int best = engine::saturate<int>(scores->GetBestScore(key));
    engine::logDebug("S: %d , BS: %d", score, best);
    // With a best of 40, scores 35 to 40 get the offer. 34 is too far off, and 41 already beats
    // the best, so that run ends and is recorded. With a best of 12 the minimum applies, leaving
    // 10 to 12. The saturating subtraction keeps a very low best from wrapping round.
    if (score < kReviveMinScore || score < engine::saturatingSub(best, kReviveReach) || score > best || bReviveUsed) {
        DoGameOver();
        return;
    }
    StopPlayTimers(this);
    GamePauseAll();
    bRevivePopup = true;
    // Set when the offer is made, not when it is accepted, so a run sees it at most once.
    bReviveUsed = true;
    GameHelper::getInstance()->RebornPopup(this, false);
}

// Play continues in two steps: the field moves again now, but enemies and the gauge drain return
// after the grace, in GameRebornDo.
void Game::DoReborn() {
    removeChildByTag(kTagRevivePopup);
    GameHelper::getInstance()->bPopupOpen = false;
    pKiller = nullptr;          // judged; it may walk off and be freed during the grace
    bReviving = true;
    // update returns early while this flag is set, so it must be cleared for the runners to be
    // steered again.
    bRevivePopup = false;
    scheduleOnce([this](float t) { GameRebornDo(t); }, kGraceSeconds, "GameRebornDo");
}

// Restarts exactly the two timers that StopPlayTimers removed, under the same names, and ends the
// grace.
void Game::GameRebornDo(float /*elapsed*/) {
    schedule([this](float t) { MakeEnemy(t); }, 1.0f, "MakeEnemy");
    schedule([this](float t) { GageControll(t); }, 0.1f, "GageControll");
    bReviving = false;
}

void Game::DoGameOver() {
    if (bRunEnded) return;      // a second hit in the same frame, or a late decline
    StopPlayTimers(this);
    bRevivePopup = false;

    RemoveGuides(pScoreBg);
    if (pGaugeBar) {
        pGaugeBar->setOpacity(0);
        pGaugeBar->setVisible(false);
    }
    // The gauge timer is gone, so nothing else would clear the empty state or lift the dark layer.
    bGaugeEmpty = false;
    if (pDarkLayer) pDarkLayer->runAction(engine::FadeOut::create(0.1f));
    MakeBestLabel();
    scheduleOnce([this](float t) { MakeGameScreenShot(t); }, kDressDelay, "MakeGameScreenShot");

    if (pKiller) pKiller->setTag(kTagThief);
    // From here update carries the ball along with the enemy that ended the run. A null killer is
    // fine, since update tests for it.
    pBallThief = pKiller;
    // Must be set before RunHero, which would otherwise schedule MoveUpDown and start the sweep
    // again. It also stops LeftRightHero from clamping, so the runners can leave the field.
    bRunEnded = true;

    unschedule("DecoControll");
    // Clears the sweep, the drift and the running frames together; RunHero then starts the frames
    // anew.
    if (pUpperHero) pUpperHero->stopAllActions();
    if (pLowerHero) pLowerHero->stopAllActions();
    RunHero(true);

    OrvikCommon* common = OrvikCommon::getInstance();
    common->PlayEffect("gameover" + std::to_string(common->GetRandom(2, 6)) + ".mp3", 1.0f);
    scheduleOnce([this](float t) { GameOver(t); }, kRecordDelay, "GameOver");
}

// Prepares the picture by hiding the controls and adding a frame and title; the capture itself is
// made in RealScreenShot.
void Game::MakeGameScreenShot(float /*elapsed*/) {
    AdManager::getInstance()->HideBannerAd(1);
    if (pTopLayer) pTopLayer->setVisible(false);
    if (pBtnMenu) pBtnMenu->setVisible(false);

    OrvikCommon* common = OrvikCommon::getInstance();
    engine::Sprite* frame = common->GetSprite("Capture.png");
    if (!frame) return;
    frame->setAnchorPoint({0, 0});
    frame->setPosition(0, 0);
    addChild(frame, 3000);

    engine::Sprite* title = common->GetSprite(ShotTitleImage());
    if (!title) return;
    constexpr float kTitleScale = 0.6f;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    title->setAnchorPoint({0, 0});
    title->setScale(kTitleScale);
    // The content size ignores the scale, so it is multiplied here: a title 200 wide takes 120 and
    // starts 135 from the right edge.
    title->setPosition(width - title->getContentSize().width * kTitleScale - 15, 7);
    frame->addChild(title, 2000);
}

void Game::GameOver(float /*elapsed*/) {
    RemoveGuides(pScoreBg);
    // Ends the per-frame work, including the ball following its thief.
    unscheduleUpdate();
    unschedule("GameControll");

    ScoreManager* scores = ScoreManager::getInstance();
    const std::string key = ScoreKey(nSelStageId);
    // The share flag set in this branch is read again below for the prefetch and later in
    // RealScreenShot, so this must come first.
    if (scores->RecordScoreWithCheckBest(key)) {
        scores->SetBestScoreShareNudge(true);
        OrvikCommon* common = OrvikCommon::getInstance();
        GameHelper* helper = GameHelper::getInstance();
        helper->RecordScore(common->DoubleToString(scores->GetBestScore(key)), "S" + std::to_string(nSelStageId));
        helper->ToastPopup(this, common->GetStringFromKey("best_score_record", "BEST SCORE"), 1.0f);
    }
    // the run's score, coins, gems and counts reach the store at once, in one write
    SceneSteps::Get().saveAll();
    AfterGameOver(OrvikCommon::getInstance()->GetRandom(6, 17));
    // the end scene's own images too
    if (scores->GetIsBestScoreShareNudge()) PrefetchShot();
    scheduleOnce([this](float t) { ReturnMain(t); }, kReturnDelay, "ReturnMain");
}

// Either language source is enough to choose the Korean title. Both results are string literals,
// so the pointer stays valid.
const char* Game::ShotTitleImage() {
    OrvikCommon* common = OrvikCommon::getInstance();
    const bool korean = common->GetLanguage() == "ko" || common->GetLanguageDetail() == "ko-KR";
    return korean ? "Quorvel_title_kr.png" : "Quorvel_title_en.png";
}

// Loads the shot's images ahead of time; without a graphics device it does nothing. The list is
// filled once, so a second call adds no duplicates.
void Game::PrefetchShot() {
    engine::GraphicsDevice* const device = engine::GraphicsDevice::current();
    if (!device) return;
    // the shot's frame and title, held until the shot takes them
    if (arShotImages.empty())
        for (const char* image : {"Capture.png", ShotTitleImage()}) {
            arShotImages.emplace_back(engine::TextureCache::shared().addImage(image));
            device->prefetch(arShotImages.back().get());
        }
    device->prefetchDrawn(engine::Director::getInstance()->getRunningScene());
}

void Game::RealScreenShot(float /*elapsed*/) {
    GameHelper* helper = GameHelper::getInstance();
    // The toast is asked to close before the capture, and also when no capture follows.
    if (engine::Node* toast = getChildByTag(kTagToast)) helper->ToastClose(toast);
    if (!ScoreManager::getInstance()->GetIsBestScoreShareNudge()) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    common->PlayEffect("camera.mp3", 1.0f);
    common->ScreenCapture();
}

void Game::ReturnMain(float /*elapsed*/) { engine::Director::getInstance()->replaceScene(Main::createScene()); }
