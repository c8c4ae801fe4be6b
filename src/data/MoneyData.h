// MoneyData — the wallet (key "M_D"): coins, gems, the best coin balance, coin reports sent.
#pragma once

#include "data/DataRecord.h"

// the stored fields with their defaults
struct MoneyDataFields {
    double                  nCoin = 10;
    int                     nCash = 5;              // gems
    double                  nBestCoin = 10;
    int                     nAhievCoinCount = 0;    // coin-achievement reports sent
};

class MoneyData : public DataRecord, public MoneyDataFields {
public:
    explicit                MoneyData(std::string key);

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

protected:
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
};
