// Runs the built program as a player or a script would.
#include "support/PngFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// the program sits beside the build's assets folder
std::string ProgramPath() { return (std::filesystem::path(QUORVEL_ASSET_DIR).parent_path() / "quorvel").string(); }

struct ProgramRun {
    int                     exitCode = -1;
    std::string             out;
    std::string             err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// no shell: the arguments go to the program as they are
ProgramRun RunProgram(const std::vector<std::string>& args, const TempFolder& folder) {
    const std::string outFile = folder.path() + "/stdout.txt", errFile = folder.path() + "/stderr.txt";
    std::vector<std::string> argv = {ProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(raw[0], raw.data());
        _exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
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

TEST_F(Program, HelpPrintsTheUsage) {
    const ProgramRun run = RunProgram({"--help"}, folder);
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--lang", "--country", "--seed", "--time", "--seconds",
                               "--screenshot", "--autoplay", "--script", "--log-host", "--help"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(Program, BadOptionsShowTheUsageAndExitTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--fly"}, {"--seconds"}, {"--seed", "seven"}, {"--script", folder.path() + "/missing.txt"},
    };
    for (const auto& args : cases) {
        const ProgramRun run = RunProgram(args, folder);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << args[0];
    }
}

TEST_F(Program, ADataFolderThatCannotBeMadeIsAClearError) {
    std::ofstream(folder.path() + "/file") << "in the way";
    const ProgramRun run = RunProgram({"--headless", "--seconds", "1", "--data-dir", folder.path() + "/file/data"},
                                      folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("data folder"), std::string::npos) << run.err;
}

} // namespace
