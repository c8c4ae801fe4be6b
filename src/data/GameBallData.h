// GameBallData — the balls, the selected ball and the shield bought for the next run (key "BALL_D").
#pragma once

#include "data/BallItem.h"
#include "data/DataRecord.h"

namespace engine { class Array; }

// the stored scalars with their defaults
struct GameBallDataFields {
    int                     nSelectBall = 1;
    bool                    bBallShield = false;
    int                     nBallAll = 0;               // all-balls achievement reports
};

class GameBallData : public DataRecord, public GameBallDataFields {
public:
    explicit                GameBallData(std::string key);
                            ~GameBallData() override;

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

    // the list built in code (autoreleased) and the conversion of the stored list
    static engine::Array*   MakeBallList();
    static engine::Array*   DicToArrayForBallItem(engine::Array* dics);     // retained; null for null

    static constexpr int    kBallCount = 24;

    engine::Array*          arBallList = nullptr;   // of BallItem, retained

protected:
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
    void                    MergeCodeList() override;
};
