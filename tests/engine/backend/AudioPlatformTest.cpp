// The sound journal and the SDL mixer behind it; the platform's loop, input and lifecycle.
#include "BackendFixture.h"

#include "engine/backend/SdlAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/AudioEngine.h"
#include "sample/SampleScene.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// a mono 16-bit PCM tone at 22 kHz, a fifth of a second unless said
std::string wav(uint32_t samples = 4410) {
    // A 16-bit sample takes two bytes. The default 4410 samples at 22050 a second last 0.2 seconds
    // and take 8820 bytes.
    const uint32_t rate = 22050, bytes = samples * 2;
    std::string out = "RIFF";
    // RIFF wants the low byte first, and the shift by 8 * i delivers it that way: 22050 is 0x5622
    // and goes out as 22 56 00 00.
    auto u32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&out](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the head of the data chunk make 36, then come the samples.
    u32(36 + bytes);
    out += "WAVEfmt ";
    // The format chunk has 16 bytes: PCM, one channel, the rate, bytes per second (22050 * 2 =
    // 44100), bytes per sample frame and bits per sample. These have to agree with one another and
    // with the samples written below.
    u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out += "data";
    u32(bytes);
    // The sign flips every 25 samples, so a full wave takes 50 and the tone is 22050 / 50 = 441
    // Hz.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 8000 : -8000));
    return out;
}

// a tracker module (ProTracker's "M.K."): one square-wave sample, one pattern that plays it
std::string trackerModule() {
    std::string out(20, '\0');                 // the song's name
    // High byte first here, the reverse of the order in wav(): 128 goes out as 00 80.
    const auto u16 = [&out](unsigned v) { out.push_back(static_cast<char>(v >> 8)); out.push_back(static_cast<char>(v)); };
    constexpr unsigned kSampleWords = 128;
    // This layout has a fixed 31 sample headers of 30 bytes each, so the unused ones are written
    // too. Their length of 0 means that no sound data has to follow for them.
    for (int sample = 0; sample < 31; ++sample) {
        out.append(22, '\0');                  // its name
        u16(sample == 0 ? kSampleWords : 0);   // length in words
        out.push_back(0);                      // fine tune
        out.push_back(sample == 0 ? 64 : 0);   // volume
        u16(0);                                // loop start
        u16(sample == 0 ? kSampleWords : 1);   // loop length: the whole sample
    }
    out.push_back(1);                          // one position in the song
    out.push_back(127);
    out.append(128, '\0');                     // pattern 0 at every position
    out += "M.K.";
    // 64 rows of 4 channels with 4 bytes to a cell make the 1024 bytes of a pattern. Empty cells
    // have to be written as well, since the sample data starts right after them.
    for (int row = 0; row < 64; ++row)
        for (int channel = 0; channel < 4; ++channel) {
            const bool note = row == 0 && channel == 0;   // sample 1 at period 428 (C-2)
            // The first two bytes hold the period, 0x1ac = 428, and the upper half of 0x10 is the
            // sample number 1. The explicit length keeps the final zero byte, at which a plain C
            // string would end, leaving the cell a byte short and shifting all that follows.
            const std::string cell = note ? std::string("\x01\xac\x10\x00", 4) : std::string(4, '\0');
            out += cell;
        }
    // Lengths in the header count 16-bit words, so 128 words are 256 bytes here. At 32 bytes to a
    // wave that is 8 whole waves, and the loop joins without a break.
    for (unsigned i = 0; i < kSampleWords * 2; ++i) out.push_back(static_cast<char>(i % 32 < 16 ? 100 : -100));
    return out;
}

// Counts its lifecycle calls and otherwise just starts an empty scene, so that what the tests
// observe comes from the platform and not from a game.
struct CountingApp : engine::Application {
    int launched = 0, background = 0, foreground = 0;
    bool applicationDidFinishLaunching() override {
        ++launched;
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
};

} // namespace

// EarlyAudioTest builds on this class too and needs the same unpaused start: its "Played" case
// expects Mix_PausedMusic to give 0.
class AudioPlatformTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        Mix_ResumeMusic();   // the mixer keeps an earlier test's pause across closing and opening
    }
};

