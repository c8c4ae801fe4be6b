#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

Clock& Clock::shared() {
    static Clock clock;
    return clock;
}

// The only place that reads the system clock.
Clock::Clock()
    : now_(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()) {}

int64_t Clock::unixSeconds() const {
    // a clock set to nonsense reads as the epoch or the far ends rather than overflowing the cast
    if (std::isnan(now_)) return 0;
    constexpr double kLimit = 9.2e18;
    if (now_ >= kLimit) return std::numeric_limits<int64_t>::max();
    if (now_ <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::floor(now_));
}

std::tm Clock::localTime() const {
    const std::time_t t = static_cast<std::time_t>(unixSeconds());
    std::tm out{};
    if (!localtime_r(&t, &out)) out = std::tm{};
    return out;
}

} // namespace engine
