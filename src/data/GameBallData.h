// GameBallData — the balls, the selected ball and the shield bought for the next run (key "BALL_D").
#pragma once

#include "data/BallItem.h"
#include "data/ListRecord.h"

namespace engine { class Array; }

// the stored scalars with their defaults, and the list
struct GameBallDataFields {
    int                     nSelectBall = 1;
    bool                    bBallShield = false;
    int                     nBallAll = 0;               // all-balls achievement reports
    engine::Array*          arBallList = nullptr;       // of BallItem, retained
};

// the tables ListRecord reads, beside the bodies
struct BallListTable;
extern template class ListRecord<GameBallDataFields, BallListTable>;

class GameBallData : public ListRecord<GameBallDataFields, BallListTable> {
public:
    explicit                GameBallData(std::string key);

    // the list built in code (autoreleased) and the conversion of the stored list
    static engine::Array*   MakeBallList();
    static engine::Array*   DicToArrayForBallItem(engine::Array* dics);     // retained; null for null

    static constexpr int    kBallCount = 24;
};
