/*
 * Runs timers that count seconds up to a limit, held in a record that InitData loads. The tick and
 * the credit for time away move only running timers; reaching the limit sets the done flag but
 * leaves the timer enabled, until StartCoolTime or EndCoolTime clears it. AdjustCoolTime measures
 * from the stored stamp and does not renew it, so a second call before a new stamp is written
 * credits the same span again.
 */
#include "state/CoolTimeManager.h"

#include "data/CoolTimeData.h"
#include "data/WholeNumbers.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "state/RecordLists.h"
#include "state/ManagerSupport.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsRunning(const CoolTimeItem* item) { return item->bEnableCoolTime && !item->bCoolTimeDone; }

int64_t Now() { return engine::Clock::shared().unixSeconds(); }

// while catching up after the clock went backwards, a timer counts to the delay instead
int LimitOf(const CoolTimeItem* item) {
    return item->bAdjustCoolTime ? item->nAdjustDelayCoolTime : item->nCoolTime;
}

// what is left to count; stored values of any size give an answer, not an overflow
int RemainOf(const CoolTimeItem* item) { return engine::saturatingSub(LimitOf(item), item->nNowCoolTimeSec); }

} // namespace

CoolTimeManager* CoolTimeManager::getInstance() {
    static CoolTimeManager* const instance = new CoolTimeManager();
    return instance;
}

void CoolTimeManager::InitData() {
    ReplaceRecord(pCoolTimeData, "C_D");
}

CoolTimeItem* CoolTimeManager::GetCoolTimeItem(const std::string& id) const {
    if (!pCoolTimeData) return nullptr;
    for (CoolTimeItem* item : Items<CoolTimeItem>(pCoolTimeData->arCoolTimeList))
        if (item->CoolTime_id == id) return item;
    return nullptr;
}

// Reporting does not replace the null answer, so callers still have to test for it.
CoolTimeItem* CoolTimeManager::FindOrReport(const std::string& id) const {
    CoolTimeItem* item = GetCoolTimeItem(id);
    if (!item) ReportMissing("cool-time timer", id);
    return item;
}

bool CoolTimeManager::CheckCoolTimeEnable(const std::string& id) const {
    const CoolTimeItem* item = FindOrReport(id);
    return item && item->bEnableCoolTime;
}

bool CoolTimeManager::CheckCoolTimeDone(const std::string& id) const {
    const CoolTimeItem* item = FindOrReport(id);
    return item && item->bCoolTimeDone;
}

int CoolTimeManager::GetRemainCoolTimeGap(const std::string& id) const {
    const CoolTimeItem* item = FindOrReport(id);
    // The gap can be negative: a timer that had counted 100 and then got a catch-up limit of 40
    // answers -60 until the next tick.
    return item ? RemainOf(item) : 0;
}

std::string CoolTimeManager::GetRemainCoolTimeStr(const std::string& id) const {
    const CoolTimeItem* item = FindOrReport(id);
    if (!item) return FormatRemainTime(0);
    int remain = RemainOf(item);
    // A timer standing exactly at its limit shows its full length: 60 counted of 60 reads "01:00",
    // not "00:00".
    if (remain == 0) remain = item->nCoolTime;
    return FormatRemainTime(remain);
}

int CoolTimeManager::GetRemainCoolTimeGapForLocalPush() const {
    if (!pCoolTimeData) return 0;
    // The longest wait among the enabled timers wins; starting at 0 keeps negative gaps out of the
    // answer.
    int largest = 0;
    for (const CoolTimeItem* item : Items<CoolTimeItem>(pCoolTimeData->arCoolTimeList))
        if (item->bEnableCoolTime) largest = std::max(largest, RemainOf(item));
    return largest;
}

