/*
 * Allocates silent samples and accumulates values into them.
 */
#include "Track.h"

#include <cmath>

namespace soundgen {

Track::Track(int rate, double seconds, bool looping)
    : rate_(rate), looping_(looping),
      samples_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

void Track::add(long index, float v) {
    const long n = static_cast<long>(samples_.size());
    if (n == 0) return;
    if (index < 0 || index >= n) {
        if (!looping_) return;
        index %= n;
        // C++ remainders keep the sign: with n = 100, index -103 becomes -3, then 97.
        if (index < 0) index += n;
    }
    samples_[static_cast<std::size_t>(index)] += v;
}

} // namespace soundgen
