// OrvikCommon's sound: every request goes through the player's sound setting.
#include "common/OrvikCommon.h"

#include "common/PlayerSettings.h"
#include "engine/scene/AudioEngine.h"

#include <array>

namespace {

constexpr const char* kMainMusic = "velomo_main.mp3";
// preloaded at start, in this order
constexpr std::array kEffects = {
    "kick.mp3",      "success.mp3",     "fail.mp3",       "change_direct.mp3", "btn.mp3",
    "buy_sucess.wav", "gameover2.mp3",  "gameover3.mp3",  "gameover4.mp3",     "gameover5.mp3",
    "gameover6.mp3", "auto_coin.mp3",   "lock.mp3",       "nomal_coin.mp3",    "camera.mp3",
    "hit1.mp3",
};

// before the profile record exists nobody has chosen sound, and nothing plays yet
bool IsSoundOn() { return PlayerSettings::Get().SoundOn(); }

engine::AudioEngine& Audio() { return engine::AudioEngine::shared(); }

} // namespace

void OrvikCommon::InitSound() {
    Audio().preloadBackgroundMusic(kMainMusic);
    for (const char* effect : kEffects) Audio().preloadEffect(effect);
}

void OrvikCommon::PlayBackGround(const std::string& file, bool loop) {
    if (IsSoundOn()) Audio().playBackgroundMusic(file, loop);
}

// the volume is accepted and not applied: every effect plays at full gain
void OrvikCommon::PlayEffect(const std::string& file, float /*volume*/) {
    if (IsSoundOn()) Audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void OrvikCommon::SoundPause() {
    Audio().setEffectsVolume(0);
    Audio().stopAllEffects();
    Audio().stopBackgroundMusic(false);
}

void OrvikCommon::SoundResume() {
    Audio().setEffectsVolume(1);
    Audio().resumeAllEffects();
    Audio().resumeBackgroundMusic();
    PlayBackGround(kMainMusic, true);
}
