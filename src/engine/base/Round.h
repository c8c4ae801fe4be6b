// Round — a float to the nearest whole number, halves away from zero, as std::lround does, but
// inline: fades and tints round a channel every frame, and the library call costs more than the rest.
#pragma once

#include <cmath>

namespace engine {

// a float below 1e9 in size plus a half is exact in a double, so truncating that sum rounds as
// lround does; anything larger (or not finite) goes to lround itself
inline long roundHalfAway(float value) {
    const double d = value;
    if (!(std::fabs(d) < 1e9)) return std::lround(value);
    return d >= 0 ? static_cast<long>(d + 0.5) : -static_cast<long>(-d + 0.5);
}

} // namespace engine
