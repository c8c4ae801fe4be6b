#include "data/CoolTimeData.h"

#include "common/OrvikCommon.h"
#include "data/ItemLists.h"
#include "engine/base/Clock.h"

#include <utility>

namespace {

// a later version may lengthen a wait, but never past a day; stamps are Unix seconds a double holds exactly
constexpr double kLongestCoolTime = 86400;
constexpr double kLatestStamp = 9007199254740992.0;

const RecordField<CoolTimeItem> kItemFields[] = {
    {"CoolTime_id", &CoolTimeItem::CoolTime_id},
    {"bEnableCoolTime", &CoolTimeItem::bEnableCoolTime},
    {"nCoolTime", &CoolTimeItem::nCoolTime, 1, kLongestCoolTime},
    {"nNowCoolTimeSec", &CoolTimeItem::nNowCoolTimeSec, 0, kLongestCoolTime},
    {"nLastPrevCoolTime", &CoolTimeItem::nLastPrevCoolTime, 0, kLatestStamp},
    {"nLastPrevCoolTimeSec", &CoolTimeItem::nLastPrevCoolTimeSec, 0, kLongestCoolTime},
    {"bAdjustCoolTime", &CoolTimeItem::bAdjustCoolTime},
    {"nAdjustDelayCoolTime", &CoolTimeItem::nAdjustDelayCoolTime, 0, kLongestCoolTime},
    {"bCoolTimeDone", &CoolTimeItem::bCoolTimeDone},
};

constexpr const char* kListKey = "arCoolTimeList";

int64_t Now() { return engine::Clock::shared().unixSeconds(); }

// the timers built in code: the free gem's, ready at once (autoreleased)
engine::Array* MakeCoolTimeList() {
    engine::Array* code = engine::Array::create();
    CoolTimeItem* freeGem = AppendNewItem<CoolTimeItem>(code);
    freeGem->CoolTime_id = CoolTimeData::kFreeGem;
    freeGem->nCoolTime = CoolTimeData::kFreeGemCoolTime;
    freeGem->nLastPrevCoolTime = Now();
    freeGem->bCoolTimeDone = true;
    return code;
}

// the seconds a timer counts, or waits after the clock went back, never pass its cool time
bool WaitsWithinCoolTime(const CoolTimeItem& timer) {
    for (const int seconds : {timer.nNowCoolTimeSec, timer.nLastPrevCoolTimeSec, timer.nAdjustDelayCoolTime})
        if (seconds > timer.nCoolTime) return false;
    return true;
}

} // namespace

CoolTimeData::CoolTimeData(std::string key) : DataRecord(std::move(key)) {}

CoolTimeData::~CoolTimeData() { ReplaceList(arCoolTimeList, nullptr); }

// The list is this record's only content besides the time flag, so a dictionary without its key is
// refused.
bool CoolTimeData::Fits(engine::Dictionary* dic) const {
    return dic && dic->hasKey(kListKey) && ListFits(dic, kListKey, kItemFields);
}

bool CoolTimeData::WithinPlay(engine::Dictionary* dic) const {
    if (!ListWithinPlay(dic, kListKey, kItemFields, MakeCoolTimeList(), &CoolTimeItem::CoolTime_id)) return false;
    engine::Array* const timers =
        DicToArrayForCoolTimeItem(OrvikCommon::getInstance()->GetArrayFromDictionary(kListKey, dic));
    if (!timers) return true;
    bool within = true;
    for (engine::Ref* object : *timers) within = within && WaitsWithinCoolTime(*static_cast<CoolTimeItem*>(object));
    timers->release();
    return within;
}

void CoolTimeData::ResetFields() { ReplaceList(arCoolTimeList, nullptr); }

engine::Array* CoolTimeData::ArrayToDicForCoolTimeItem(engine::Array* items) {
    return ItemsToDics(items, kItemFields);
}

engine::Array* CoolTimeData::DicToArrayForCoolTimeItem(engine::Array* dics) { return DicsToItems(dics, kItemFields); }

// Builds new items and replaces the list, so item pointers taken before a load or SetData must be
// fetched again.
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
            // Changes the live items as well as what is stored. The two values form a pair: saved
            // at 1000 with 40 seconds counted, a start at 1060 finds 60 seconds in between.
            item->nLastPrevCoolTime = now;
            item->nLastPrevCoolTimeSec = item->nNowCoolTimeSec;
        }
    }
    // A null list is written as an empty array, so the key that Fits asks for is there on the next
    // load.
    engine::Array* dics = arCoolTimeList ? ArrayToDicForCoolTimeItem(arCoolTimeList) : engine::Array::create();
    OrvikCommon::getInstance()->SetArrayForDictionary(kListKey, dics, pDic);
}

void CoolTimeData::MergeCodeList() {
    // a stored timer keeps its cool time and its state
    MergeCodeItems(arCoolTimeList, MakeCoolTimeList(), kItemFields, &CoolTimeItem::CoolTime_id,
                   [](CoolTimeItem& stored, const CoolTimeItem& from) {
        stored.CoolTime_id = from.CoolTime_id;
    });
}
