// GameStageData — the four stages and the selected one (key "STAGE_D").
#pragma once

#include "data/DataRecord.h"
#include "data/StageItem.h"

namespace engine { class Array; }

// the stored scalars with their defaults
struct GameStageDataFields {
    int                     nSelectStage = 1;
    int                     nS1 = 0;                    // play-stage achievement reports, stages 1 to 4
    int                     nS2 = 0;
    int                     nS3 = 0;
    int                     nS4 = 0;
};

class GameStageData : public DataRecord, public GameStageDataFields {
public:
    explicit                GameStageData(std::string key);
                            ~GameStageData() override;

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

    // the list built in code (autoreleased) and the conversion of the stored list
    static engine::Array*   MakeStageList();
    static engine::Array*   DicToArrayForStageItem(engine::Array* dics);    // retained; null for null

    static constexpr int    kStageCount = 4;

    engine::Array*          arStageList = nullptr;  // of StageItem, retained

protected:
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
    void                    MergeCodeList() override;
};
