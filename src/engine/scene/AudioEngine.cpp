/*
 * Turns a request for music or an effect into an optional journal entry and then a call to a
 * protected hook, which a backend overrides to make the sound. Callers go through shared(), which
 * picks the engine at the time of the call. Only the music flag, the effects volume and the next
 * effect id are kept here.
 */
#include "engine/scene/AudioEngine.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {
AudioEngine* installed = nullptr;
}

// A reference held from before install() still points at the engine chosen then.
AudioEngine& AudioEngine::shared() {
    static AudioEngine journalOnly;
    return installed ? *installed : journalOnly;
}

void AudioEngine::install(AudioEngine* engine) { installed = engine; }

void AudioEngine::note(const std::string& action, const std::string& file, bool loop, float gain) {
    // the program keeps no journal: a long session's sounds would pile up
    if (areJournalsKept()) journal_.push_back({action, file, loop, gain});
}

// ---- music ------------------------------------------------------------------------

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    note("preloadBackgroundMusic", file);
    doPreloadMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    note("playBackgroundMusic", file, loop);
    // The hook's answer becomes the flag, so a failed start reads as not playing; pausing leaves
    // it true.
    musicPlaying_ = doPlayMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    note("stopBackgroundMusic");
    musicPlaying_ = false;
    doStopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic() {
    note("pauseBackgroundMusic");
    doPauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    note("resumeBackgroundMusic");
    doResumeMusic();
}

// ---- effects ------------------------------------------------------------------------

void AudioEngine::preloadEffect(const std::string& file) {
    note("preloadEffect", file);
    doPreloadEffect(file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    note("playEffect", file, loop, gain);
    const unsigned id = nextEffectId_++;
    // The hook gets pan 3 as 1 and gain -0.5 as 0, while the journal keeps the gain as asked.
    doPlayEffect(id, file, loop, pitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f));
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    note("stopEffect");
    doStopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    note("pauseAllEffects");
    doPauseEffects();
}

void AudioEngine::resumeAllEffects() {
    note("resumeAllEffects");
    doResumeEffects();
}

void AudioEngine::stopAllEffects() {
    note("stopAllEffects");
    doStopEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    // Clamped first, so journal, getter and hook agree: 1.5 becomes 1.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    note("setEffectsVolume", {}, false, effectsVolume_);
    doSetEffectsVolume(effectsVolume_);
}

} // namespace engine
