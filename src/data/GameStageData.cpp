#include "data/GameStageData.h"

#include "common/OrvikCommon.h"
#include "data/ItemLists.h"

#include <utility>

namespace {

const RecordField<GameStageDataFields> kFields[] = {
    {"nSelectStage", &GameStageDataFields::nSelectStage, 1, GameStageData::kStageCount},
    {"nS1", &GameStageDataFields::nS1, 0, kMaxCount},
    {"nS2", &GameStageDataFields::nS2, 0, kMaxCount},
    {"nS3", &GameStageDataFields::nS3, 0, kMaxCount},
    {"nS4", &GameStageDataFields::nS4, 0, kMaxCount},
};

const RecordField<StageItem> kItemFields[] = {
    {"nStageId", &StageItem::nStageId, 1, GameStageData::kStageCount},
    {"bIsOpen", &StageItem::bIsOpen},
};

constexpr const char* kListKey = "arStageList";
constexpr int kOpeningDays[GameStageData::kStageCount] = {1, 2, 5, 10};

} // namespace

GameStageData::GameStageData(std::string key) : DataRecord(std::move(key)) {}

GameStageData::~GameStageData() { ReplaceList(arStageList, nullptr); }

bool GameStageData::Fits(engine::Dictionary* dic) const {
    return FieldsFit(kFields, dic) && ListFits(dic, kListKey, kItemFields) &&
           (CountFieldsIn(kFields, dic) > 0 || dic->hasKey(kListKey));
}

bool GameStageData::WithinPlay(engine::Dictionary* dic) const {
    return FieldsWithinPlay(kFields, dic) && ListWithinPlay(dic, kListKey, kItemFields, MakeStageList(), &StageItem::nStageId);
}

void GameStageData::ResetFields() {
    static_cast<GameStageDataFields&>(*this) = GameStageDataFields{};
    ReplaceList(arStageList, nullptr);
}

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

engine::Array* GameStageData::DicToArrayForStageItem(engine::Array* dics) { return DicsToItems(dics, kItemFields); }

void GameStageData::DicToData() {
    if (!CheckDictionary("DicToData")) return;
    ReadFields<GameStageDataFields>(*this, kFields, pDic, GameStageDataFields{});
    ReplaceList(arStageList,
                DicToArrayForStageItem(OrvikCommon::getInstance()->GetArrayFromDictionary(kListKey, pDic)));
}

void GameStageData::DataToDic() {
    if (!CheckDictionary("DataToDic")) return;
    WriteFields<GameStageDataFields>(*this, kFields, pDic);
    engine::Array* dics = arStageList ? ItemsToDics(arStageList, kItemFields) : engine::Array::create();
    OrvikCommon::getInstance()->SetArrayForDictionary(kListKey, dics, pDic);
}

void GameStageData::MergeCodeList() {
    MergeCodeItems(arStageList, MakeStageList(), kItemFields, &StageItem::nStageId,
                   [](StageItem& stored, const StageItem& code) {
        stored.STAGE_NAME = code.STAGE_NAME;
        stored.STAGE_DAY = code.STAGE_DAY;
        stored.STAGE_NEW = code.STAGE_NEW;
    });
}
