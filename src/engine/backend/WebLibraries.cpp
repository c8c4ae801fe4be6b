// In a browser there is nothing to load at run time: SDL_mixer and SDL_image are linked into the
// page's program, and their calls are bound straight to them.
#ifdef __EMSCRIPTEN__

#include "engine/backend/ImageLibrary.h"
#include "engine/backend/MixerLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::load() {
    static const MixerLibrary calls{
        &Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels,
        &Mix_LoadMUS_RW, &Mix_FreeMusic, &Mix_PlayMusic, &Mix_HaltMusic, &Mix_PauseMusic, &Mix_ResumeMusic,
        &Mix_LoadWAV_RW, &Mix_FreeChunk, &Mix_PlayChannel, &Mix_HaltChannel, &Mix_Pause, &Mix_Resume,
        &Mix_Volume, &Mix_SetPanning};
    return &calls;
}

const std::string& MixerLibrary::loadError() {
    static const std::string none;
    return none;
}

const ImageLibrary* ImageLibrary::load() {
    static const ImageLibrary calls{&IMG_Load};
    return &calls;
}

const std::string& ImageLibrary::loadError() {
    static const std::string none;
    return none;
}

} // namespace engine

#endif
