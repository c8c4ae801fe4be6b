// CoolTimeManager — count-up timers that survive restarts and time spent away.
//
// A timer runs while it is enabled and not done. Ticks count whole seconds on screen; time away
// is credited from the stamp that every save of the record writes.
#pragma once

#include <string>

class CoolTimeData;
class CoolTimeItem;

class CoolTimeManager {
public:
    static CoolTimeManager* getInstance();

    // the record: a fresh one loaded from the store replaces the previous one
    void                InitData();

    // queries (ids must exist; an unknown id is reported and answers the resting state)
    CoolTimeItem*       GetCoolTimeItem(const std::string& id) const;
    bool                CheckCoolTimeEnable(const std::string& id) const;
    bool                CheckCoolTimeDone(const std::string& id) const;
    int                 GetRemainCoolTimeGap(const std::string& id) const;
    std::string         GetRemainCoolTimeStr(const std::string& id) const;
    int                 GetRemainCoolTimeGapForLocalPush() const;

    // starting and stopping one timer
    void                StartCoolTime(const std::string& id);
    void                EndCoolTime(const std::string& id);

    // time passing: credit for time away, and the one-second tick (its argument is ignored)
    void                AdjustCoolTime();
    void                ControllCoolTime(float elapsed);

    // "mm:ss", or "hh:mm:ss" from one hour up
    static std::string  FormatRemainTime(int seconds);

    CoolTimeData*       pCoolTimeData = nullptr;

private:
                        CoolTimeManager() = default;
    CoolTimeItem*       FindOrReport(const std::string& id) const;
};
