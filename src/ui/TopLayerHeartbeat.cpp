// TopLayer's heartbeat: the app's poll loop, in this order. It belongs to the bar, so it stops
// while the engine is paused and in the intro, which has no bar.
#include "ui/TopLayer.h"

#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "state/GameHeroManager.h"
#include "ui/GameHelper.h"

void TopLayer::controll_time(float elapsed) {
    CoolTimeManager::getInstance()->ControllCoolTime(elapsed);
    AdManager::getInstance()->CheckVideoReward();
    GameHelper::getInstance()->CheckLoadDataForCloud();
    GameHelper::getInstance()->CheckGoogleLoginDoingStatus();
    GameHeroManager::getInstance()->IncreaseAutoCoin();
    GameHelper::getInstance()->CheckSaveFailure();
}
