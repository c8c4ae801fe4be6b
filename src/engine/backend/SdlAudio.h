// SdlAudio — the AudioEngine over SDL_mixer.
//
// Files open through SDL_RWops, so decoders are chosen by content (WAV data under an .mp3 name
// plays). Preloading an effect finds its file; once decodePreloadedEffects is called (after the
// first frame, so a launch does not share the processor with them) preloaded effects are decoded
// on a worker of their own, and until then an effect is decoded when it is first played. With no
// audio device it journals and plays nothing; missing files are logged.
#pragma once

#include "engine/backend/WorkerThreads.h"
#include "engine/scene/AudioEngine.h"

#include <atomic>
#include <future>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudio : public AudioEngine {
public:
                        SdlAudio();      // opens the device (SDL's audio subsystem must be up)
                        ~SdlAudio() override;
    bool                hasDevice() const { return open_; }
    // effects preloaded so far, and from now on as they are preloaded, decode on the worker
    void                decodePreloadedEffects();
    // the effect's sound is decoded, or known not to decode: its first play waits for nothing
    bool                hasDecoded(const std::string& file) const;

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
    // a decoded effect, or none and why
    struct Decoded {
        Mix_Chunk*      chunk = nullptr;
        std::string     error;
    };
    static Decoded      decode(const std::string& path);
    void                decodeLater(const std::string& path);

    Mix_Music*          music(const std::string& file);
    Mix_Chunk*          chunk(const std::string& file);
    static std::string  resolve(const std::string& file);

    std::map<std::string, Mix_Music*> music_;     // by full path
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, int> channels_;            // effect id -> mixer channel
    bool                open_ = false;
    std::vector<std::string> preloaded_;          // waiting for decodePreloadedEffects
    bool                decodingPreloaded_ = false;
    std::map<std::string, std::future<Decoded>> decoding_;
    std::atomic<bool>   leaving_{false};          // the device is closing: what is queued is skipped
    WorkerThreads       decoder_{1, "sound decoder"};
};

} // namespace engine