TEST_F(AudioPlatformTest, JournalListsEveryRequestInOrder) {
    writeFile("music.mp3", wav());   // WAV data under an .mp3 name
    writeFile("kick.mp3", wav());
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The journal belongs to the shared engine; clearing it makes the preload below entry 0, which
    // the comparison by index relies on.
    audio.clearJournal();
    audio.preloadEffect("kick.mp3");
    audio.playBackgroundMusic("music.mp3", true);
    const unsigned first = audio.playEffect("kick.mp3");
    // A missing file is still listed and still gets an id of its own: the journal records what was
    // asked for, not what could be played.
    const unsigned second = audio.playEffect("missing.mp3");
    audio.stopAllEffects();
    audio.stopBackgroundMusic();

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"preloadEffect", "kick.mp3"}, {"playBackgroundMusic", "music.mp3"}, {"playEffect", "kick.mp3"},
        {"playEffect", "missing.mp3"}, {"stopAllEffects", ""},            {"stopBackgroundMusic", ""},
    };
    // An ASSERT, because the loop reads the journal at every index of the expected list.
    ASSERT_EQ(audio.journal().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(audio.journal()[i].action, expected[i].first) << i;
        EXPECT_EQ(audio.journal()[i].file, expected[i].second) << i;
    }
    EXPECT_TRUE(audio.journal()[1].loop);
    EXPECT_NE(first, second);
}

TEST_F(AudioPlatformTest, PreloadedEffectsDecodeOnTheWorkerOnceAsked) {
    writeFile("early.mp3", wav());
    writeFile("late.mp3", wav());
    std::string broken = wav();
    broken.resize(20);   // a WAV header cut short: it looks like a sound and does not decode
    writeFile("broken.wav", broken);
    auto& audio = static_cast<engine::SdlAudio&>(engine::AudioEngine::shared());
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    audio.preloadEffect("early.mp3");
    audio.preloadEffect("broken.wav");
    EXPECT_FALSE(audio.hasDecoded("early.mp3")) << "nothing decodes before the device is open";
    ASSERT_TRUE(audio.waitForDevice());
    audio.preloadEffect("late.mp3");   // preloaded afterwards: straight to the worker
    // hasDecoded has to turn true for broken.wav as well: it tells that the worker is done with a
    // file, not that there is sound to play. The wait allows 500 rounds of 10 ms, about 5 seconds.
    const auto decoded = [&] {
        for (int i = 0; i < 500; ++i) {
            if (audio.hasDecoded("early.mp3") && audio.hasDecoded("late.mp3") && audio.hasDecoded("broken.wav"))
                return true;
            SDL_Delay(10);
        }
        return false;
    };
    ASSERT_TRUE(decoded());
    // decoded already: the files are no longer needed to play
    for (const char* name : {"early.mp3", "late.mp3", "broken.wav"}) std::remove(path(name).c_str());
    // -1 stands for all channels. Stopping them makes the counts below start from zero, so that 2
    // means exactly the two good effects.
    Mix_HaltChannel(-1);
    audio.playEffect("early.mp3");
    audio.playEffect("late.mp3");
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.playEffect("broken.wav");
    // Asked for twice on purpose: the preload and two plays of the same broken file must still
    // lead to a single log line.
    audio.playEffect("broken.wav");
    EXPECT_EQ(Mix_Playing(-1), 2);
    engine::setLogSink(nullptr);
    const auto named = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("broken.wav") != std::string::npos;
    });
    EXPECT_EQ(named, 1) << "a sound that does not decode is named once";
}

