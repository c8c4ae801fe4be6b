// CoolTimeData — the count-up timers (key "C_D"), one CoolTimeItem per timer id ("FreeGem").
//
// Every save stamps each timer with the time and the seconds counted, so the time spent away
// can be credited on the next start.
#pragma once

#include "data/CoolTimeItem.h"
#include "data/DataRecord.h"

namespace engine { class Array; }

class CoolTimeData : public DataRecord {
public:
    explicit                CoolTimeData(std::string key);
                            ~CoolTimeData() override;

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

    // the conversions of the stored list
    static engine::Array*   ArrayToDicForCoolTimeItem(engine::Array* items);   // autoreleased; null for null
    static engine::Array*   DicToArrayForCoolTimeItem(engine::Array* dics);    // retained; null for null

    static constexpr const char* kFreeGem = "FreeGem";
    static constexpr int    kFreeGemCoolTime = 150;

    engine::Array*          arCoolTimeList = nullptr;   // of CoolTimeItem, retained

protected:
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
    void                    MergeCodeList() override;
};
