// CloudText — the one text that carries all eight stored records to the cloud and back.
//
// {"A_D":{…}, "M_D":{…}, …, "H_D":{…}}: each member is a record's stored JSON, in the fixed order
// below, joined by a comma and a space. A restore checks the whole text before it changes anything.
#pragma once

#include <array>
#include <optional>
#include <string>

class DataRecord;

namespace CloudText {

inline constexpr std::size_t kRecordCount = 8;
// far above any real progress (a full one is a few KB): a larger copy is refused unread
inline constexpr std::size_t kMaxBytes = 256 * 1024;
using Records = std::array<DataRecord*, kRecordCount>;   // in kOrder
using Texts = std::array<std::string, kRecordCount>;

// the member keys in their order in the text
inline constexpr std::array<const char*, kRecordCount> kOrder = {
    "A_D", "M_D", "S_D", "C_D", "HERO_D", "BALL_D", "STAGE_D", "H_D",
};

// building: nothing when a record's stored text is not a JSON object
std::optional<std::string>  Make(const Records& records);
// reading: each member printed back as JSON, or nothing when the text is not an object, lacks a
// member or has a member that is not an object
std::optional<Texts>        Split(const std::string& text);
// restoring: every record replaced by its member (forced) and saved, in one write of the store;
// false, with nothing changed, when the text is over kMaxBytes, does not hold the eight records
// (each member its record, as a stored slot must be, with only values play can make) or a record
// is missing
bool                        Restore(const std::string& text, const Records& records);

} // namespace CloudText
