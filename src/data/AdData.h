// AdData — the ad state (key "A_D"): the daily video count and the cross-promotion flags.
#pragma once

#include "data/DataRecord.h"

// the stored fields with their defaults
struct AdDataFields {
    int                     nAdcnt = 0;
    bool                    Ad_Show_Ok = false;
    int                     nDailyVideoCnt = 0;     // rewarded videos started today
    bool                    install_farhollow = false;
    bool                    install_bastionet = true;
};

class AdData : public DataRecord, public AdDataFields {
public:
    explicit                AdData(std::string key);

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

protected:
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
};
