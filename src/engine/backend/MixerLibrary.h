// MixerLibrary — SDL_mixer's calls, from a library loaded when sound is first wanted.
//
// Linked into the program, SDL_mixer and the codecs it brings (some thirty libraries) were loaded
// and bound before main on every launch, about 8 ms; loaded here, that happens beside the game
// once its first frame is up. The library is loaded once for the process, by whichever thread
// asks first, and stays until the process ends.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    // the library's calls, or null when it cannot be loaded (loadError says why)
    static const MixerLibrary* load();
    static const std::string& loadError();

    // the device
    decltype(&Mix_OpenAudio)            openAudio;
    decltype(&Mix_CloseAudio)           closeAudio;
    decltype(&Mix_AllocateChannels)     allocateChannels;

    // music
    decltype(&Mix_LoadMUS_RW)           loadMusic;
    decltype(&Mix_FreeMusic)            freeMusic;
    decltype(&Mix_PlayMusic)            playMusic;
    decltype(&Mix_HaltMusic)            haltMusic;
    decltype(&Mix_PauseMusic)           pauseMusic;
    decltype(&Mix_ResumeMusic)          resumeMusic;

    // effects on channels
    decltype(&Mix_LoadWAV_RW)           loadChunk;
    decltype(&Mix_FreeChunk)            freeChunk;
    decltype(&Mix_PlayChannel)          playChannel;
    decltype(&Mix_HaltChannel)          haltChannel;
    decltype(&Mix_Pause)                pause;
    decltype(&Mix_Resume)               resume;
    decltype(&Mix_Volume)               volume;
    decltype(&Mix_SetPanning)           setPanning;
};

} // namespace engine
