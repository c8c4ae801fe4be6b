// MusicLoop — the cheerful background loop: melody, chords, bass and drums over twelve bars (22050 Hz stereo).
#pragma once

#include "Track.h"

namespace soundgen {

inline constexpr int    kMusicRate = 22050;
inline constexpr double kMusicBeat = 0.5;   // seconds per beat at 120 beats a minute
inline constexpr int    kMusicBars = 12;    // of four beats: 24 s

Sound makeMusicLoop();

} // namespace soundgen
