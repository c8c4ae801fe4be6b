/*
 * Moves a record between its store slot, a retained dictionary and the typed fields of its
 * subclass. Loading adopts the slot's dictionary, or writes defaults when the slot is empty or
 * unreadable, then runs DicToData and MergeCodeList; SetData ends in the same steps. Saving runs
 * the other way: DataToDic, a time stamp, then GameData. DicToData, DataToDic and SetData need
 * pDic, so LoadData has to come first.
 */
#include "data/DataRecord.h"

#include "common/OrvikCommon.h"
#include "data/GameData.h"
#include "data/WholeNumbers.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <utility>

namespace {
// Unix seconds that a double holds exactly
constexpr double kLatestTime = 9007199254740992.0;
}

DataRecord::DataRecord(std::string key) : strKey(std::move(key)) {}

DataRecord::~DataRecord() {
    if (pDic) pDic->release();
}

bool DataRecord::CheckDictionary(const char* operation) const {
    if (pDic) return true;
    const std::string text = std::string("Call LoadData before call ") + operation;
    engine::log("%s (%s)", text.c_str(), strKey.c_str());
    engine::messageBox(text, "Error");
    return false;
}

// The old dictionary is emptied as well as released, so dic must not be pDic itself, and a pointer
// taken earlier from GetDictionary is of no use afterwards.
void DataRecord::AdoptDictionary(engine::Dictionary* dic) {
    dic->retain();
    if (pDic) {
        pDic->removeAllObjects();
        pDic->release();
    }
    pDic = dic;
}

// The dictionary has to be adopted before DataToDic, which refuses to run without one. The stamp
// is 0 rather than the current time, so in SetData a copy with any positive stamp counts as newer
// than untouched defaults.
void DataRecord::StartFromDefaults() {
    ResetFields();
    AdoptDictionary(engine::Dictionary::create());
    DataToDic();
    OrvikCommon::getInstance()->SetIntForDictionary(kTimeFlag, 0, pDic);
    GameData::getInstance()->SaveData(strKey, pDic);
}

bool DataRecord::CanRead(engine::Dictionary* dic) const {
    if (!dic) return false;
    if (dic->hasKey(kTimeFlag) && !dynamic_cast<const engine::Number*>(dic->objectForKey(kTimeFlag))) return false;
    return Fits(dic);
}

bool DataRecord::CouldPlayMake(engine::Dictionary* dic) const {
    if (!CanRead(dic)) return false;
    const auto* time = dynamic_cast<const engine::Number*>(dic->objectForKey(kTimeFlag));
    // The range is tested in negated form so that NaN, which fails both comparisons, is refused
    // too. A missing stamp passes.
    if (time && !(time->getDoubleValue() >= 0 && time->getDoubleValue() <= kLatestTime)) return false;
    return WithinPlay(dic);
}

void DataRecord::LoadData() {
    GameData* const data = GameData::getInstance();
    engine::Dictionary* stored = data->IsInitData(strKey) ? data->LoadData(strKey) : nullptr;
    if (stored && !CanRead(stored)) {
        engine::log("Data %s parses but is not its record", strKey.c_str());
        stored = nullptr;
    }
    if (stored) {
        AdoptDictionary(stored);
    } else {
        // a slot holding something that is no record is kept aside before the defaults replace it,
        // in the same write
        const GameData::Batch batch;
        if (data->IsInitData(strKey)) data->KeepDamagedData(strKey);
        StartFromDefaults();
    }
    DicToData();
    MergeCodeList();
}

void DataRecord::SaveData() {
    DataToDic();                            // reports a record that was never loaded
    if (!pDic) return;
    // 64 bits: a save after 2038 is stamped with the right time, in plain digits
    SetWholeForDictionary(kTimeFlag, engine::Clock::shared().unixSeconds(), pDic);
    GameData::getInstance()->SaveData(strKey, pDic);
}

void DataRecord::SetData(const std::string& json, bool force) {
    if (!CheckDictionary("SetData")) return;
    engine::Dictionary* const incoming = engine::Json::parseObject(json);
    if (!CanRead(incoming)) {
        engine::log("SetData %s: not a JSON object of this record, nothing changed", strKey.c_str());
        return;
    }
    const int64_t incomingTime = GetWholeFromDictionary(kTimeFlag, incoming);
    const int64_t currentTime = GetWholeFromDictionary(kTimeFlag, pDic);
    // Equal stamps keep the record: 100 against 100 changes nothing, 101 replaces it. The slot is
    // not written here, so the new state lasts only once SaveData runs.
    if (!force && incomingTime <= currentTime) return;
    AdoptDictionary(incoming);
    DicToData();
    MergeCodeList();
}

// Only the slot is emptied. The fields and pDic stay as they are, and a later SaveData would write
// them back.
void DataRecord::ClearData() {
    GameData::getInstance()->ClearData(strKey);
}

std::string DataRecord::DataToString() {
    return GameData::getInstance()->GetDataStr(strKey);
}
