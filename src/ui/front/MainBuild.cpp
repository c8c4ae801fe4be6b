// Main: building the scene in its order, the day counter, the player id and the layer's lifetime.
#include "ui/front/Main.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "state/AdManager.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

namespace {
constexpr int kGameCountLimit = 99999998;
constexpr float kCeremonyNudgeDelay = 4.0f;
constexpr int kAllBallReports = 2;

// a month-day number is 101..1231; anything else means the date could not be read
bool IsMonthDay(int day) { return day >= 101 && day <= 1231 && day % 100 >= 1 && day % 100 <= 31; }
}

// If create() fails, the caller still gets a scene, just without the main layer in it.
engine::Scene* Main::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (Main* layer = create()) scene->addChild(layer);
    return scene;
}

// After a failed init the reference from new is dropped at once and null returned. Otherwise the
// autorelease pool takes that reference over, and Build runs before createScene attaches the layer
// to its scene.
Main* Main::create() {
    auto* layer = new Main();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    layer->Build();
    return layer;
}

Main::~Main() {
    // The layer owns one reference on each sprite in arBgSprites, besides the one its parent
    // holds.
    for (engine::Sprite* sprite : arBgSprites) sprite->release();
    GameHelper* helper = GameHelper::getInstance();
    // Build of a newer Main may already have put itself here, so the pointer is cleared only if it
    // is still this layer.
    if (helper->pMainScene == this) helper->pMainScene = nullptr;
}

// Days are compared for difference, not order, so going from 1231 to 101 counts as a new day. A
// gap adds one: last seen on 305 and opened on 310, nDayCount grows by 1, not 5. An unreadable
// date such as 1200 changes nothing, and neither does a second entry on the same day.
void Main::CountNewDay() {
    GameHelperData* profile = GameHelper::getInstance()->pGameHelperData;
    const int today = OrvikCommon::getInstance()->getDayMMdd();
    if (!profile || !IsMonthDay(today) || profile->nDay == today) return;
    profile->nDay = today;
    profile->nDayCount = engine::saturatingAdd(profile->nDayCount, 1);
    AdManager::getInstance()->InitDailyVideoLimit();
}

void Main::RefreshUserId() {
    GameHelper* helper = GameHelper::getInstance();
    // The profile is used without a null check, so it must be loaded before the scene is built.
    if (helper->pGameHelperData->bIdFix)
        helper->MakeUserId();
    else
        helper->GetUserIdFromOS();
}

void Main::Build() {
    GameHelper* helper = GameHelper::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    GameStageManager* stages = GameStageManager::getInstance();
    GameBallManager* balls = GameBallManager::getInstance();
    GameHelperData* profile = helper->pGameHelperData;

    nListKind = kListNone;
    helper->bInMain = true;
    helper->pMainScene = this;
    helper->bInGame = false;
    common->DelLocalPush(1);
    RefreshUserId();
    // the Back key listener is added on entering the stage (onEnter)

    stages->StageOpenByDay();
    // Read after StageOpenByDay, then used both for the ball setup here and for the best score
    // below.
    const int stage = stages->GetSelectedStageId();
    balls->InitBallForStage(stage);

    pTopLayer = TopLayer::create();
    if (pTopLayer) {
        pTopLayer->setAnchorPoint({0, 0});
        pTopLayer->setPosition(0, 0);
        addChild(pTopLayer, kZTopBar);
        pTopLayer->Show_TopMenu(true);
    }
    CountNewDay();
    if (pTopLayer) pTopLayer->Update_Money();
    // May be null when the top layer could not be created, so its users in this class test it
    // first.
    helper->pTopLayer = pTopLayer;

    MakeBackGround();
    MakeMidGround();
    MakeMainBtn();
    MakeFreeGemBtn();
    // A flag left true by an earlier scene would make the button handlers return without doing
    // anything.
    helper->bListPopupOpen = false;
    helper->bPopupOpen = false;

    const double best = ScoreManager::getInstance()->GetBestScore(stages->GetStageScoreKey(stage));
    // bNewBall is kept in a member because ShowNudgeShare reads it too. A new ball gets its
    // ceremony first and the nudge four seconds later; otherwise the nudge comes at once.
    bNewBall = balls->UnlockBallCheck(stage, best);
    if (bNewBall) {
        balls->BestBallCeremony(this);
        scheduleOnce([this](float elapsed) { ShowNudgeShare(elapsed); }, kCeremonyNudgeDelay, "ShowNudgeShare");
    } else {
        ShowNudgeShare(0);
    }

    // 99999998 stays as it is and 99999999 becomes 100. Restarting at 100 rather than 0 keeps the
    // first-game toast below from coming back.
    if (profile->nGameCount > kGameCountLimit) profile->nGameCount = 100;
    if (profile->nGameCount == 0)
        helper->ToastPopup(this, common->GetStringFromKey("start_guide", "Press Start"), 1.5f);

    schedule([this](float elapsed) { UpdateFreeGem(elapsed); }, 1.0f, "UpdateFreeGem");
    AdManager::getInstance()->ShowBannerAd(1);
    const MoneyData* money = MoneyManager::getInstance()->pMoneyData;
    helper->RecordScore(common->DoubleToString(money ? money->nCoin : 0), "C");
    GameBallData* ballData = balls->pGameBallData;
    // The counter is compared before it grows, so from 0 it passes at 0, 1 and 2 and stops at 3.
    if (balls->IsOpenBallAll() && ballData && ballData->nBallAll <= kAllBallReports) {
        helper->AchievementsClear("velomo_open_allball");
        ballData->nBallAll += 1;
    }
    MoneyManager::getInstance()->CoinAchievmentCheck();
}
