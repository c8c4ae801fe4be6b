/*
 * Checks which audio requests the shared sound helpers send, in what order, and how the player's
 * sound setting changes them. Nothing is listened to: the harness keeps a growing list of
 * requests, and a test notes its length, makes its calls and compares what was added. The sound
 * setting lives in the shared helper data, so a test sets it explicitly before any step that
 * depends on it.
 */
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void SetSound(bool on) { GameHelper::getInstance()->pGameHelperData->bSound = on; }

// the requests made since `from`, as "action file"
std::vector<std::string> RequestsSince(GameHarness& h, std::size_t from) {
    // Requests that carry no file, such as stopAllEffects, become the bare action, with no
    // trailing space.
    std::vector<std::string> out;
    for (std::size_t i = from; i < h.sounds().size(); ++i)
        out.push_back(h.sounds()[i].action + (h.sounds()[i].file.empty() ? "" : " " + h.sounds()[i].file));
    return out;
}

TEST(CommonSound, LaunchPreloadsTheMusicThenEveryEffectInOrder) {
    GameHarness h;
    h.launch();
    std::vector<std::string> preloads;
    // Launch may send other requests as well, so only those whose action starts with "preload" are
    // kept. The vectors are then compared element by element, so a new, dropped or moved effect
    // fails the test until the expected list follows.
    for (const std::string& request : RequestsSince(h, 0))
        if (request.rfind("preload", 0) == 0) preloads.push_back(request);
    const std::vector<std::string> expected = {
        "preloadBackgroundMusic velomo_main.mp3", "preloadEffect kick.mp3", "preloadEffect success.mp3",
        "preloadEffect fail.mp3", "preloadEffect change_direct.mp3", "preloadEffect btn.mp3",
        "preloadEffect buy_sucess.wav", "preloadEffect gameover2.mp3", "preloadEffect gameover3.mp3",
        "preloadEffect gameover4.mp3", "preloadEffect gameover5.mp3", "preloadEffect gameover6.mp3",
        "preloadEffect auto_coin.mp3", "preloadEffect lock.mp3", "preloadEffect nomal_coin.mp3",
        "preloadEffect camera.mp3", "preloadEffect hit1.mp3",
    };
    EXPECT_EQ(preloads, expected);
}

TEST(CommonSound, PlaysOnlyWhileSoundIsOn) {
    GameHarness h;
    h.launch();
    OrvikCommon* common = OrvikCommon::getInstance();

    SetSound(false);
    std::size_t from = h.sounds().size();
    common->PlayEffect("kick.mp3", 0.7f);
    common->PlayBackGround("velomo_main.mp3", true);
    // With sound off the calls send no request at all, rather than one at zero volume.
    EXPECT_EQ(RequestsSince(h, from), std::vector<std::string>{});

    SetSound(true);
    from = h.sounds().size();
    common->PlayEffect("kick.mp3", 0.7f);
    common->PlayBackGround("velomo_main.mp3", true);
    EXPECT_EQ(RequestsSince(h, from),
              (std::vector<std::string>{"playEffect kick.mp3", "playBackgroundMusic velomo_main.mp3"}));
    // the volume argument is not applied: effects play at full gain, once
    const engine::AudioRequest& effect = h.sounds()[from];
    // The request at index from is the effect and the one after it the music, which alone loops.
    EXPECT_FALSE(effect.loop);
    EXPECT_EQ(effect.gain, 1.0f);
    EXPECT_TRUE(h.sounds()[from + 1].loop);
}

TEST(CommonSound, PauseSilencesAndResumeStartsTheMainMusicOnlyWithSoundOn) {
    GameHarness h;
    h.launch();
    OrvikCommon* common = OrvikCommon::getInstance();

    std::size_t from = h.sounds().size();
    common->SoundPause();
    EXPECT_EQ(RequestsSince(h, from),
              (std::vector<std::string>{"setEffectsVolume", "stopAllEffects", "stopBackgroundMusic"}));
    // The volume request comes first, so its gain is the one at index from: 0 on pause, and 1
    // again on resume.
    EXPECT_EQ(h.sounds()[from].gain, 0.0f);

    // the toggle sets bSound before it resumes: with sound still off no music starts
    SetSound(false);
    from = h.sounds().size();
    common->SoundResume();
    // The resume requests go out even with sound off; only the start of the main music depends on
    // the setting.
    EXPECT_EQ(RequestsSince(h, from),
              (std::vector<std::string>{"setEffectsVolume", "resumeAllEffects", "resumeBackgroundMusic"}));
    EXPECT_EQ(h.sounds()[from].gain, 1.0f);

    SetSound(true);
    from = h.sounds().size();
    common->SoundResume();
    // Only the last request is compared, because the music must start after the three resume
    // requests.
    EXPECT_EQ(RequestsSince(h, from).back(), "playBackgroundMusic velomo_main.mp3");
    EXPECT_TRUE(h.sounds().back().loop);
}

} // namespace