TEST_F(AudioPlatformTest, ADecodedEffectKeepsOnlyItsSound) {
    // two seconds at 22 kHz mono: at the device's 44.1 kHz stereo, four times its bytes
    const uint32_t samples = 44100;
    writeFile("long.wav", wav(samples));
    auto& audio = static_cast<engine::SdlAudio&>(engine::AudioEngine::shared());
    ASSERT_TRUE(audio.waitForDevice());
    Mix_HaltChannel(-1);
    audio.playEffect("long.wav");
    Mix_Chunk* chunk = nullptr;
    // The test does not know which channel the effect was given, so it looks for the one that is
    // playing. Mix_AllocateChannels(-1) changes nothing and returns the number of channels.
    for (int channel = 0; channel < Mix_AllocateChannels(-1) && !chunk; ++channel)
        if (Mix_Playing(channel)) chunk = Mix_GetChunk(channel);
    ASSERT_NE(chunk, nullptr);
    // 44100 samples at 22050 a second last 2 seconds; at 44100 frames of 2 channels with 2 bytes
    // each that is 352800 bytes, or samples * 8. The tolerance of 4410 bytes, 25 ms of sound,
    // leaves room for the resampler.
    EXPECT_NEAR(chunk->alen, samples * 8.0, samples * 0.1) << "the sound at the device's rate";
    // alen tells how much is played, not how much memory is held, so the allocator is asked for
    // the block's real size. It may round a request up, which the 8192 spare bytes allow for.
    EXPECT_LE(malloc_usable_size(chunk->abuf), chunk->alen + 8192u) << "not the buffer it was converted in";
}

