#include "engine/backend/SdlAudio.h"

#include "engine/backend/MixerLibrary.h"
#include "engine/system/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr int kChannels = 32;

// a tracker module's tag where a MOD file keeps it: "M.K." and its kin, "FLTn", "TDZn", "nCHN", "nnCH"
bool isModuleTag(const unsigned char* tag) {
    const auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    for (const char* known : {"M.K.", "M!K!", "M&K!", "N.T.", "CD81", "OKTA", "OCTA", "FA04", "FA06", "FA08"})
        if (std::memcmp(tag, known, 4) == 0) return true;
    if ((std::memcmp(tag, "FLT", 3) == 0 || std::memcmp(tag, "TDZ", 3) == 0) && digit(tag[3])) return true;
    if (digit(tag[0]) && std::memcmp(tag + 1, "CHN", 3) == 0) return true;
    return digit(tag[0]) && digit(tag[1]) && tag[2] == 'C' && tag[3] == 'H';
}

// the file starts the way one of the formats SDL_mixer plays does: WAV, AIFF, VOC, Ogg (Vorbis and
// Opus), MP3, FLAC, MIDI and the tracker modules (MOD, XM, IT, S3M and others)
bool looksLikeSound(const std::string& path) {
    constexpr std::size_t kModTagAt = 1080;   // a MOD file's tag follows its 31 samples and song
    unsigned char head[kModTagAt + 4] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const std::size_t read = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    const auto starts = [&](const char* magic, std::size_t at = 0) {
        const std::size_t n = std::strlen(magic);
        return read >= at + n && std::memcmp(head + at, magic, n) == 0;
    };
    const bool mpegFrame = read >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    const bool audio = (starts("RIFF") && starts("WAVE", 8)) || (starts("FORM") && (starts("AIFF", 8) || starts("AIFC", 8))) ||
                       starts("Creative Voice File") || starts("OggS") || starts("ID3") || starts("fLaC") ||
                       starts("MThd") || mpegFrame;
    const bool module = starts("Extended Module:") || starts("IMPM") || starts("SCRM", 44) || starts("MTM") ||
                        starts("MMD0") || starts("MMD1") || starts("MMD2") || starts("MMD3") || starts("OKTASONG") ||
                        starts("!Scream!", 20) || starts("MAS_UTrack_V00") ||
                        (read == sizeof head && isModuleTag(head + kModTagAt));
    return audio || module;
}

} // namespace

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    // nothing is decoding once the device closes; what has not begun is not begun now
    leaving_ = true;
    if (opening_.valid()) mix_ = opening_.get();
    for (auto& [path, pending] : decoding_)
        if (Mix_Chunk* c = pending.get().chunk; c && mix_) mix_->freeChunk(c);
    decoding_.clear();
    if (!mix_) return;
    mix_->haltChannel(-1);
    mix_->haltMusic();
    for (auto& [path, m] : music_) mix_->freeMusic(m);
    for (auto& [path, c] : chunks_)
        if (c) mix_->freeChunk(c);
    mix_->closeAudio();
}

// ---- the device ----------------------------------------------------------------------

const MixerLibrary* SdlAudio::openDevice() {
    const MixerLibrary* mix = MixerLibrary::load();
    if (!mix) {
        log("SdlAudio: no audio (%s); sounds are journalled only", MixerLibrary::loadError().c_str());
        return nullptr;
    }
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("SdlAudio: no audio device (%s); sounds are journalled only", Mix_GetError());
        return nullptr;
    }
    mix->allocateChannels(kChannels);
    return mix;
}

void SdlAudio::beginOpening() {
    if (openingBegun_) return;
    openingBegun_ = true;
    // nothing to play on: the silent driver, rather than the sound libraries' complaints
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER) && !hasSoundDevice()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        log("SdlAudio: no sound device here; the game plays silently");
    }
    // SDL's own subsystem is started here, on the main thread; the library and the device beside
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("SdlAudio: no audio (%s); sounds are journalled only", SDL_GetError());
        return;
    }
    opening_ = worker_.post([this]() -> const MixerLibrary* { return leaving_ ? nullptr : openDevice(); });
}

void SdlAudio::takeOpening() {
    mix_ = opening_.get();
    if (!mix_) {
        wanted_.reset();
        preloaded_.clear();
        return;
    }
    doSetEffectsVolume(getEffectsVolume());
    for (const std::string& path : preloaded_) decodeLater(path);
    preloaded_.clear();
    if (wanted_ && startMusic(wanted_->path, wanted_->loop) && wanted_->paused) mix_->pauseMusic();
    wanted_.reset();
}

bool SdlAudio::open() {
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) takeOpening();
    return mix_ != nullptr;
}

void SdlAudio::update() {
    beginOpening();
    open();
}

bool SdlAudio::waitForDevice() {
    beginOpening();
    if (opening_.valid()) takeOpening();
    return mix_ != nullptr;
}

// ---- files ---------------------------------------------------------------------------

std::string SdlAudio::resolve(const std::string& file) {
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    if (path.empty()) logOnce("sound:" + file, "SdlAudio: sound '%s' not found", file.c_str());
    return path;
}

