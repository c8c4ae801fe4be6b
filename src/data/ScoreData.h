// ScoreData — the scores of every stage (key "S_D"), one ScoreItem per stage id.
#pragma once

#include "data/DataRecord.h"
#include "data/ScoreItem.h"

namespace engine { class Array; }

class ScoreData : public DataRecord {
public:
    explicit                ScoreData(std::string key);
                            ~ScoreData() override;

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

    // the list built in code (autoreleased) and the conversions of the stored list
    static engine::Array*   MakeScoreList();
    static engine::Array*   ArrayToDicForScoreItem(engine::Array* items);   // autoreleased; null for null
    static engine::Array*   DicToArrayForScoreItem(engine::Array* dics);    // retained; null for null

    engine::Array*          arScoreList = nullptr;  // of ScoreItem, retained

protected:
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
    void                    MergeCodeList() override;
};
