// StartedGame — a store fixture in which start-up has brought up every record and manager.
#pragma once

#include "RecordTestSupport.h"
#include "StoreFixture.h"

#include "app/GameApp.h"
#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"

#include <algorithm>

// every record object, as their owners hold them
inline std::vector<const DataInterface*> AllRecordObjects() {
    return {GameHelper::getInstance()->pGameHelperData, CoolTimeManager::getInstance()->pCoolTimeData,
            MoneyManager::getInstance()->pMoneyData,      AdManager::getInstance()->pAdData,
            ScoreManager::getInstance()->pScoreData,      GameHeroManager::getInstance()->pGameHeroData,
            GameBallManager::getInstance()->pGameBallData, GameStageManager::getInstance()->pGameStageData};
}

class StartedGame : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        GameApp::getInstance()->InitSetting();
    }
    static MoneyData* Wallet() { return MoneyManager::getInstance()->pMoneyData; }
    bool Called(const std::string& method) const {
        return std::find(host.calls.begin(), host.calls.end(), method) != host.calls.end();
    }
    // a copy of the current state as the host would hand it back
    std::string UploadWithCoins(double coins) {
        Wallet()->nCoin = coins;
        GameHelper::getInstance()->SaveDataForCloud();
        return host.uploads.empty() ? "" : host.uploads.back();
    }
};

