/*
 * Keeps a retained list of score items and converts it to and from an array stored under one key.
 * DicToData replaces the whole list, MergeCodeList adds the code-built items it lacks, and
 * DataToDic writes it out. Reset and destructor both release it through ReplaceList.
 */
#include "data/ScoreData.h"

#include "common/OrvikCommon.h"
#include "data/ItemLists.h"

#include <utility>

namespace {

const RecordField<ScoreItem> kItemFields[] = {
    {"Score_Id", &ScoreItem::Score_Id},
    {"Now_Score", &ScoreItem::Now_Score, 0, kMaxCount},
    {"Prev_Score", &ScoreItem::Prev_Score, 0, kMaxCount},
    {"Best_Score", &ScoreItem::Best_Score, 0, kMaxCount},
};

constexpr const char* kListKey = "arScoreList";
constexpr int kStageScoreCount = 7;

} // namespace

ScoreData::ScoreData(std::string key) : DataRecord(std::move(key)) {}

ScoreData::~ScoreData() { ReplaceList(arScoreList, nullptr); }

bool ScoreData::Fits(engine::Dictionary* dic) const {
    // ListFits accepts a dictionary without the list, so the key is demanded separately.
    return dic && dic->hasKey(kListKey) && ListFits(dic, kListKey, kItemFields);
}

bool ScoreData::WithinPlay(engine::Dictionary* dic) const {
    return ListWithinPlay(dic, kListKey, kItemFields, MakeScoreList(), &ScoreItem::Score_Id);
}

void ScoreData::ResetFields() { ReplaceList(arScoreList, nullptr); }

engine::Array* ScoreData::MakeScoreList() {
    engine::Array* list = engine::Array::create();
    for (int n = 1; n <= kStageScoreCount; ++n)
        AppendNewItem<ScoreItem>(list)->Score_Id = "Stage" + std::to_string(n) + "_Score";
    return list;
}

engine::Array* ScoreData::ArrayToDicForScoreItem(engine::Array* items) { return ItemsToDics(items, kItemFields); }

engine::Array* ScoreData::DicToArrayForScoreItem(engine::Array* dics) { return DicsToItems(dics, kItemFields); }

void ScoreData::DicToData() {
    if (!CheckDictionary("DicToData")) return;
    // The converted list arrives retained and ReplaceList takes that reference over; another
    // retain would leak it.
    ReplaceList(arScoreList,
                DicToArrayForScoreItem(OrvikCommon::getInstance()->GetArrayFromDictionary(kListKey, pDic)));
}

void ScoreData::DataToDic() {
    if (!CheckDictionary("DataToDic")) return;
    // A null list goes in as an empty array, since Fits demands an array under the key.
    engine::Array* dics = arScoreList ? ArrayToDicForScoreItem(arScoreList) : engine::Array::create();
    OrvikCommon::getInstance()->SetArrayForDictionary(kListKey, dics, pDic);
}

// If only Stage1_Score to Stage5_Score are stored, Stage6_Score and Stage7_Score are appended with
// zero scores.
void ScoreData::MergeCodeList() {
    // a stored score keeps everything it has
    MergeCodeItems(arScoreList, MakeScoreList(), kItemFields, &ScoreItem::Score_Id,
                   [](ScoreItem&, const ScoreItem&) {});
}
