// WholeNumbers — Unix times and counters held past 32 bits, stored as plain digits, and brought
// back into a narrower range by saturating rather than wrapping.
#pragma once

#include <cstdint>
#include <string>

namespace engine { class Dictionary; }

// narrowing without wrapping
int                 ClampToInt(int64_t value);
int64_t             WholeFromDouble(double value);      // truncated toward zero; NaN gives 0
double              ClampToFinite(double value);        // an overflow stays the largest double

// a whole number in a record's dictionary: the boxed number's double holds it exactly (to 2^53),
// so it prints as plain digits; a missing key reads -1, as the int getter's does
int64_t             GetWholeFromDictionary(const std::string& key, engine::Dictionary* dict);
void                SetWholeForDictionary(const std::string& key, int64_t value, engine::Dictionary* dict);
