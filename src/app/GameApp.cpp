/*
 * Brings up, reloads and saves the game's records through the managers that hold them. InitSetting
 * sets the icon path, starts the sound and loads the records, then raises the flag that a return
 * from the background checks before it credits time away. SaveDataAll collects the records of
 * those same managers and hands them over in one call.
 */
#include "app/GameApp.h"

#include "common/OrvikCommon.h"
#include "data/AdData.h"
#include "data/CoolTimeData.h"
#include "data/GameData.h"
#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "data/ScoreData.h"
#include "engine/store/FileUtils.h"
#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/SceneSteps.h"

GameApp* GameApp::getInstance() {
    // The lambda runs once, on the first call. The steps that Reset stores call getInstance only
    // when they are run later, so this initialisation is not entered again from inside itself.
    static GameApp* const instance = [] {
        // what the popups and scenes ask of the layers above them
        SceneSteps::Get().Reset();
        return new GameApp();
    }();
    return instance;
}

void GameApp::InitSetting() {
    OrvikCommon* const common = OrvikCommon::getInstance();
    common->SetScreenShotImgPath(engine::FileUtils::shared().fullPathForFilename("game_icon.png"));
    common->InitSound();
    InitRecords();
    bSettingReady = true;
}

void GameApp::ResetLaunch() {
    startWrites.reset();
    bSettingReady = false;
    bPausedByTrip = false;
}

void GameApp::InitRecords() {
    GameHelper::getInstance()->InitData();
    CoolTimeManager::getInstance()->InitData();
    // Must follow the InitData above it, which loads the times being adjusted.
    CoolTimeManager::getInstance()->AdjustCoolTime();       // the only credit for time away at start-up
    MoneyManager::getInstance()->InitData();
    AdManager::getInstance()->InitData();
    ScoreManager::getInstance()->InitData();
    GameHeroManager::getInstance()->InitData();
    GameBallManager::getInstance()->InitData();
    GameStageManager::getInstance()->InitData();
}

void GameApp::SaveDataAll() {
    // The list keeps the order in which InitRecords loads the managers.
    GameData::getInstance()->SaveTogether({
        GameHelper::getInstance()->pGameHelperData,
        CoolTimeManager::getInstance()->pCoolTimeData,
        MoneyManager::getInstance()->pMoneyData,
        AdManager::getInstance()->pAdData,
        ScoreManager::getInstance()->pScoreData,
        GameHeroManager::getInstance()->pGameHeroData,
        GameBallManager::getInstance()->pGameBallData,
        GameStageManager::getInstance()->pGameStageData,
    });
}
