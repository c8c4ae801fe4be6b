// ./scripts/play as a new player meets it: without a display the bot's demo plays on a scratch
// folder and leaves the player's progress alone; a window that cannot be shown is an error that
// names the display, never an invisible game.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The parent of the asset folder stands for the build folder, so /b/assets gives /b; with a
// trailing slash parent_path would only drop the slash.
const fs::path kBuild = fs::path(QUORVEL_ASSET_DIR).parent_path();

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PlayScript, TheHeadlessDemoPlaysOnAScratchFolderAndLeavesThePlayersProgressAlone) {
    TempFolder folder;
    // By the XDG convention an empty XDG_DATA_HOME counts as unset and user data goes under
    // HOME/.local/share, so this is where a default run would find progress.
    const std::string home = folder.path() + "/home", progress = home + "/.local/share/quorvel";
    fs::create_directories(progress);
    std::ofstream(progress + "/UserDefault.json") << "{\"the player's\":\"progress\"}";
    // The temporary stream above closed at the end of its statement, so the snapshot holds the
    // full text.
    const auto before = ReadFolder(progress);

    // Both display variables are blanked so that the desktop running the test cannot lend its own.
    const ProgramRun run = RunCommand({(fs::path(QUORVEL_SOURCE_DIR) / "scripts" / "play").string(), "--seconds", "5"},
                                      folder,
                                      {"HOME=" + home, "XDG_DATA_HOME=", "DISPLAY=", "WAYLAND_DISPLAY=",
                                       "QUORVEL_BUILD=" + kBuild.string(), "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Contains(run.out, "the bot plays 5 s headless")) << run.out;
    EXPECT_TRUE(Contains(run.out, "scratch data folder")) << run.out;
    EXPECT_EQ(ReadFolder(progress), before) << "the demo touched the player's progress";
    // the scratch folder it named is gone again
    const std::size_t named = run.out.find("scratch data folder (");
    // Must stop here on npos: adding the 21 characters of the label would wrap round to 20 and cut
    // unrelated text.
    ASSERT_NE(named, std::string::npos);
    const std::size_t start = named + std::string("scratch data folder (").size();
    const std::string scratch = run.out.substr(start, run.out.find(',', start) - start);
    // An empty path does not exist either, so without this check the next one could pass on
    // nothing.
    EXPECT_FALSE(scratch.empty());
    EXPECT_FALSE(fs::exists(scratch)) << scratch;
}

TEST(PlayScript, AWindowWithNoDisplayToShowItIsAnErrorNamingTheDisplay) {
    const struct {
        const char*              name;
        std::vector<std::string> env;
        std::string              said;
    } cases[] = {
        {"a display nobody serves", {"DISPLAY=:59999", "WAYLAND_DISPLAY="}, "the display :59999 (DISPLAY) cannot be reached"},
        {"no display at all", {"DISPLAY=", "WAYLAND_DISPLAY="}, "there is no display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::vector<std::string> env = c.env;
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
        // Without --headless the program has to open a window.
        const ProgramRun run = RunProgram({"--data-dir", folder.path() + "/data", "--seconds", "30"}, folder, env);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Contains(run.err, c.said)) << run.err;
        // The limit lies below the 30 seconds asked for, so playing them out in real time fails
        // too.
        EXPECT_LT(run.seconds, 20) << "it waited instead of saying so";
    }
}

} // namespace
