// Runs the built program as a player or a script would.
#include "engine/store/FolderLock.h"
#include "support/PngFile.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// the whole number stored under "key", or -1; it must be written as plain digits
long long StoredWhole(const std::string& json, const std::string& key) {
    const std::string member = "\"" + key + "\":";
    const auto at = json.find(member);
    if (at == std::string::npos) return -1;
    const auto digits = at + member.size();
    const auto end = json.find_first_of(",}", digits);
    const std::string number = json.substr(digits, end - digits);
    const bool plain = !number.empty() && std::all_of(number.begin(), number.end(), ::isdigit);
    return plain ? std::stoll(number) : -1;
}

// lines of the text that start with any of the prefixes
int LinesStartingWith(const std::string& text, std::initializer_list<const char*> prefixes) {
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        for (const char* prefix : prefixes) count += line.starts_with(prefix);
        start = end + 1;
    }
    return count;
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first: " << ProgramPath();
    }
    TempFolder folder;
};

TEST_F(Program, RunsHeadlessForSomeSecondsAndLeavesTheLastFrame) {
    const std::string shot = folder.path() + "/shot.png";
    const ProgramRun run = RunProgram({"--headless", "--seconds", "3", "--screenshot", shot, "--data-dir",
                                folder.path() + "/data", "--seed", "7"},
                               folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto size = ReadPngSize(shot);
    ASSERT_TRUE(size) << run.err;
    EXPECT_EQ(size->width, 788);
    EXPECT_EQ(size->height, 1400);
    // it left through the background handler: the records are in the store
    EXPECT_NE(ReadAll(folder.path() + "/data/UserDefault.json").find("\"H_D\""), std::string::npos);
}

TEST_F(Program, PlaysAScriptOnItsClock) {
    const std::string script = folder.path() + "/run.txt";
    const std::string shot = folder.path() + "/scripted.png";
    std::ofstream(script) << "# a short check\n0.5 tap 300 250\n1 screenshot " << shot << "\n1.5 quit\n";
    const ProgramRun run = RunProgram({"--headless", "--script", script, "--data-dir", folder.path() + "/data",
                                "--log-host"},
                               folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ReadPngSize(shot)) << run.err;
    // --log-host: one JSON line per host call on standard error
    EXPECT_NE(run.err.find("{\"t\": "), std::string::npos);
    EXPECT_NE(run.err.find("\"method\": \"showLocalNotification\""), std::string::npos);
}

// the clock past 2038, through the program as a player runs it
TEST_F(Program, AClockPast2038IsStoredAsTheRightPositiveTime) {
    const std::string data = folder.path() + "/data";
    const ProgramRun run = RunProgram({"--headless", "--time", "2147483640", "--seconds", "20", "--data-dir", data},
                                      folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto records = StoredRecords(data);
    EXPECT_EQ(records.size(), 8u);
    for (const auto& [key, json] : records) EXPECT_EQ(StoredWhole(json, "TIME_FLAG"), 2147483660) << key << ": " << json;
    ASSERT_TRUE(records.count("C_D"));
    EXPECT_EQ(StoredWhole(records.at("C_D"), "nLastPrevCoolTime"), 2147483660) << records.at("C_D");
}

// The quit panel's Quit button closes the program as closing its window does: through the
// background handler (every record saved, the reminder due in five days), then status 0, long
// before the time is up. Headless, and in a window (SDL's offscreen driver, so no display is needed).
TEST_F(Program, TheQuitPanelClosesTheProgramWithEverythingSaved) {
    constexpr long long kStart = 1767225600;
    const std::string script = folder.path() + "/quit.txt";
    // on a first day Back first closes the start guide, then opens the quit panel; Quit sits left
    std::ofstream(script) << "8 back\n8.5 back\n9 tap 123 349\n";
    const struct {
        const char*              name;
        std::vector<std::string> args, env;
        long long                latest;        // the latest quit time that still counts
    } cases[] = {
        {"headless", {"--headless"}, {}, kStart + 10},
        {"window", {}, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, kStart + 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = folder.path() + "/data-" + c.name;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--script", script, "--seconds", "60", "--time", std::to_string(kStart), "--data-dir",
                                 data, "--country", "US"});
        const ProgramRun run = RunProgram(args, folder, c.env);
        ASSERT_EQ(run.exitCode, 0) << run.err;

        const auto records = StoredRecords(data);
        ASSERT_EQ(records.size(), 8u);
        const long long savedAt = StoredWhole(records.at("M_D"), "TIME_FLAG");
        EXPECT_GE(savedAt, kStart + 9);
        EXPECT_LE(savedAt, c.latest) << "the program ran on after Quit (was it at (123, 349)?)";
        for (const auto& [key, json] : records) EXPECT_EQ(StoredWhole(json, "TIME_FLAG"), savedAt) << key;

        const std::string reminders = ReadAll(data + "/notifications.json");
        EXPECT_NE(reminders.find("\"id\":100"), std::string::npos) << reminders;
        EXPECT_EQ(StoredWhole(reminders, "due"), savedAt + 432000) << reminders;
    }
}

// headless, SDL's events are looked at only every few frames: a termination still stops the program
// at once, through the background handler, in the middle of a run
TEST_F(Program, HeadlessItStopsOnASignalWithEverythingSaved) {
    const std::string data = folder.path() + "/data";
    StartedProgram running({"--headless", "--autoplay", "--log-host", "--seconds", "360000", "--seed", "1",
                            "--data-dir", data},
                           folder);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // a run is being built: the moment is found in the host calls, so a slow machine cannot miss it
    while (running.ErrSoFar().find("\"method\": \"AchievementsClear\"") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto signalled = std::chrono::steady_clock::now();
    running.Signal(SIGTERM);
    const ProgramRun run = running.Wait();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count(), 20)
        << "it played on after the signal";
    const auto records = StoredRecords(data);
    ASSERT_EQ(records.size(), 8u);
    const long long savedAt = StoredWhole(records.at("M_D"), "TIME_FLAG");
    for (const auto& [key, json] : records) EXPECT_EQ(StoredWhole(json, "TIME_FLAG"), savedAt) << key;
}

// A run in a terminal prints its warnings and errors; what every save and every second of a run
// reports is for --verbose.
TEST_F(Program, ANormalRunKeepsTheDiagnosticsForVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "normal");
        const std::string data = folder.path() + (verbose ? "/verbose" : "/normal");
        std::vector<std::string> args = {"--headless", "--autoplay", "--seconds", "40", "--data-dir", data};
        if (verbose) args.push_back("--verbose");
        const ProgramRun run = RunProgram(args, folder);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const int saves = LinesStartingWith(run.err, {"SaveData B=>{"});
        if (verbose) {
            EXPECT_GE(saves, 16) << "the eight defaults, then the eight records at exit";
        } else {
            EXPECT_EQ(saves, 0) << run.err;
        }
        const int diagnostics = LinesStartingWith(run.err, {"Data ", "nHeroMoveSpeed", "SaveData A=>"});
        if (verbose) {
            EXPECT_GT(diagnostics, 16 * 2);
        } else {
            EXPECT_EQ(diagnostics, 0) << run.err;
        }
    }
}

