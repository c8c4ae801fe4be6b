#include "engine/backend/MixerLibrary.h"

#include "engine/system/SharedLibrary.h"

namespace engine {

namespace {

// SDL_mixer 2's name for the loader, the same on every system that has it
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

struct LoadedMixer {
    LoadedMixer() {
        MixerLibrary& m = calls;
        library.bind("Mix_OpenAudio", m.openAudio);
        library.bind("Mix_CloseAudio", m.closeAudio);
        library.bind("Mix_AllocateChannels", m.allocateChannels);
        library.bind("Mix_LoadMUS_RW", m.loadMusic);
        library.bind("Mix_FreeMusic", m.freeMusic);
        library.bind("Mix_PlayMusic", m.playMusic);
        library.bind("Mix_HaltMusic", m.haltMusic);
        library.bind("Mix_PauseMusic", m.pauseMusic);
        library.bind("Mix_ResumeMusic", m.resumeMusic);
        library.bind("Mix_LoadWAV_RW", m.loadChunk);
        library.bind("Mix_FreeChunk", m.freeChunk);
        library.bind("Mix_PlayChannel", m.playChannel);
        library.bind("Mix_HaltChannel", m.haltChannel);
        library.bind("Mix_Pause", m.pause);
        library.bind("Mix_Resume", m.resume);
        library.bind("Mix_Volume", m.volume);
        library.bind("Mix_SetPanning", m.setPanning);
    }

    SharedLibrary       library{kLibrary};
    MixerLibrary        calls{};
};

// loaded by the first caller; one on another thread meanwhile waits for it
const LoadedMixer& loaded() {
    static const LoadedMixer mixer;
    return mixer;
}

} // namespace

const MixerLibrary* MixerLibrary::load() { return loaded().library.ok() ? &loaded().calls : nullptr; }

const std::string& MixerLibrary::loadError() { return loaded().library.error(); }

} // namespace engine
