/*
 * Converts between wide integers, doubles and boxed dictionary numbers, with out-of-range values
 * stopping at the nearest limit.
 */
#include "data/WholeNumbers.h"

#include "common/OrvikCommon.h"
#include "engine/base/Log.h"
#include "engine/base/Saturate.h"
#include "engine/base/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

int ClampToInt(int64_t value) { return engine::saturate<int>(value); }

int64_t WholeFromDouble(double value) { return engine::saturate<int64_t>(value); }

// Infinity becomes the largest double of its sign. NaN is returned as it came, ahead of the clamp,
// which needs ordered values.
double ClampToFinite(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isnan(value) ? value : std::clamp(value, -kLargest, kLargest);
}

int64_t GetWholeFromDictionary(const std::string& key, engine::Dictionary* dict) {
    // A value that is not a Number reads -1, just like a missing key or a null dictionary.
    const auto* number = dict ? dynamic_cast<const engine::Number*>(dict->objectForKey(key)) : nullptr;
    return number ? WholeFromDouble(number->getDoubleValue()) : -1;
}

void SetWholeForDictionary(const std::string& key, int64_t value, engine::Dictionary* dict) {
    engine::logDebug("Data %s %lld", key.c_str(), static_cast<long long>(value));
    OrvikCommon::getInstance()->SetDoubleForDictionary(key, static_cast<double>(value), dict);
}
