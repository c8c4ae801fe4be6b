#include "state/AdManager.h"

#include "common/OrvikCommon.h"
#include "data/AdData.h"
#include "data/CoolTimeData.h"
#include "data/GameData.h"
#include "data/MoneyData.h"
#include "engine/base/Saturate.h"
#include "game/Game.h"
#include "platform/HostCalls.h"
#include "state/CoolTimeManager.h"
#include "state/ManagerSupport.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/Main.h"
#include "ui/TopLayer.h"

namespace {

void PlayBuySound() { OrvikCommon::getInstance()->PlayEffect("buy_sucess.wav", 0.7f); }

} // namespace

AdManager* AdManager::getInstance() {
    static AdManager* const instance = new AdManager();
    return instance;
}

void AdManager::InitData() {
    ReplaceRecord(pAdData, "A_D");
    bAdInit = false;
    bRewardEarned = false;
}

void AdManager::InitAd() {
    if (bAdInit) return;
    HostCallVoid(HostMethods::InitAd);
    bAdInit = true;   // also when the host could not be reached: it is not asked again
}

void AdManager::InitAdForPaid() {
    if (bAdInit) return;
    HostCallVoid(HostMethods::InitAdForPaid);
    bAdInit = true;
}

void AdManager::SetAd() { InitAdForPaid(); }

void AdManager::ShowVideoAd(int code) {
    if (code == 0) return;
    if (code == 1 && pAdData) pAdData->nDailyVideoCnt = engine::saturatingAdd(pAdData->nDailyVideoCnt, 1);
    HostCallVoid(HostMethods::ShowVideoAd, {std::to_string(code)});
}

int AdManager::HasVideoAd() { return HostCallInt(HostMethods::HasVideoAd, {}, 0); }

void AdManager::GetVideoRewardStatus() { bRewardEarned = HostCallString(HostMethods::GetVideoRewardStatus, {}, "0") == "1"; }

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
            game->GameResumeAll();
            game->DoReborn();
            helper->bPopupOpen = false;
            helper->NotifyPopup(game, common->GetStringFromKey("success_reborn", "Success!"), true);
        }
        PlayBuySound();
    }
    bRewardEarned = false;
}

bool AdManager::IsEnableDailyVideo() const { return pAdData && pAdData->nDailyVideoCnt < kDailyVideoLimit; }

void AdManager::InitDailyVideoLimit() {
    if (pAdData) pAdData->nDailyVideoCnt = 0;
}

bool AdManager::InstallFarhollow() const { return pAdData && pAdData->install_farhollow; }

bool AdManager::InstallBastionet() const { return pAdData && pAdData->install_bastionet; }

void AdManager::PreLoadHouseAd() { HostCallVoid(HostMethods::PreLoadHouseAd); }

void AdManager::ShowHouseAd() { HostCallVoid(HostMethods::ShowHouseAd); }

void AdManager::PreLoadTnkFinishAd() { HostCallVoid(HostMethods::TNKFinishAdRoad); }

void AdManager::ShowTNKFinishAd() { HostCallVoid(HostMethods::ShowTNKFinishAd); }

bool AdManager::HasTnkFinishAd() { return HostCallString(HostMethods::HasTnkFinishAd, {}, "0") == "1"; }
