/*
 * Builds the four stages in code and supplies the tables with which ListRecord stores, checks and
 * merges them. Only a stage's id and open flag have stored keys, so its name, day and new mark
 * must come from the code list through CopyFromCode. The table has to be complete before the
 * explicit instantiation that uses it.
 */
#include "data/GameStageData.h"

#include "data/ListRecord.inl"

#include <utility>

namespace {

// Indexed by stage id minus one: stage 3 reads entry 2 and gets day 5.
constexpr int kOpeningDays[GameStageData::kStageCount] = {1, 2, 5, 10};

} // namespace

struct StageListTable {
    static constexpr RecordField<GameStageDataFields> kFields[] = {
        {"nSelectStage", &GameStageDataFields::nSelectStage, 1, GameStageData::kStageCount},
        {"nS1", &GameStageDataFields::nS1, 0, kMaxCount},
        {"nS2", &GameStageDataFields::nS2, 0, kMaxCount},
        {"nS3", &GameStageDataFields::nS3, 0, kMaxCount},
        {"nS4", &GameStageDataFields::nS4, 0, kMaxCount},
    };
    // The id must stay first, because ListFits rejects a list entry that lacks the first field's
    // key.
    static constexpr RecordField<StageItem> kItemFields[] = {
        {"nStageId", &StageItem::nStageId, 1, GameStageData::kStageCount},
        {"bIsOpen", &StageItem::bIsOpen},
    };
    static constexpr const char* kListKey = "arStageList";
    static constexpr engine::Array* GameStageDataFields::* kList = &GameStageDataFields::arStageList;

    static constexpr auto MakeList = &GameStageData::MakeStageList;
    static void CopyFromCode(StageItem& stored, const StageItem& code) {
        stored.STAGE_NAME = code.STAGE_NAME;
        stored.STAGE_DAY = code.STAGE_DAY;
        stored.STAGE_NEW = code.STAGE_NEW;
    }
};

template class ListRecord<GameStageDataFields, StageListTable>;

GameStageData::GameStageData(std::string key) : ListRecord(std::move(key)) {}

engine::Array* GameStageData::MakeStageList() {
    engine::Array* list = engine::Array::create();
    for (int n = 1; n <= kStageCount; ++n) {
        StageItem* stage = AppendNewItem<StageItem>(list);
        stage->nStageId = n;
        stage->STAGE_NAME = "stage" + std::to_string(n);
        stage->STAGE_DAY = kOpeningDays[n - 1];
        stage->bIsOpen = n == 1;
    }
    return list;
}

engine::Array* GameStageData::DicToArrayForStageItem(engine::Array* dics) {
    return DicsToItems(dics, StageListTable::kItemFields);
}
