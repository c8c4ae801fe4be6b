/*
 * Passes the game's ad requests to the host and keeps the ad record, which holds the daily video
 * count. InitData loads that record; without it the daily video is refused and both install checks
 * answer false. For a rewarded video, HasVideoAd asks the host, ShowVideoAd starts it, and
 * GetVideoRewardStatus copies the host's answer into bRewardEarned.
 */
#include "state/AdManager.h"

#include "data/AdData.h"
#include "engine/base/Saturate.h"
#include "platform/HostCalls.h"
#include "state/ManagerSupport.h"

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

// Shares bAdInit with InitAd: whichever runs first decides the set-up, and the other does nothing
// until InitData clears the flag.
void AdManager::InitAdForPaid() {
    if (bAdInit) return;
    HostCallVoid(HostMethods::InitAdForPaid);
    bAdInit = true;
}

void AdManager::SetAd() { InitAdForPaid(); }

void AdManager::ShowVideoAd(int code) {
    if (code == 0) return;
    // Counted before the host is asked, and for code 1 only; saturating keeps the count from
    // wrapping back below the limit.
    if (code == 1 && pAdData) pAdData->nDailyVideoCnt = engine::saturatingAdd(pAdData->nDailyVideoCnt, 1);
    HostCallVoid(HostMethods::ShowVideoAd, {std::to_string(code)});
}

int AdManager::HasVideoAd() { return HostCallInt(HostMethods::HasVideoAd, {}, 0); }

void AdManager::GetVideoRewardStatus() { bRewardEarned = HostCallString(HostMethods::GetVideoRewardStatus, {}, "0") == "1"; }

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
