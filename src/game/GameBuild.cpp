// Game: the build of the layer in its order, the per-run settings and the field's background.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/GameStageData.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

#include <array>

namespace {
// Builds the layer of a run in one pass and gives it its starting state. init resets the flags,
// registers the layer with the shared helper, puts up the top bar and decides between the first
// tutorial, the move tutorial and a normal run. GameInit then sets the run's values, and the Make
// calls add the sprites, runners before ball. The destructor gives back the sprite references and
// the helper's pointers.
constexpr int kZTopLayer = 7000;
constexpr int kZDark = 2000;

// stage achievements: the first three runs of each stage report it
struct StageAchievement {
    // A pointer to member lets the table name the counter each stage uses. Entry 0 belongs to
    // stage 1.
    int GameStageData::*count;
    const char*         key;
};
constexpr std::array<StageAchievement, 4> kStageAchievements{{
    {&GameStageData::nS1, "velomo_play_normal_stage"},
    {&GameStageData::nS2, "velomo_play_hard_stage"},
    {&GameStageData::nS3, "velomo_play_veryhard_stage"},
    {&GameStageData::nS4, "velomo_play_hell_stage"},
}};
constexpr int kAchievementRuns = 2;     // reported while the count is at most this
}

engine::Scene* Game::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    // A layer that cannot be built still leaves an empty scene to return; null means the scene
    // itself failed.
    if (Game* layer = Game::create()) scene->addChild(layer);
    return scene;
}

Game* Game::create() { return engine::createAutoreleased<Game>(); }

Game::~Game() {
    // both lists hold a reference to each of their sprites
    for (engine::Sprite* enemy : arEnemies) enemy->release();
    arEnemies.clear();
    for (engine::Sprite* sprite : arBgSprites) sprite->release();
    arBgSprites.clear();
    GameHelper* helper = GameHelper::getInstance();
    // Cleared only while it still points here: a new run may have registered its own layer before
    // this one is destroyed.
    if (helper->pGameScene == this) helper->pGameScene = nullptr;
    if (helper->pTopLayer == pTopLayer) helper->pTopLayer = nullptr;
}

bool Game::init() {
    if (!engine::Layer::init()) return false;
    GameHelper* helper = GameHelper::getInstance();

    bReviving = false;
    pKiller = nullptr;
    bRevivePopup = false;
    bReviveUsed = false;
    bShotPrefetched = false;
    helper->bInMain = false;
    helper->bInGame = true;
    helper->pGameScene = this;
    arShotImages.clear();

    pTopLayer = TopLayer::create();
    if (!pTopLayer) {
        // the run cannot show its wallet or pause button without the bar
        engine::log("Game: the top bar could not be built");
        return false;
    }
    pTopLayer->setAnchorPoint({0, 0});
    pTopLayer->setPosition(0, 0);
    addChild(pTopLayer, kZTopLayer);
    pTopLayer->Show_TopMenu(false);
    helper->pTopLayer = pTopLayer;

    if (helper->GetGuideNum() == 0) {
        bFirstTutorial = true;
    } else {
        bFirstTutorial = false;
        // The move tutorial needs an untouched sub-guide and stage 2 open. Such a run still adds
        // to the game count, while the first tutorial does not.
        bMoveTutorial = helper->GetGuideSubNum() == 0 && GameStageManager::getInstance()->IsOpenStage(2);
        if (helper->pGameHelperData)
            helper->pGameHelperData->nGameCount = engine::saturatingAdd(helper->pGameHelperData->nGameCount, 1);
    }

    // Must follow the tutorial flags, which it reads, and precede the Make calls, because it sets
    // the sprite pointers to null.
    GameInit();
    const bool tutorial = bFirstTutorial || bMoveTutorial;
    if (!tutorial) SetAdControl();

    MakeScore();
    MakeBackGround();
    MakeBtn();
    MakeHero();
    RunHero(bRunEnded);
    MakeBall();

    helper->bPopupOpen = false;
    helper->bListPopupOpen = false;
    scheduleUpdate();
    MakeGage();

    if (tutorial) StartTutorial();
    else GameDelayStart(0);
    return true;
}

// Drops the sprite pointers without removing any sprite from the layer, so it suits a layer whose
// field is not built yet.
void Game::GameInit() {
    bGaugeEmpty = false;
    nBallGuideCount = 0;
    bPaused = false;
    bStarted = false;
    dGauge = 100;
    pUpperHero = pLowerHero = pBall = pBallShadow = pKickFlash = nullptr;
    pBallThief = nullptr;

    GameStageManager* stages = GameStageManager::getInstance();
    nSelHeroId = GameHeroManager::getInstance()->GetSelectedHeroId();
    nHeroSide = OrvikCommon::getInstance()->GetRandom(1, 2);
    nPlayTime = 0;
    nEnemySerial = 1;
    nSelStageId = stages->GetSelectedStageId();

    // Tutorial runs do not count. The range test guards the index below, so a stage id outside 1
    // to 4 reports nothing.
    if (!bFirstTutorial && !bMoveTutorial && stages->pGameStageData && nSelStageId >= 1 &&
        nSelStageId <= static_cast<int>(kStageAchievements.size())) {
        const StageAchievement& entry = kStageAchievements[nSelStageId - 1];
        int& count = stages->pGameStageData->*entry.count;
        // Starting from 0, three runs see 0, 1 and 2 and report; the fourth sees 3 and the counter
        // stops growing.
        if (count <= kAchievementRuns) {
            GameHelper::getInstance()->AchievementsClear(entry.key);
            count += 1;
        }
    }

    bBallFlying = false;
    bRunEnded = false;
    bUpDownStarted = false;
    bBallUpper = true;
    bMovingUp = true;
    fMoveTime = 2.5f;
    // Needs the stage id chosen above, since scores are kept under a key for each stage.
    ScoreManager::getInstance()->InitScore(stages->GetStageScoreKey(nSelStageId));
}

void Game::MakeBackGround() {
    OrvikCommon* common = OrvikCommon::getInstance();
    if (engine::Sprite* ground = common->GetSprite("Bg_Game_Black.png")) {
        ground->setAnchorPoint({0, 0});
        ground->setPosition(0, 0);
        addChild(ground, 0);
    }
    GameStageManager::getInstance()->MakeStageBgMove(this, arBgSprites, nSelStageId, 0);
    pDarkLayer = common->GetSprite("Black_blank.png");
    if (pDarkLayer) {
        pDarkLayer->setAnchorPoint({0, 0});
        pDarkLayer->setPosition(0, 0);
        // Fully transparent until a ball change fades it in and out. It sits at depth 2000, over
        // the field but under the top bar.
        pDarkLayer->setOpacity(0);
        addChild(pDarkLayer, kZDark);
    }
}
