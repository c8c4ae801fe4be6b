// SdlAudio — the AudioEngine over SDL_mixer.
//
// Files open through SDL_RWops, so decoders are chosen by content (WAV data under an .mp3 name
// plays). An effect is decoded when it is first played; preloading only finds its file. With no
// audio device it journals and plays nothing; missing files are logged.
#pragma once

#include "engine/scene/AudioEngine.h"

#include <map>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudio : public AudioEngine {
public:
                        SdlAudio();      // opens the device (SDL's audio subsystem must be up)
                        ~SdlAudio() override;
    bool                hasDevice() const { return open_; }

protected:
    void                doPreloadMusic(const std::string& file) override;
    bool                doPlayMusic(const std::string& file, bool loop) override;
    void                doStopMusic(bool releaseData) override;
    void                doPauseMusic() override;
    void                doResumeMusic() override;
    void                doPreloadEffect(const std::string& file) override;
    void                doPlayEffect(unsigned id, const std::string& file, bool loop, float pitch, float pan,
                                     float gain) override;
    void                doStopEffect(unsigned id) override;
    void                doPauseEffects() override;
    void                doResumeEffects() override;
    void                doStopEffects() override;
    void                doSetEffectsVolume(float volume) override;

private:
    Mix_Music*          music(const std::string& file);
    Mix_Chunk*          chunk(const std::string& file);
    static std::string  resolve(const std::string& file);

    std::map<std::string, Mix_Music*> music_;     // by full path
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, int> channels_;            // effect id -> mixer channel
    bool                open_ = false;
};

} // namespace engine
