// WavFile — writes a sound as a 16-bit PCM RIFF/WAVE file.
#pragma once

#include "Track.h"

#include <string>

namespace soundgen {

// samples are clamped to [-1, 1] and rounded; the file is written beside its target and renamed over it,
// so a broken run never leaves half a sound; false with a reason on failure
bool writeWav(const std::string& path, const Sound& sound, std::string& error);

} // namespace soundgen
