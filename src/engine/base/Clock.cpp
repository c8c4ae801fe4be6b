#include "engine/base/Clock.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// Monotonic, and on Linux counting the time the system slept too: a window left over a sleep is
// credited with it.
double systemRealSeconds() {
#ifdef CLOCK_BOOTTIME
    timespec t{};
    if (clock_gettime(CLOCK_BOOTTIME, &t) == 0) return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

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

double Clock::realSeconds() const { return realSource_ ? realSource_() : systemRealSeconds(); }

void Clock::setRealSource(std::function<double()> source) { realSource_ = std::move(source); }

} // namespace engine