Mix_Music* SdlAudio::music(const std::string& path) {
    if (const auto it = music_.find(path); it != music_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Music* m = rw ? mix_->loadMusic(rw, 1) : nullptr;
    if (!m) {
        logOnce("sound:" + path, "SdlAudio: cannot decode '%s': %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    music_[path] = m;
    return m;
}

SdlAudio::Decoded SdlAudio::decode(const MixerLibrary& mix, const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Decoded out;
    out.chunk = rw ? mix.loadChunk(rw, 1) : nullptr;
    if (!out.chunk) {
        out.error = Mix_GetError();
        return out;
    }
    // SDL_mixer keeps the whole buffer it converted the sound in, for a 22 kHz mono effect four
    // times what the sound takes at the device's rate: only the sound is kept
    if (out.chunk->allocated && out.chunk->alen > 0)
        if (void* fitted = SDL_realloc(out.chunk->abuf, out.chunk->alen)) out.chunk->abuf = static_cast<Uint8*>(fitted);
    return out;
}

void SdlAudio::decodeLater(const std::string& path) {
    if (chunks_.count(path) || decoding_.count(path)) return;
    const MixerLibrary& mix = *mix_;
    decoding_.emplace(path, worker_.post([this, &mix, path] { return leaving_ ? Decoded{} : decode(mix, path); }));
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (const auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Decoded decoded;
    if (auto pending = decoding_.find(path); pending != decoding_.end()) {
        decoded = pending->second.get();
        decoding_.erase(pending);
    } else {
        decoded = decode(*mix_, path);
    }
    if (!decoded.chunk) {
        logOnce("sound:" + path, "SdlAudio: cannot decode '%s': %s", path.c_str(), decoded.error.c_str());
        // not tried again: the file stays what it is
        chunks_[path] = nullptr;
        return nullptr;
    }
    chunks_[path] = decoded.chunk;
    return decoded.chunk;
}

// ---- music ---------------------------------------------------------------------------

void SdlAudio::doPreloadMusic(const std::string& file) {
    // before the device opens there is nothing to load it for: it loads when it is played
    const std::string path = resolve(file);
    if (!path.empty() && open()) music(path);
}

bool SdlAudio::startMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    if (!m) return false;
    if (mix_->playMusic(m, loop ? -1 : 1) != 0) {
        log("SdlAudio: cannot play '%s': %s", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

bool SdlAudio::doPlayMusic(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    if (path.empty()) return false;
    if (open()) return startMusic(path, loop);
    if (!stillToOpen()) return true;   // no device: a readable file counts as playing
    // the device is still to open: it starts then, if it is a sound at all
    if (!looksLikeSound(path)) {
        logOnce("sound:" + path, "SdlAudio: cannot decode '%s': not a sound file", path.c_str());
        return false;
    }
    wanted_ = WantedMusic{path, loop};
    return true;
}

void SdlAudio::doStopMusic(bool releaseData) {
    wanted_.reset();
    if (!open()) return;
    mix_->haltMusic();
    if (!releaseData) return;
    for (auto& [path, m] : music_) mix_->freeMusic(m);
    music_.clear();
}

void SdlAudio::doPauseMusic() {
    if (wanted_) wanted_->paused = true;
    if (open()) mix_->pauseMusic();
}

void SdlAudio::doResumeMusic() {
    if (wanted_) wanted_->paused = false;
    if (open()) mix_->resumeMusic();
}

// ---- effects ----------------------------------------------------------------------------

void SdlAudio::doPreloadEffect(const std::string& file) {
    // found and sniffed now, decoded once the device is open: a launch does not wait for sounds
    // it may never play, and a file that is no sound at all is still named at once
    const std::string path = resolve(file);
    if (path.empty()) return;
    if (!looksLikeSound(path)) {
        logOnce("sound:" + path, "SdlAudio: cannot decode '%s': not a sound file", path.c_str());
        return;
    }
    if (open()) decodeLater(path);
    else if (stillToOpen()) preloaded_.push_back(path);
}

bool SdlAudio::hasDecoded(const std::string& file) const {
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    if (chunks_.count(path)) return true;
    const auto pending = decoding_.find(path);
    return pending != decoding_.end() &&
           pending->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SdlAudio::doPlayEffect(unsigned id, const std::string& file, bool loop, float /*pitch*/, float pan,
                            float gain) {
    // pitch is accepted and not applied: SDL_mixer has no resampling per channel
    const std::string path = resolve(file);
    if (path.empty() || !open()) return;
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    const int channel = mix_->playChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;   // every channel busy: this one is dropped
    std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
    channels_[id] = channel;
    mix_->volume(channel, static_cast<int>(std::lround(gain * getEffectsVolume() * MIX_MAX_VOLUME)));
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan)));
    mix_->setPanning(channel, left, right);
}

void SdlAudio::doStopEffect(unsigned id) {
    const auto it = channels_.find(id);
    if (it == channels_.end()) return;
    if (open()) mix_->haltChannel(it->second);
    channels_.erase(it);
}

void SdlAudio::doPauseEffects() {
    if (open()) mix_->pause(-1);
}

void SdlAudio::doResumeEffects() {
    if (open()) mix_->resume(-1);
}

void SdlAudio::doStopEffects() {
    if (open()) mix_->haltChannel(-1);
    channels_.clear();
}

void SdlAudio::doSetEffectsVolume(float volume) {
    if (open()) mix_->volume(-1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace engine
