// AdManager's payout of a finished video: the gems, or the runner back in the run, each with its
// notice (the rules of the videos are in state/AdManager.cpp).
#include "state/AdManager.h"

#include "common/OrvikCommon.h"
#include "data/AdData.h"
#include "data/CoolTimeData.h"
#include "data/GameData.h"
#include "data/MoneyData.h"
#include "state/CoolTimeManager.h"
#include "state/ManagerSupport.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/SceneSteps.h"

namespace {

void PlayBuySound() { OrvikCommon::getInstance()->PlayEffect("buy_sucess.wav", 0.7f); }

} // namespace

void AdManager::CheckVideoReward() {
    GetVideoRewardStatus();
    if (!bRewardEarned) return;
    // one finished video settles every kind that is waiting; with none waiting it is used up
    GameHelper* helper = GameHelper::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    if (helper->bGemVideoPending) {
        helper->bGemVideoPending = false;
        MoneyManager::getInstance()->AddCash(kVideoGems);
        // the gems with the day's video count and the free-gem wait that earned them
        GameData::getInstance()->SaveTogether(
            {MoneyManager::getInstance()->pMoneyData, pAdData, CoolTimeManager::getInstance()->pCoolTimeData});
        RefreshTopBarMoney();
        PlayBuySound();
        if (helper->pMainScene) {
            helper->bPopupOpen = false;
            helper->NotifyPopup(helper->pMainScene, common->GetStringFromKey("get_gem", "Success!"), false);
        }
    }
    if (helper->bReviveVideoPending) {
        helper->bReviveVideoPending = false;
        if (Game* game = helper->pGameScene) {
            SceneSteps::Get().resumeGame(game);
            SceneSteps::Get().reborn(game);
            helper->bPopupOpen = false;
            helper->NotifyPopup(SceneSteps::Get().gameNode(game), common->GetStringFromKey("success_reborn", "Success!"),
                                true);
        }
        PlayBuySound();
    }
    bRewardEarned = false;
}
