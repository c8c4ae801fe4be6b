// Json — the value objects to and from JSON text: read by cJSON, printed as cJSON prints.
//
// Numbers print by the save-store rule: an integral value in the 32-bit range as a plain integer,
// another integral value below 1e60 in magnitude with all its digits and no decimals; any other
// value in the shortest form that reads back as the same double.
#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace engine::Json {

// parsing: null when the text is not JSON (or, for parseObject, not an object); results are autoreleased.
// The whole text must be one value (surrounding whitespace allowed); a JSON null also reads as null.
Ref*            parse(std::string_view text);
Dictionary*     parseObject(std::string_view text);

// printing: one line, no whitespace
std::string     print(const Ref* value);
std::string     formatNumber(double value);

} // namespace engine::Json
