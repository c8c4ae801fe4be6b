// AudioEngine — music and sound effects, with a journal of every request.
//
// The public calls journal the request (while the engine's journals are kept, see Log.h), then
// hand it to the installed backend through the protected hooks. With no backend installed (or no
// audio device) requests are only journalled.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioRequest {
    std::string         action;          // the call's name, e.g. "playEffect"
    std::string         file;            // empty for calls without one
    bool                loop = false;
    float               gain = 1;
};

class AudioEngine {
public:
    // the installed engine, or the journal-only one
    static AudioEngine& shared();
    static void         install(AudioEngine* engine);    // not owned; null goes back to journal-only

    virtual             ~AudioEngine() = default;

    // music
    void                preloadBackgroundMusic(const std::string& file);
    void                playBackgroundMusic(const std::string& file, bool loop = false);
    void                stopBackgroundMusic(bool releaseData = false);
    void                pauseBackgroundMusic();
    void                resumeBackgroundMusic();
    bool                isBackgroundMusicPlaying() const { return musicPlaying_; }

    // effects: ids are positive and unique for the process
    void                preloadEffect(const std::string& file);
    unsigned            playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                                   float gain = 1);
    void                stopEffect(unsigned id);
    void                pauseAllEffects();
    void                resumeAllEffects();
    void                stopAllEffects();
    void                setEffectsVolume(float volume);   // 0..1
    float               getEffectsVolume() const { return effectsVolume_; }

    // the journal
    const std::vector<AudioRequest>& journal() const { return journal_; }
    void                clearJournal() { journal_.clear(); }

                        AudioEngine() = default;
                        AudioEngine(const AudioEngine&) = delete;
    AudioEngine&        operator=(const AudioEngine&) = delete;

protected:
    // the backend's side; the journal-only engine does nothing. doPlayMusic is false when the
    // file cannot be played (with no device a readable file still counts as playing)
    virtual void        doPreloadMusic(const std::string&) {}
    virtual bool        doPlayMusic(const std::string&, bool) { return true; }
    virtual void        doStopMusic(bool) {}
    virtual void        doPauseMusic() {}
    virtual void        doResumeMusic() {}
    virtual void        doPreloadEffect(const std::string&) {}
    virtual void        doPlayEffect(unsigned, const std::string&, bool, float, float, float) {}
    virtual void        doStopEffect(unsigned) {}
    virtual void        doPauseEffects() {}
    virtual void        doResumeEffects() {}
    virtual void        doStopEffects() {}
    virtual void        doSetEffectsVolume(float) {}

private:
    void                note(const std::string& action, const std::string& file = {}, bool loop = false,
                             float gain = 1);

    std::vector<AudioRequest> journal_;
    unsigned            nextEffectId_ = 1;
    float               effectsVolume_ = 1;
    bool                musicPlaying_ = false;
};

} // namespace engine