void CoolTimeManager::StartCoolTime(const std::string& id) {
    CoolTimeItem* item = FindOrReport(id);
    if (!item) return;
    item->nNowCoolTimeSec = 0;
    item->bEnableCoolTime = true;
    item->nLastPrevCoolTimeSec = 0;
    // Without this a restart during catch-up would count to the shortened delay instead of the
    // timer's own length.
    item->bAdjustCoolTime = false;
    item->bCoolTimeDone = false;
    // AdjustCoolTime credits from this stamp, so an old one would add time from before the start.
    item->nLastPrevCoolTime = Now();
}

void CoolTimeManager::EndCoolTime(const std::string& id) {
    CoolTimeItem* item = FindOrReport(id);
    if (!item) return;
    // The count itself stays as it was; StartCoolTime resets it.
    item->bCoolTimeDone = false;
    item->bEnableCoolTime = false;
}

void CoolTimeManager::AdjustCoolTime() {
    if (!pCoolTimeData) return;
    const int64_t now = Now();
    for (CoolTimeItem* item : Items<CoolTimeItem>(pCoolTimeData->arCoolTimeList)) {
        if (!IsRunning(item)) continue;
        // 64 bits: the span across 2038, or from a stamp years old, does not wrap
        const int64_t away = now - item->nLastPrevCoolTime;
        if (away < 0) {
            // the clock went backwards: count up to the lost span, keep what was counted
            // a stamp from the future (a damaged or foreign one) never makes a wait longer than
            // the timer's own
            item->bAdjustCoolTime = true;
            // With a length of 300, a stamp 60 seconds ahead gives a delay of 60, and one 9000
            // ahead gives 300. The inner max keeps a negative stored length from giving a negative
            // delay.
            item->nAdjustDelayCoolTime = ClampToInt(std::min<int64_t>(-away, std::max(item->nCoolTime, 0)));
            continue;
        }
        // A negative stored count is taken as 0, so it cannot eat into the credit.
        const int64_t counted = engine::saturatingAdd<int64_t>(std::max(item->nNowCoolTimeSec, 0), away);
        // The test for a positive length also protects the remainder below from dividing by zero.
        // With a length of 300, 250 counted and 400 away make 650: done, with 50 kept.
        if (item->nCoolTime > 0 && counted >= item->nCoolTime) {
            item->bCoolTimeDone = true;
            item->nNowCoolTimeSec = static_cast<int>(counted % item->nCoolTime);
        } else {
            item->nNowCoolTimeSec = ClampToInt(counted);
        }
    }
}

void CoolTimeManager::ControllCoolTime(float /*elapsed*/) {
    if (!pCoolTimeData) return;
    for (CoolTimeItem* item : Items<CoolTimeItem>(pCoolTimeData->arCoolTimeList)) {
        if (!IsRunning(item)) continue;
        const int limit = LimitOf(item);
        // A count already at or past the limit starts over, and this tick is its first second;
        // that is what ends a negative gap.
        if (item->nNowCoolTimeSec >= limit) item->nNowCoolTimeSec = 1;
        else item->nNowCoolTimeSec = engine::saturatingAdd(item->nNowCoolTimeSec, 1);
        // Less-or-equal matters for a limit of 0: the first tick counts to 1, leaving -1, and the
        // timer is still done.
        if (RemainOf(item) <= 0) {
            item->bCoolTimeDone = true;
            if (item->bAdjustCoolTime) {
                // Catching up happens once; from here LimitOf answers the timer's own length
                // again.
                item->bAdjustCoolTime = false;
                item->nAdjustDelayCoolTime = item->nCoolTime;
            }
        }
    }
}

std::string CoolTimeManager::FormatRemainTime(int seconds) {
    // a negative gap lasts one tick at most; show it as nothing left
    const int a = std::max(seconds, 0);
    // 3725 seconds split into 1, 2 and 5, shown as "01:02:05".
    const int h = a / 3600, m = (a / 60) % 60, s = a % 60;
    char text[32];
    if (h > 0) std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    else std::snprintf(text, sizeof text, "%02d:%02d", m, s);
    return text;
}
