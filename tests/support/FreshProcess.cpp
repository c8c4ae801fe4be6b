/*
 * Puts process-wide singletons back to their starting values, so that a test does not see what an
 * earlier one left. It works outward from the engine: the director and the autoreleased objects,
 * the caches and journals, then the game's launch state, its helper and its managers. It loads no
 * records itself; the fixtures reload the store from their own folder afterwards. State added to
 * one of these singletons needs a line here if it must not carry over between tests.
 */
#include "support/FreshProcess.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "state/AdManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/SceneSteps.h"

void StartAsFreshProcess() {
    // the engine: no scene, nothing cached from another test's graphics device, empty journals
    engine::Director::getInstance()->reset();
    // Autoreleased objects stay alive until the pool is drained. Doing it after the director's
    // reset also lets go of what that reset left in the pool.
    engine::AutoreleasePool::shared().drain();
    engine::AnimationCache::shared().removeAllAnimations();
    engine::SpriteFrameCache::shared().removeSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
    engine::AudioEngine::shared().clearJournal();
    engine::clearMessageBoxJournal();

    // the game: not launched, no scene or popup known
    GameApp::getInstance()->ResetLaunch();
    SceneSteps::Get().Reset();
    GameHelper* const helper = GameHelper::getInstance();
    helper->ClearTransientState();
    helper->bSignInOption = false;
    helper->pMainScene = nullptr;
    helper->pTopLayer = nullptr;
    helper->pSoundButton = nullptr;
    helper->pPushButton = nullptr;
    helper->rectScroll = {};

    // the managers: no list popup held, nothing chosen before, no video or nudge pending
    GameHeroManager* const heroes = GameHeroManager::getInstance();
    // The previous choice goes back to 1, not 0, and likewise for balls and stages below.
    heroes->nPrevSelectHeroId = 1;
    heroes->bPopupShown = false;
    heroes->pPopupParent = nullptr;
    heroes->pPopupBg = nullptr;
    heroes->pHeroList = nullptr;
    heroes->pAutoCoinGlow = heroes->pAutoCoinBox = heroes->pGetCoinIcon = nullptr;
    heroes->pGetCoinBtn = nullptr;
    heroes->pAutoCoinLabel = heroes->pMaxCoinLabel = heroes->pAutoCoinLabel2 = nullptr;
    GameBallManager* const balls = GameBallManager::getInstance();
    balls->nPrevSelectBallId = 1;
    balls->pPopupParent = nullptr;
    balls->pPopupBg = nullptr;
    balls->pListLayer = nullptr;
    GameStageManager* const stages = GameStageManager::getInstance();
    stages->nPrevSelectStageId = 1;
    stages->bStageChanged = false;
    stages->pPopupParent = nullptr;
    stages->pPopupBg = nullptr;
    stages->pListLayer = nullptr;
    ScoreManager::getInstance()->SetBestScoreShareNudge(false);
    AdManager::getInstance()->bAdInit = false;
    // An earlier test's flag would otherwise still stand when the next test looks for a reward.
    AdManager::getInstance()->bRewardEarned = false;
}
