// The program in a window, as ./scripts/play starts it on a desktop: under Xvfb it shows what the
// game draws, its music reaches the audio device, and closing it at any moment keeps everything.
// The last two need no display: SDL's offscreen driver gives the window's loop, its disk driver a
// sound device whose output can be read.
#include "engine/base/Value.h"
#include "engine/store/FolderLock.h"
#include "support/PngFile.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr long long kStart = 1767225600;       // 2026-01-01 00:00 UTC
const std::vector<std::string> kWindowWithoutDisplay = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first";
    }
    std::vector<std::string> Start(const std::string& data) const {
        return {"--seed", "1", "--time", std::to_string(kStart), "--data-dir", folder.path() + "/" + data};
    }
    TempFolder folder;
};

double Number(const engine::Dictionary* record, const char* key) {
    const auto* number = record ? dynamic_cast<const engine::Number*>(record->objectForKey(key)) : nullptr;
    return number ? number->getDoubleValue() : -1;
}

TEST_F(Window, UnderXvfbShowsWhatTheGameDraws) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // four seconds in, the intro's notice stands still: the window's frame and a headless one match
    const std::string window = folder.path() + "/window.png", headless = folder.path() + "/headless.png";
    std::vector<std::string> windowed = Start("window");
    windowed.insert(windowed.end(), {"--seconds", "4", "--screenshot", window});
    std::vector<std::string> offscreen = Start("headless");
    offscreen.insert(offscreen.end(), {"--headless", "--seconds", "4", "--screenshot", headless});

    // a sanitizer build preloads its runtime into the test: the program keeps it, the X server not
    std::vector<std::string> xvfb = {"xvfb-run", "-a"};
    if (const char* preload = std::getenv("LD_PRELOAD"); preload && *preload)
        xvfb = {"env", "-u", "LD_PRELOAD", "xvfb-run", "-a", "env", std::string("LD_PRELOAD=") + preload};
    StartedProgram shown(windowed, folder, {"SDL_AUDIODRIVER=dummy"}, xvfb);
    const ProgramRun drawn = RunProgram(offscreen, folder);
    const ProgramRun run = shown.Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    const auto size = ReadPngSize(window);
    ASSERT_TRUE(size) << "no screenshot from the window";
    EXPECT_EQ(size->width, 788);
    EXPECT_EQ(size->height, 1400);
    const auto difference = PngDifference(window, headless);
    ASSERT_TRUE(difference);
    EXPECT_LT(*difference, 2.0) << "the window shows something else than the game draws";
}

// started from a desktop menu there is no terminal to read: a refusal to start (here another program
// on the folder) shows in a box on the screen, titled with the game's name, until it is dismissed
TEST_F(Window, ASecondProgramOnAFolderShowsItsRefusalInABox) {
    if (std::system("command -v xvfb-run xwininfo > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xwininfo is not installed";
    const std::string data = folder.path() + "/data";
    std::filesystem::create_directories(data);
    const engine::FolderLock running(data);
    ASSERT_TRUE(running.isHeld());
    // on the X server: the program, and a look for its box while it is still there; then it is let
    // go. A sanitizer build preloads its runtime into the test: the program keeps it, the rest not
    const char* preload = std::getenv("LD_PRELOAD");
    const std::string look = "LD_PRELOAD=\"$QUORVEL_PRELOAD\" \"$0\" \"$@\" & p=$!; for i in $(seq 300); do "
                             "kill -0 $p 2>/dev/null || break; "
                             "if xwininfo -root -tree | grep -q '\"Quorvel\"'; then echo box shown; break; fi; "
                             "sleep 0.1; done; kill $p 2>/dev/null; wait $p";
    StartedProgram second({"--data-dir", data, "--seconds", "1"}, folder,
                          {"SDL_AUDIODRIVER=dummy", std::string("QUORVEL_PRELOAD=") + (preload ? preload : "")},
                          {"env", "-u", "LD_PRELOAD", "xvfb-run", "-a", "sh", "-c", look});
    const ProgramRun run = second.Wait();
    EXPECT_NE(run.out.find("box shown"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("another program is already using the data folder"), std::string::npos) << run.err;
}

TEST_F(Window, PlaysItsMusicThroughTheSoundDevice) {
    const std::string sound = folder.path() + "/sound.raw";
    std::vector<std::string> args = Start("sound");
    args.insert(args.end(), {"--seconds", "3"});
    const ProgramRun run = RunProgram(
        args, folder, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + sound});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 16-bit stereo at 44.1 kHz: two seconds at least, and not silence
    const std::string pcm = ReadAll(sound);
    const std::size_t samples = pcm.size() / 2;
    ASSERT_GE(samples, 2u * 44100 * 2) << "the sound device got " << pcm.size() << " bytes";
    std::size_t heard = 0;
    int loudest = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        int16_t sample = 0;
        std::memcpy(&sample, pcm.data() + 2 * i, 2);
        heard += sample != 0;
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    EXPECT_GT(heard, samples / 2) << "mostly silence";
    EXPECT_GT(loudest, 1000);
}

// the window closed (or the program told to stop, which SDL turns into the same quit) on the intro
// and in the middle of the first run: each time every record is stored and the reminder set. The
// moments are found in the host calls the program prints, so a slow machine cannot miss them.
TEST_F(Window, ClosingItAtAnyMomentKeepsEverything) {
    const struct {
        const char*         name;
        const char*         after;          // the host call that shows the moment has come
        int                 signal;
    } moments[] = {{"intro", "\"method\": \"GetISOCountry\"", SIGTERM},
                   {"run", "\"method\": \"AchievementsClear\"", SIGINT}};   // a normal run is built
    std::vector<StartedProgram> running;
    for (const auto& moment : moments) {
        std::vector<std::string> args = Start(moment.name);
        args.insert(args.end(), {"--autoplay", "--log-host"});
        running.emplace_back(args, folder, kWindowWithoutDisplay);
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        SCOPED_TRACE(moments[i].name);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (running[i].ErrSoFar().find(moments[i].after) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        running[i].Signal(moments[i].signal);
        const ProgramRun run = running[i].Wait();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string data = folder.path() + "/" + moments[i].name;
        const auto records = StoredRecords(data);
        ASSERT_EQ(records.size(), 8u);
        const double savedAt = Number(StoredRecord(data, "M_D"), "TIME_FLAG");
        EXPECT_GT(savedAt, kStart) << "not saved as it closed";
        for (const auto& [slot, json] : records) EXPECT_EQ(Number(StoredRecord(data, slot), "TIME_FLAG"), savedAt) << slot;
        const std::string reminders = ReadAll(data + "/notifications.json");
        EXPECT_NE(reminders.find("\"id\":100"), std::string::npos) << reminders;
    }
    // the run that was under way is counted
    EXPECT_GE(Number(StoredRecord(folder.path() + "/run", "H_D"), "nGameCount"), 1);
}

} // namespace
