// CoolTimeItem — one count-up timer; every field is stored, so a timer keeps its state.
#pragma once

#include "data/StoredItem.h"

#include <cstdint>
#include <string>

class CoolTimeItem : public StoredItem {
public:
    std::string     CoolTime_id;
    bool            bEnableCoolTime = false;
    int             nCoolTime = 0;                 // seconds to count
    int             nNowCoolTimeSec = 0;           // seconds counted
    int64_t         nLastPrevCoolTime = 0;         // Unix seconds of the last save
    int             nLastPrevCoolTimeSec = 0;      // seconds counted at that save
    bool            bAdjustCoolTime = false;       // catching up after the clock went backwards
    int             nAdjustDelayCoolTime = 0;
    bool            bCoolTimeDone = false;
};
