/*
 * Packs the records into one JSON object, in the order of kOrder, and puts such a text back into
 * them. Make and Split are each other's reverse, and both give nothing if a single record is
 * missing. Restore runs Split and checks every member before it changes the first record.
 */
#include "data/CloudText.h"

#include "data/DataRecord.h"
#include "data/GameData.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <algorithm>

namespace CloudText {

std::optional<std::string> Make(const Records& records) {
    std::string text = "{";
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (!records[i]) return std::nullopt;
        const std::string stored = records[i]->DataToString();
        // Parsed only as a check: the text is pasted in unchanged, and one malformed record would
        // spoil the whole object.
        if (!engine::Json::parseObject(stored)) {
            engine::log("CLOUD_SAVE %s holds no record", kOrder[i]);
            return std::nullopt;
        }
        if (i > 0) text += ", ";
        text += std::string("\"") + kOrder[i] + "\":" + stored;
    }
    return text + "}";
}

std::optional<Texts> Split(const std::string& text) {
    engine::Dictionary* const whole = engine::Json::parseObject(text);
    if (!whole) return std::nullopt;
    Texts members;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        auto* member = dynamic_cast<engine::Dictionary*>(whole->objectForKey(kOrder[i]));
        if (!member) {
            engine::log("CLOUD_SAVE the copy lacks %s", kOrder[i]);
            return std::nullopt;
        }
        // Printed back to text because Restore hands SetData a string.
        members[i] = engine::Json::print(member);
    }
    return members;
}

bool Restore(const std::string& text, const Records& records) {
    // Measured before Split, so an oversized text is never parsed.
    if (text.size() > kMaxBytes) {
        engine::log("CLOUD_SAVE the copy is %zu bytes, more than any progress makes; nothing changed", text.size());
        return false;
    }
    const std::optional<Texts> members = Split(text);
    if (!members || std::find(records.begin(), records.end(), nullptr) != records.end()) {
        engine::log("CLOUD_SAVE the copy cannot be restored; nothing changed");
        return false;
    }
    // A loop of its own, ahead of the writes: were it merged with the next one, a third record
    // that failed would leave the first two already replaced.
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (!records[i]->CouldPlayMake(engine::Json::parseObject((*members)[i]))) {
            engine::log("CLOUD_SAVE %s in the copy is not its record as play makes it; nothing changed", kOrder[i]);
            return false;
        }
    }
    // Needs its name: an unnamed Batch would end on this line, while this one lasts past every
    // SaveData below.
    const GameData::Batch batch;
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        records[i]->SetData((*members)[i], true);
        records[i]->SaveData();
    }
    return true;
}

} // namespace CloudText
