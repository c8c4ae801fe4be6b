/*
 * Keeps each record's JSON in the settings store, passed through OrvikCommon's encoding on the way
 * in and out. SaveData and ClearData both end in WriteSlot, which refuses an empty text and
 * flushes. KeepDamagedData bypasses the encoding and copies the raw value, so it also works for a
 * text that cannot be decoded.
 */
#include "data/GameData.h"

#include "common/OrvikCommon.h"
#include "data/DataInterface.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/store/UserDefault.h"

GameData* GameData::getInstance() {
    static GameData* const instance = new GameData();
    return instance;
}

bool GameData::IsInitData(const std::string& key) const {
    engine::UserDefault& store = engine::UserDefault::shared();
    if (!store.hasKey(key)) return false;
    OrvikCommon* const common = OrvikCommon::getInstance();
    // True means only that the text is not the empty marker. Damaged text counts as present too,
    // which is what lets DataRecord::LoadData notice it and keep it aside.
    return common->Decode_data(store.getStringForKey(key, common->Encode_data(kNoData))) != kNoData;
}

std::string GameData::GetDataStr(const std::string& key) const {
    return OrvikCommon::getInstance()->Decode_data(engine::UserDefault::shared().getStringForKey(key));
}

engine::Dictionary* GameData::LoadData(const std::string& key) const {
    return engine::Json::parseObject(GetDataStr(key));
}

void GameData::SaveData(const std::string& key, engine::Dictionary* dic) {
    const std::string json = engine::Json::print(dic);
    // every save's diagnostics carry the whole record: for --verbose only
    engine::logDebug("SaveData B=>%s", json.c_str());
    const std::string enc = OrvikCommon::getInstance()->Encode_data(json);
    engine::logDebug("SaveData A=>%s", enc.c_str());
    WriteSlot(key, enc);
}

// Writes the marker instead of removing the key; IsInitData then reports the slot as empty.
void GameData::ClearData(const std::string& key) {
    WriteSlot(key, OrvikCommon::getInstance()->Encode_data(kNoData));
}

void GameData::SaveTogether(std::initializer_list<DataInterface*> records) {
    // Has to stay a named local: it lives until the function returns, and so spans every SaveData
    // in the loop.
    const Batch batch;
    for (DataInterface* record : records)
        if (record) record->SaveData();
}

std::string GameData::KeepDamagedData(const std::string& key) {
    engine::UserDefault& store = engine::UserDefault::shared();
    const std::string raw = store.getStringForKey(key);
    if (raw.empty()) return {};
    // a second damage within the same second must not overwrite the first copy
    const std::string base = key + "_damaged_" + std::to_string(engine::Clock::shared().unixSeconds());
    std::string side = base;
    // The first copy has no number and the next ones count from 2: base, base_2, base_3, up to the
    // first free key. The damaged slot itself is left for the caller to overwrite.
    for (int n = 2; store.hasKey(side); ++n) side = base + "_" + std::to_string(n);
    store.setStringForKey(side, raw);
    store.flush();
    engine::log("Data %s is damaged; its text is kept under %s", key.c_str(), side.c_str());
    return side;
}

int GameData::GetSaveError() const { return engine::UserDefault::shared().getLastWriteError(); }

bool GameData::WriteSlot(const std::string& key, const std::string& text) {
    // the host gives no encoding when it cannot be reached; keep what the slot holds rather than
    // overwrite it with nothing
    if (text.empty()) {
        // ClearData comes through here as well, so without an encoding the slot is not cleared
        // either.
        engine::log("SaveData %s: no encoding from the host, slot kept", key.c_str());
        return false;
    }
    engine::UserDefault& store = engine::UserDefault::shared();
    store.setStringForKey(key, text);
    return store.flush();
}
