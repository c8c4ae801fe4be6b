// Localised text and the fonts the table picks per language.
#include "common/OrvikCommon.h"

#include "platform/HostCalls.h"

#include <cstdlib>

// The English text travels with the key, so the host has it at hand when choosing the wording.
std::string OrvikCommon::GetStringFromKey(const std::string& key, const std::string& english) {
    return HostCallString(HostMethods::getStringFromKey, {key, english}, "");
}

std::string OrvikCommon::GetFont() { return GetStringFromKey("font_name", "Thonburi"); }

std::string OrvikCommon::GetFontForNumber() { return GetStringFromKey("font_name_number", "Thonburi"); }

// The table's adjustment is added to the size: 20 with "-3" gives 17. Text that is no number
// counts as 0.
float OrvikCommon::GetFontSize(float size) {
    return size + static_cast<float>(std::atoi(GetStringFromKey("font_adjust", "0").c_str()));
}