TEST_F(AudioPlatformTest, WavDataUnderAnMp3NamePlaysAsMusic) {
    writeFile("music.mp3", wav());
    auto& audio = static_cast<engine::SdlAudio&>(engine::AudioEngine::shared());
    ASSERT_TRUE(audio.waitForDevice()) << "the dummy audio driver should open";
    audio.playBackgroundMusic("music.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Asks the mixer itself, besides the engine's own account on the line above.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio.pauseBackgroundMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // The earlier music was stopped first, so a true below could come from the missing file alone.
    audio.playBackgroundMusic("missing.mp3", false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "a missing file plays nothing";
}

// a tracker module SDL_mixer plays is a sound, also under another format's name and also asked for
// before the device opens (when only its first bytes can be looked at)
TEST_F(AudioPlatformTest, ATrackerModuleIsASoundAndPlaysAsMusic) {
    writeFile("tune.mp3", trackerModule());
    // In a module the mark "M.K." stands at byte 20 + 31 * 30 + 2 + 128 = 1080. The text is longer
    // than that, so it has bytes at that place and they are the wrong ones.
    writeFile("notes.txt", std::string(2000, 'x'));
    auto& audio = static_cast<engine::SdlAudio&>(engine::AudioEngine::shared());
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    // No frame has run yet, so the device is closed and both requests are judged by the file's
    // contents, before the mixer can try to load anything.
    audio.playBackgroundMusic("notes.txt", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "text is no sound";
    audio.playBackgroundMusic("tune.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // Each round runs a frame, because frames are what gets the device opened, and then waits 10
    // ms for the opening that goes on beside them. After 500 rounds it gives up and the ASSERT
    // below reports it.
    for (int i = 0; i < 500 && !audio.isOpen(); ++i) {
        frames(1);
        SDL_Delay(10);
    }
    ASSERT_TRUE(audio.isOpen());
    EXPECT_EQ(Mix_PlayingMusic(), 1) << Mix_GetError();
    // A null argument asks about the music now playing. MUS_MOD shows that the contents and not
    // the .mp3 name chose the decoder.
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_MOD);
    engine::setLogSink(nullptr);
    std::vector<std::string> notSound;
    for (const std::string& line : lines)
        if (line.find("not a sound file") != std::string::npos) notSound.push_back(line);
    // Exactly one line: the text was turned down once, and the module not at all.
    ASSERT_EQ(notSound.size(), 1u);
    EXPECT_NE(notSound[0].find("notes.txt"), std::string::npos);
}

// what is asked for before the device opens (it opens beside the game once the first frame is
// up): the music as it was left, and no effect
struct EarlyMusic {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char*         name;
    bool                pause;          // paused before the device opened
    bool                stop;           // stopped before the device opened
    int                 playing;        // Mix_PlayingMusic once it has
    int                 paused;         // Mix_PausedMusic once it has
};

// Each EarlyMusic case runs as a test with its own set-up, which it needs: the device must still
// be closed when the case begins.
class EarlyAudioTest : public AudioPlatformTest, public ::testing::WithParamInterface<EarlyMusic> {};

TEST_P(EarlyAudioTest, MusicAskedForBeforeTheDeviceOpensIsPlayedAsLeft) {
    const EarlyMusic& c = GetParam();
    writeFile("music.mp3", wav());
    writeFile("kick.wav", wav());
    auto& audio = static_cast<engine::SdlAudio&>(engine::AudioEngine::shared());
    audio.playBackgroundMusic("music.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "asked for, it counts as playing";
    if (c.pause) audio.pauseBackgroundMusic();
    if (c.stop) audio.stopBackgroundMusic();
    audio.playEffect("kick.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "nothing opens before the first frame";

    for (int i = 0; i < 500 && !audio.isOpen(); ++i) {
        frames(1);
        SDL_Delay(10);
    }
    ASSERT_TRUE(audio.isOpen()) << "the frames open the device";
    EXPECT_EQ(Mix_PlayingMusic(), c.playing);
    EXPECT_EQ(Mix_PausedMusic(), c.paused);
    EXPECT_EQ(Mix_Playing(-1), 0) << "an effect asked for before the device opened is not heard";
    // The same file as before the device opened, so hearing it now shows that the earlier silence
    // came from the timing and not from the file.
    audio.playEffect("kick.wav");
    EXPECT_EQ(Mix_Playing(-1), 1) << "one asked for now is";
}

// The paused case expects 1 for both, since the mixer counts paused music as playing; music
// stopped early must not start at all, hence 0 and 0.
INSTANTIATE_TEST_SUITE_P(Cases, EarlyAudioTest,
                         ::testing::Values(EarlyMusic{"Played", false, false, 1, 0},
                                           EarlyMusic{"Paused", true, false, 1, 1},
                                           EarlyMusic{"Stopped", false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioPlatformTest, HeadlessRunUsesVirtualTimeAndSavesTheLastFrame) {
    CountingApp app;
    const double clockBefore = engine::Clock::shared().now();
    int steps = 0;
    engine::RunConfig run;
    run.seconds = 2;
    run.screenshotPath = path("last.png");
    run.onStep = [&steps](double) { ++steps; };
    EXPECT_EQ(platform->run(app, run), 0);

    EXPECT_EQ(app.launched, 1);
    EXPECT_EQ(app.background, 1) << "the run exits through the background handler";
    // Two seconds at 60 steps a second. The count can be exact because each step moves the clock
    // by a fixed amount, however long it really takes.
    EXPECT_EQ(steps, 120);
    // The small tolerance takes up the rounding of 120 added fractions of a second.
    EXPECT_NEAR(engine::Clock::shared().now() - clockBefore, 2.0, 1e-4);
    EXPECT_EQ(director()->getTotalFrames(), 120u);
    SDL_Surface* shot = IMG_Load(path("last.png").c_str());
    ASSERT_NE(shot, nullptr);
    // Twice the design size of 394 by 700, so the picture is saved in window pixels and not in
    // design units.
    EXPECT_EQ(shot->w, 788);
    EXPECT_EQ(shot->h, 1400);
    SDL_FreeSurface(shot);
}

TEST_F(AudioPlatformTest, ClockKeepsRunningWhileTheFrameLoopIsStopped) {
    CountingApp app;
    ASSERT_TRUE(platform->launch(app));
    director()->stopAnimation();
    const double before = engine::Clock::shared().now();
    const uint64_t framesBefore = director()->getTotalFrames();
    // The steps go on although the director no longer draws: 30 of them at 60 a second have to
    // move the clock by 0.5 seconds while the frame count stands still.
    for (int i = 0; i < 30; ++i) platform->step();
    EXPECT_NEAR(engine::Clock::shared().now() - before, 0.5, 1e-4);
    EXPECT_EQ(director()->getTotalFrames(), framesBefore);
}

TEST_F(AudioPlatformTest, WindowEventsDriveTheLifecycle) {
    CountingApp app;
    ASSERT_TRUE(platform->launch(app));
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    platform->handleEvent(event);
    platform->handleEvent(event);
    EXPECT_EQ(app.background, 1) << "one move to the background, however many events";
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    platform->handleEvent(event);
    EXPECT_EQ(app.foreground, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before run starts, so the loop meets it when it reads its events and ends by itself.
    SDL_PushEvent(&quit);
    EXPECT_EQ(platform->run(app, {}), 0);
    // One for minimizing and one for closing. The restore in between matters: it brought the app
    // back to the foreground, so closing is a new move to the background.
    EXPECT_EQ(app.background, 2) << "closing goes through the background handler";
}

TEST_F(AudioPlatformTest, MouseBecomesTouchesInDesignUnitsThroughThePicturesPlace) {
    director()->setFrameSize(1576, 1400);   // a window twice the design's height and four times its width
    std::vector<engine::Vec2> seen;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&seen](engine::Touch* t, engine::Event*) { seen.push_back(t->getLocation()); return true; };
    listener->onTouchEnded = [&seen](engine::Touch* t, engine::Event*) { seen.push_back(t->getLocation()); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    // the picture is 788 wide in the middle: a press on the bar beside it, then one in its middle
    // that ends dragged to its top-left corner
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // The picture covers x from (1576 - 788) / 2 = 394 to 1182, so 100 lies on the left bar.
    down.button.x = 100;
    down.button.y = 700;
    platform->handleEvent(down);
    // Copied while the position is still on the bar, so the first press and its release both
    // happen outside the picture.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    platform->handleEvent(up);
    down.button.x = 788;
    platform->handleEvent(down);
    up.button.x = 394;
    up.button.y = 0;
    platform->handleEvent(up);
    EXPECT_TRUE(seen.empty()) << "input is queued for the next frame";
    frames(1);
    ASSERT_EQ(seen.size(), 2u) << "a press on a bar reached the game";
    // The scale is 2 and the picture starts at x = 394, so 788 becomes (788 - 394) / 2 = 197.
    // Design y grows upwards from the bottom: window y 700 becomes 700 - 350 = 350, and window y 0
    // becomes 700.
    EXPECT_EQ(seen[0], engine::Vec2(197, 350));
    EXPECT_EQ(seen[1], engine::Vec2(0, 700));
}

TEST_F(AudioPlatformTest, BackKeys) {
    const std::pair<SDL_Scancode, engine::KeyCode> cases[] = {
        {SDL_SCANCODE_ESCAPE, engine::KeyCode::Back},
        {SDL_SCANCODE_BACKSPACE, engine::KeyCode::Back},
        {SDL_SCANCODE_AC_BACK, engine::KeyCode::Back},
        {SDL_SCANCODE_A, engine::KeyCode::A},
    };
    // Three different keys have to give Back; A is in the list to show that an ordinary key keeps
    // its own code.
    for (const auto& [scancode, key] : cases) EXPECT_EQ(engine::SdlInput::keyFor(scancode), key) << scancode;

    std::vector<engine::KeyCode> pressed;
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [&pressed](engine::KeyCode k, engine::Event*) { pressed.push_back(k); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // Just the scancode is filled in, the value keyFor translates; the rest of the event stays
    // zero.
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    platform->handleEvent(key);
    // Like touches, keys are handed out with the next frame, so without it the list would still be
    // empty.
    frames(1);
    EXPECT_EQ(pressed, std::vector<engine::KeyCode>{engine::KeyCode::Back});
}

TEST_F(AudioPlatformTest, SampleSceneDrawsAndItsButtonBursts) {
    director()->replaceScene(sample::createSampleScene());
    frames(2);
    EXPECT_GT(director()->getRunningScene()->getChildrenCount(), 5u);
    // Taken after the first frames and before the tap, so that the difference of one is the burst
    // alone.
    const std::size_t before = director()->getRunningScene()->getChildrenCount();
    tap({197, 130});
    EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), before + 1) << "the burst";
    // 90 frames at 60 a second are 1.5 seconds, which has to be longer than the burst lasts for
    // the count to be back where it was.
    frames(90);
    EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), before) << "the burst removed itself";
    EXPECT_TRUE(near(screenAt(5, 5), {24, 28, 40, 255})) << "the backdrop";
}