TEST_F(Program, HelpPrintsTheUsage) {
    const ProgramRun run = RunProgram({"--help"}, folder);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--lang", "--country", "--seed", "--time", "--seconds",
                               "--screenshot", "--autoplay", "--script", "--log-host", "--verbose", "--help"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// one line that names what is wrong and points to --help
TEST_F(Program, BadOptionsSayWhatIsWrongInOneLineAndExitTwo) {
    const struct {
        std::vector<std::string> args;
        std::string              named;
    } cases[] = {
        {{"--fly"}, "--fly"}, {{"--seconds"}, "--seconds"}, {{"--seed", "seven"}, "seven"},
        {{"--script", folder.path() + "/missing.txt"}, "missing.txt"}, {{"--headless", "--seconds", "nan"}, "nan"},
        {{"--headless", "--seconds", "-3"}, "-3"}, {{"--headless", "--seed", "nan"}, "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ProgramRun run = RunProgram(c.args, folder);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "more than one line:\n" << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("(see --help)"), std::string::npos) << run.err;
    }
}

// a screenshot's folder is made inside the current folder, never elsewhere on the disk
TEST_F(Program, AScreenshotMakesFoldersOnlyInsideTheCurrentFolder) {
    const std::string data = folder.path() + "/data";
    const std::string here = "screenshot-folder-" + std::to_string(::getpid());
    const ProgramRun inside = RunProgram({"--headless", "--seconds", "1", "--data-dir", data, "--screenshot",
                                          here + "/shots/last.png"}, folder);
    EXPECT_EQ(inside.exitCode, 0) << inside.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(here + "/shots/last.png"));
    std::filesystem::remove_all(here);

    const std::string elsewhere = folder.path() + "/elsewhere/deep/last.png";
    const ProgramRun outside = RunProgram({"--headless", "--seconds", "1", "--data-dir", data, "--screenshot", elsewhere},
                                          folder);
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_NE(outside.err.find("cannot write the screenshot " + elsewhere), std::string::npos) << outside.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/elsewhere")) << "a folder was made outside";
}

TEST_F(Program, ASecondProgramOnTheSameDataFolderIsRefused) {
    const std::string data = folder.path() + "/data";
    std::filesystem::create_directories(data);
    const engine::FolderLock running(data);      // as a program already playing there holds it
    ASSERT_TRUE(running.isHeld());
    const ProgramRun run = RunProgram({"--headless", "--seconds", "1", "--data-dir", data}, folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("another program is already using the data folder"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data + "/UserDefault.json"));   // it wrote nothing
}

TEST_F(Program, ADataFolderThatCannotBeMadeIsAClearError) {
    std::ofstream(folder.path() + "/file") << "in the way";
    const ProgramRun run = RunProgram({"--headless", "--seconds", "1", "--data-dir", folder.path() + "/file/data"},
                                      folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("data folder"), std::string::npos) << run.err;
}

TEST_F(Program, ALastSaveThatFailsEndsTheProgramWithAnErrorThatSaysWhy) {
    // a file size limit fails every write past 2 KB as a full disk would, root or not; the store
    // outgrows it during the first start. The signal such a write raises keeps its default (the end
    // of the program): the program itself takes it as the failed write it is
    const std::vector<std::string> fullDisk = {"sh", "-c", "trap - XFSZ; ulimit -f 2; exec \"$0\" \"$@\""};
    const struct {
        const char* name;
        std::vector<std::string> launcher;
        int exitCode;
        bool told;
    } cases[] = {
        {"room to save", {}, 0, false},
        {"a full disk", fullDisk, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder own;
        StartedProgram started({"--headless", "--seconds", "3", "--data-dir", own.path() + "/data"}, own, {},
                               c.launcher);
        const ProgramRun run = started.Wait();
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(run.err.find("progress could not be saved in " + own.path() + "/data/: File too large") !=
                      std::string::npos,
                  c.told)
            << run.err;
    }
}

} // namespace

