#include "StateFixture.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "data/GameHelperData.h"
#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"

#include <cstdlib>

void StateTest::SetUp() {
    ASSERT_FALSE(folder_.path().empty());
    engine::FileUtils::shared().setWritablePath(folder_.path() + "/");
    engine::UserDefault::shared().reload();
    auto host = std::make_unique<RecordingHost>();
    host_ = host.get();
    HostBridge::Install(std::move(host));
    engine::Clock::shared().set(kStartTime);
    engine::seedRandom(7);
    BringUpRecords();
}

void StateTest::TearDown() {
    HostBridge::Install(std::make_unique<NullHostBridge>());
}

void StateTest::BringUpRecords() {
    GameHelper::getInstance()->InitData();
    CoolTimeManager::getInstance()->InitData();
    CoolTimeManager::getInstance()->AdjustCoolTime();
    MoneyManager::getInstance()->InitData();
    AdManager::getInstance()->InitData();
    ScoreManager::getInstance()->InitData();
    GameHeroManager::getInstance()->InitData();
    GameBallManager::getInstance()->InitData();
    GameStageManager::getInstance()->InitData();
}

void StateTest::SetDayCount(int days) { GameHelper::getInstance()->pGameHelperData->nDayCount = days; }
