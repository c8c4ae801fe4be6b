#include "data/CoolTimeData.h"

#include "common/OrvikCommon.h"
#include "data/ItemLists.h"
#include "engine/base/Clock.h"

#include <utility>

namespace {

const RecordField<CoolTimeItem> kItemFields[] = {
    {"CoolTime_id", &CoolTimeItem::CoolTime_id},
    {"bEnableCoolTime", &CoolTimeItem::bEnableCoolTime},
    {"nCoolTime", &CoolTimeItem::nCoolTime},
    {"nNowCoolTimeSec", &CoolTimeItem::nNowCoolTimeSec},
    {"nLastPrevCoolTime", &CoolTimeItem::nLastPrevCoolTime},
    {"nLastPrevCoolTimeSec", &CoolTimeItem::nLastPrevCoolTimeSec},
    {"bAdjustCoolTime", &CoolTimeItem::bAdjustCoolTime},
    {"nAdjustDelayCoolTime", &CoolTimeItem::nAdjustDelayCoolTime},
    {"bCoolTimeDone", &CoolTimeItem::bCoolTimeDone},
};

constexpr const char* kListKey = "arCoolTimeList";

int64_t Now() { return engine::Clock::shared().unixSeconds(); }

} // namespace

CoolTimeData::CoolTimeData(std::string key) : DataRecord(std::move(key)) {}

CoolTimeData::~CoolTimeData() { ReplaceList(arCoolTimeList, nullptr); }

bool CoolTimeData::Fits(engine::Dictionary* dic) const {
    return dic && dic->hasKey(kListKey) && ListFits(dic, kListKey, kItemFields);
}

void CoolTimeData::ResetFields() { ReplaceList(arCoolTimeList, nullptr); }

engine::Array* CoolTimeData::ArrayToDicForCoolTimeItem(engine::Array* items) {
    return ItemsToDics(items, kItemFields);
}

engine::Array* CoolTimeData::DicToArrayForCoolTimeItem(engine::Array* dics) { return DicsToItems(dics, kItemFields); }

void CoolTimeData::DicToData() {
    if (!CheckDictionary("DicToData")) return;
    ReplaceList(arCoolTimeList,
                DicToArrayForCoolTimeItem(OrvikCommon::getInstance()->GetArrayFromDictionary(kListKey, pDic)));
}

void CoolTimeData::DataToDic() {
    if (!CheckDictionary("DataToDic")) return;
    // each save stamps the timers, so the next start can credit the time in between
    const int64_t now = Now();
    if (arCoolTimeList) {
        for (engine::Ref* object : *arCoolTimeList) {
            auto* item = static_cast<CoolTimeItem*>(object);
            item->nLastPrevCoolTime = now;
            item->nLastPrevCoolTimeSec = item->nNowCoolTimeSec;
        }
    }
    engine::Array* dics = arCoolTimeList ? ArrayToDicForCoolTimeItem(arCoolTimeList) : engine::Array::create();
    OrvikCommon::getInstance()->SetArrayForDictionary(kListKey, dics, pDic);
}

void CoolTimeData::MergeCodeList() {
    engine::Array* code = engine::Array::create();
    CoolTimeItem* freeGem = AppendNewItem<CoolTimeItem>(code);
    freeGem->CoolTime_id = kFreeGem;
    freeGem->nCoolTime = kFreeGemCoolTime;
    freeGem->nLastPrevCoolTime = Now();
    freeGem->bCoolTimeDone = true;
    // a stored timer keeps its cool time and its state
    MergeCodeItems(arCoolTimeList, code, kItemFields, &CoolTimeItem::CoolTime_id,
                   [](CoolTimeItem& stored, const CoolTimeItem& from) {
        stored.CoolTime_id = from.CoolTime_id;
    });
}
