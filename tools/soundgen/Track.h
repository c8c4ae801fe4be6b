// Track — one channel of float samples at a fixed rate; a sound is one track per channel.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

class Track {
public:
    // a silent track of the given length; a looping track folds what runs past its end back to its start,
    // so note tails at the end of a music loop continue at its beginning and the loop has no seam
    Track(int rate, double seconds, bool looping = false);

    // facts
    int         rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    double      seconds() const { return static_cast<double>(samples_.size()) / rate_; }
    bool        looping() const { return looping_; }

    // mixing: adds v at a sample index; outside the track it wraps (looping) or is dropped
    void        add(long index, float v);

    // whole-buffer access for the final touches and the writer
    const std::vector<float>& samples() const { return samples_; }
    std::vector<float>&       samples() { return samples_; }

private:
    int                rate_;
    bool               looping_;
    std::vector<float> samples_;
};

using Sound = std::vector<Track>;  // one track per channel, all of one length and rate

} // namespace soundgen
