#include "engine/backend/SdlAudio.h"

#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

constexpr int kChannels = 32;

// the file starts the way one of the formats SDL_mixer reads does (WAV, Ogg, MP3, FLAC)
bool looksLikeSound(const std::string& path) {
    unsigned char head[12] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const std::size_t read = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    const auto starts = [&](const char* magic, std::size_t at = 0) {
        const std::size_t n = std::strlen(magic);
        return read >= at + n && std::memcmp(head + at, magic, n) == 0;
    };
    const bool mpegFrame = read >= 2 && head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
    return (starts("RIFF") && starts("WAVE", 8)) || starts("OggS") || starts("ID3") || starts("fLaC") || mpegFrame;
}

} // namespace

SdlAudio::SdlAudio() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("SdlAudio: no audio device (%s); sounds are journalled only", Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    // nothing is decoding once the device closes; what has not begun is not begun now
    leaving_ = true;
    for (auto& [path, pending] : decoding_)
        if (Mix_Chunk* c = pending.get().chunk) Mix_FreeChunk(c);
    decoding_.clear();
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    for (auto& [path, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
}

std::string SdlAudio::resolve(const std::string& file) {
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    if (path.empty()) logOnce("sound:" + file, "SdlAudio: sound '%s' not found", file.c_str());
    return path;
}

Mix_Music* SdlAudio::music(const std::string& path) {
    if (const auto it = music_.find(path); it != music_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Music* m = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!m) {
        logOnce("sound:" + path, "SdlAudio: cannot decode '%s': %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    music_[path] = m;
    return m;
}

SdlAudio::Decoded SdlAudio::decode(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Decoded out;
    out.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!out.chunk) out.error = Mix_GetError();
    return out;
}

void SdlAudio::decodeLater(const std::string& path) {
    if (chunks_.count(path) || decoding_.count(path)) return;
    decoding_.emplace(path, decoder_.post([this, path] { return leaving_ ? Decoded{} : decode(path); }));
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (const auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Decoded decoded;
    if (auto pending = decoding_.find(path); pending != decoding_.end()) {
        decoded = pending->second.get();
        decoding_.erase(pending);
    } else {
        decoded = decode(path);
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
    const std::string path = resolve(file);
    if (open_ && !path.empty()) music(path);
}

bool SdlAudio::doPlayMusic(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    if (path.empty()) return false;
    if (!open_) return true;
    Mix_Music* m = music(path);
    if (!m) return false;
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) {
        log("SdlAudio: cannot play '%s': %s", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudio::doStopMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    if (!releaseData) return;
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    music_.clear();
}

void SdlAudio::doPauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::doResumeMusic() {
    if (open_) Mix_ResumeMusic();
}

// ---- effects ----------------------------------------------------------------------------

void SdlAudio::doPreloadEffect(const std::string& file) {
    // found and sniffed now, decoded when first played: a launch does not wait for sounds it may
    // never play, and a file that is no sound at all is still named at once
    const std::string path = resolve(file);
    if (path.empty()) return;
    if (!looksLikeSound(path)) {
        logOnce("sound:" + path, "SdlAudio: cannot decode '%s': not a sound file", path.c_str());
        return;
    }
    if (!open_) return;
    if (decodingPreloaded_) decodeLater(path);
    else preloaded_.push_back(path);
}

bool SdlAudio::hasDecoded(const std::string& file) const {
    const std::string path = FileUtils::shared().fullPathForFilename(file);
    if (chunks_.count(path)) return true;
    const auto pending = decoding_.find(path);
    return pending != decoding_.end() &&
           pending->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SdlAudio::decodePreloadedEffects() {
    if (decodingPreloaded_) return;
    decodingPreloaded_ = true;
    for (const std::string& path : preloaded_) decodeLater(path);
    preloaded_.clear();
}

void SdlAudio::doPlayEffect(unsigned id, const std::string& file, bool loop, float /*pitch*/, float pan,
                            float gain) {
    // pitch is accepted and not applied: SDL_mixer has no resampling per channel
    const std::string path = resolve(file);
    if (!open_ || path.empty()) return;
    Mix_Chunk* c = chunk(path);
    if (!c) return;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return;   // every channel busy: this one is dropped
    std::erase_if(channels_, [channel](const auto& entry) { return entry.second == channel; });
    channels_[id] = channel;
    Mix_Volume(channel, static_cast<int>(std::lround(gain * getEffectsVolume() * MIX_MAX_VOLUME)));
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan)));
    Mix_SetPanning(channel, left, right);
}

void SdlAudio::doStopEffect(unsigned id) {
    const auto it = channels_.find(id);
    if (it == channels_.end()) return;
    if (open_) Mix_HaltChannel(it->second);
    channels_.erase(it);
}

void SdlAudio::doPauseEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::doResumeEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::doStopEffects() {
    if (open_) Mix_HaltChannel(-1);
    channels_.clear();
}

void SdlAudio::doSetEffectsVolume(float volume) {
    if (open_) Mix_Volume(-1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace engine
