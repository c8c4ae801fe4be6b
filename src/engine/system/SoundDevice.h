// SoundDevice — whether this machine has anything to play sound on: a sound card's playback
// device, or a sound server (PulseAudio, PipeWire) of the user's session.
//
// Without either, opening audio only makes the sound libraries complain on the terminal; the
// audio engine then takes SDL's silent dummy driver instead, and says so once.
#pragma once

#include <string>

namespace engine {

// devFolder and runtimeFolder are /dev/snd and $XDG_RUNTIME_DIR (either may be empty)
bool                    hasSoundDevice(const std::string& devFolder, const std::string& runtimeFolder);
bool                    hasSoundDevice();   // of this machine and session

} // namespace engine
