#include "ui/GameHelper.h"

#include "engine/scene/Director.h"
#include "state/ManagerSupport.h"
#include "ui/front/Intro.h"
#include "ui/TopLayer.h"

#include "data/GameHelperData.h"

GameHelper* GameHelper::getInstance() {
    static GameHelper* const instance = [] {
        // the shared services below the records ask the profile through these
        PlayerSettings& settings = PlayerSettings::Get();
        settings.soundOn = [&settings] { return settings.pGameHelperData && settings.pGameHelperData->bSound; };
        settings.pushOff = [&settings] { return settings.pGameHelperData && settings.pGameHelperData->bPush; };
        SetTopBarMoneyRefresh([] {
            if (TopLayer* top = GameHelper::getInstance()->pTopLayer) top->Update_Money();
        });
        return new GameHelper();
    }();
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
