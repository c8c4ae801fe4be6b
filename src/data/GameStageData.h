// GameStageData — the four stages and the selected one (key "STAGE_D").
#pragma once

#include "data/ListRecord.h"
#include "data/StageItem.h"

namespace engine { class Array; }

// the stored scalars with their defaults, and the list
struct GameStageDataFields {
    int                     nSelectStage = 1;
    int                     nS1 = 0;                    // play-stage achievement reports, stages 1 to 4
    int                     nS2 = 0;
    int                     nS3 = 0;
    int                     nS4 = 0;
    engine::Array*          arStageList = nullptr;      // of StageItem, retained
};

// the tables ListRecord reads, beside the bodies
struct StageListTable;
extern template class ListRecord<GameStageDataFields, StageListTable>;

class GameStageData : public ListRecord<GameStageDataFields, StageListTable> {
public:
    explicit                GameStageData(std::string key);

    // the list built in code (autoreleased) and the conversion of the stored list
    static engine::Array*   MakeStageList();
    static engine::Array*   DicToArrayForStageItem(engine::Array* dics);    // retained; null for null

    static constexpr int    kStageCount = 4;
};
