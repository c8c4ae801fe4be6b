#include "ui/GameHelper.h"

#include "engine/scene/Director.h"
#include "ui/Intro.h"

#include "data/GameHelperData.h"

GameHelper* GameHelper::getInstance() {
    static GameHelper* const instance = new GameHelper();
    return instance;
}

void GameHelper::InitData() {
    auto* fresh = new GameHelperData("H_D");
    fresh->LoadData();
    delete pGameHelperData;
    pGameHelperData = fresh;
    ClearTransientState();
}

void GameHelper::ClearTransientState() {
    // the sign-in option, the main scene, the top bar and the settings buttons keep their values
    bPopupOpen = false;
    bListPopupOpen = false;
    bCloudLoadPending = false;
    bSignInPending = false;
    pPopupParent = nullptr;
    bGemVideoPending = false;
    bReviveVideoPending = false;
    pGameScene = nullptr;
    bShareRewardPending = false;
    bParentSet = false;
    bShieldHintShown = false;
    bExternalScreen = false;
    bInMain = false;
    bPausePopup = false;
    bInGame = false;
}

// a restored copy starts over from the intro, as a fresh launch would
void GameHelper::ReplaceWithIntroScene() { engine::Director::getInstance()->replaceScene(Intro::createScene()); }
