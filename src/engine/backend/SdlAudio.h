// SdlAudio — the AudioEngine over SDL_mixer.
//
// A launch touches none of SDL_mixer: from the first drawn frame on, update loads it and opens the
// device on the audio worker, and takes the device in once it is open. Music asked for before
// then starts when the device opens; an effect asked for before then is not heard. Files open
// through SDL_RWops, so decoders are chosen by content (WAV data under an .mp3 name plays).
// Preloading an effect finds its file; once the device is open, effects preloaded so far, and from
// then on as they are preloaded, are decoded on the worker, and an effect not decoded yet is
// decoded when it is first played. With no audio device it journals and plays nothing; missing
// files are logged.
#pragma once

#include "engine/system/WorkerThreads.h"
#include "engine/scene/AudioEngine.h"

#include <SDL_thread.h>

#include <atomic>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct MixerLibrary;

class SdlAudio : public AudioEngine {
public:
                        SdlAudio();      // opens nothing yet
                        ~SdlAudio() override;

    // each frame from the first drawn one on: the first call begins opening the device, later
    // ones take it in once it is open
    void                update();
    // the device is open and taken in
    bool                isOpen() const { return mix_ != nullptr; }
    // the device is open; an opening not begun is begun, and one under way waited for
    bool                waitForDevice();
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
    // music asked for while the device was still opening
    struct WantedMusic {
        std::string     path;
        bool            loop = false;
        bool            paused = false;
    };

    void                beginOpening();
    bool                open();          // takes in a finished opening; true while the device is open
    // the device is not open yet and may still be: the opening has not begun or not been taken in
    bool                stillToOpen() const { return !openingBegun_ || opening_.valid(); }
    void                takeOpening();
    static const MixerLibrary* openDevice();
    static Decoded      decode(const MixerLibrary& mix, const std::string& path);
    void                decodeLater(const std::string& path);
    bool                startMusic(const std::string& path, bool loop);

    Mix_Music*          music(const std::string& file);
    Mix_Chunk*          chunk(const std::string& file);
    static std::string  resolve(const std::string& file);

    const MixerLibrary* mix_ = nullptr;           // set once the device is open
    bool                openingBegun_ = false;
    std::future<const MixerLibrary*> opening_;    // on the worker, until taken in
    std::optional<WantedMusic> wanted_;
    std::map<std::string, Mix_Music*> music_;     // by full path
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<unsigned, int> channels_;            // effect id -> mixer channel
    std::vector<std::string> preloaded_;          // waiting for the device
    std::map<std::string, std::future<Decoded>> decoding_;
    std::atomic<bool>   leaving_{false};          // the device is closing: what is queued is skipped
    WorkerThreads       worker_{1, "audio", SDL_TLSCleanup};
};

} // namespace engine
