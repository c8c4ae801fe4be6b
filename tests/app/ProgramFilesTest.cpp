// The program and the files around it: what it is asked to write never lands on progress or on
// what is no plain file, a store or a script it cannot read is reported with the reason, and a data
// folder it must not use is refused.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// what a player's store looks like to the program: any JSON object of strings is read
constexpr const char* kStore = R"({"kept":"the player's progress"})";

class ProgramFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ProgramPath())) << "build the quorvel target first: " << ProgramPath();
        fs::create_directories(data);
        std::ofstream(store) << kStore;
    }
    bool HasDamagedCopy() const {
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
        return false;
    }

    TempFolder folder;
    const std::string data = folder.path() + "/data";
    const std::string store = data + "/UserDefault.json";
};

// until the program has printed the text (false when it never does)
bool WaitToSee(const StartedProgram& running, const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (running.ErrSoFar().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// the intro asked the host its country: the records are made and in play
constexpr const char* kInPlay = "\"method\": \"GetISOCountry\"";

std::string Kind(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "missing";
    if (S_ISLNK(info.st_mode)) return "link";
    if (S_ISDIR(info.st_mode)) return "folder";
    if (S_ISFIFO(info.st_mode)) return "fifo";
    if (S_ISCHR(info.st_mode)) return "device";
    return "file";
}

// --record, --screenshot and a script's screenshot onto the store, into the data folder (by name or
// through a link), or onto something that is not a regular file: refused before anything runs
TEST_F(ProgramFiles, OutputsOntoProgressOrOntoWhatIsNoFileAreRefused) {
    const std::string fifo = folder.path() + "/fifo", link = folder.path() + "/link", outside = folder.path() + "/kept.txt";
    const std::string device = folder.path() + "/null";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // a device of its own, as /dev/null is (making one needs root; without it the case is left out)
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    std::ofstream(outside) << "kept";
    fs::create_symlink(outside, link);
    fs::create_symlink(data, folder.path() + "/data-link");
    fs::create_directories(folder.path() + "/a-folder");
    const struct {
        const char*         name;
        const char*         option;     // --record, --screenshot, or script for a script's screenshot
        std::string         path;
        const char*         kind;       // what is at the path before, and must be after
    } cases[] = {
        {"record onto the store", "--record", store, "file"},
        {"screenshot onto the store", "--screenshot", store, "file"},
        {"script screenshot onto the store", "script", store, "file"},
        {"record into the data folder", "--record", data + "/session.txt", "missing"},
        {"screenshot into the data folder through a link", "--screenshot", folder.path() + "/data-link/shot.png",
         "missing"},
        {"screenshot onto a device", "--screenshot", device, "device"},
        {"record onto a FIFO", "--record", fifo, "fifo"},
        {"screenshot onto a folder", "--screenshot", folder.path() + "/a-folder", "folder"},
        {"script screenshot onto a link", "script", link, "link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path == device && !haveDevice) continue;
        std::vector<std::string> args = {"--headless", "--seconds", "2", "--data-dir", data};
        if (std::string(c.option) == "script") {
            const std::string script = folder.path() + "/shot.txt";
            std::ofstream(script) << "1 screenshot " << c.path << "\n";
            args.insert(args.end(), {"--script", script});
        } else {
            args.insert(args.end(), {c.option, c.path});
        }
        const ProgramRun run = RunProgram(args, folder);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find("will not write the"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.path), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(store), kStore);
        EXPECT_EQ(Kind(c.path), c.kind);
        EXPECT_EQ(ReadAll(outside), "kept");
    }
}

// a record that cannot be written whole (here a file-size limit, as a full disk would) is an
// error, not a quiet success
TEST_F(ProgramFiles, ARecordThatCouldNotBeWrittenIsAnError) {
    const std::string script = folder.path() + "/taps.txt", record = folder.path() + "/session.txt";
    {
        std::ofstream taps(script);
        for (int i = 0; i < 400; ++i) taps << 0.5 + i * 0.01 << " tap 5 5\n";
    }
    // 4 KB a file at most; past it a write fails rather than ending the program
    StartedProgram running({"--headless", "--seconds", "6", "--data-dir", data, "--script", script, "--record", record},
                           folder, {}, {"sh", "-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\""});
    const ProgramRun run = running.Wait();
    EXPECT_NE(run.exitCode, 0) << run.err;
    EXPECT_NE(run.exitCode, -1) << "it did not exit by itself";
    EXPECT_NE(run.err.find("cannot write the record " + record), std::string::npos) << run.err;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find("session.txt.tmp-"), std::string::npos) << entry.path();
}

// a store the program cannot read (a folder, a FIFO, a read error, a link to nothing, no permission)
// may hold all the progress: the program refuses to start, says which file and why, and leaves it as
// it was, neither moved aside nor written over; it never waits on it
TEST_F(ProgramFiles, AStoreThatCannotBeReadRefusesTheStartAndIsLeftAsItIs) {
    const struct {
        const char*         name;
        std::function<void(const std::string&)> make;
        const char*         why;
        const char*         kind;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "folder", "folder"},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file", "fifo"},
        {"a read error", [](const std::string& p) { fs::create_symlink("/proc/self/mem", p); }, "Input/output error",
         "link"},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "No such file or directory", "link"},
        {"no permission",
         [](const std::string& p) {
             std::ofstream(p) << kStore;
             fs::permissions(p, fs::perms::none);
         },
         "Permission denied", "file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "no permission" && ::geteuid() == 0) continue;   // root reads it anyway
        fs::remove(store);
        c.make(store);
        const ProgramRun run = RunProgram({"--headless", "--seconds", "2", "--data-dir", data}, folder);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("cannot read " + store + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
        EXPECT_EQ(Kind(store), c.kind);
        EXPECT_FALSE(HasDamagedCopy());
        fs::permissions(data, fs::perms::owner_all);
        fs::remove_all(store);
    }
}

// a --script that is no file the program can read is a usage error with the reason, never a crash or a wait
TEST_F(ProgramFiles, AScriptThatCannotBeReadIsAClearError) {
    const std::string fifo = folder.path() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const struct {
        std::string         script;
        const char*         why;
    } cases[] = {
        {folder.path(), "folder"},
        {"/proc/self/mem", "Input/output error"},
        {fifo, "not a regular file"},
        {folder.path() + "/missing.txt", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ProgramRun run = RunProgram({"--headless", "--seconds", "1", "--data-dir", data, "--script", c.script},
                                          folder);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find("cannot read the script " + c.script + ": " ), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    }
}

// the data folder: none found without a home, none of the system's own, and one that cannot be made says why
TEST_F(ProgramFiles, ADataFolderItMustNotUseIsRefusedWithTheReason) {
    std::ofstream(folder.path() + "/file") << "in the way";
    const struct {
        const char*         name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        const char*         said;
    } cases[] = {
        {"no home", {}, {"HOME=", "XDG_DATA_HOME="}, "neither HOME nor XDG_DATA_HOME"},
        {"a relative home", {}, {"HOME=relative", "XDG_DATA_HOME="}, "neither HOME nor XDG_DATA_HOME"},
        {"the root", {"--data-dir", "/"}, {}, "it is a system folder"},
        {"/usr", {"--data-dir", "/usr/"}, {}, "it is a system folder"},
        {"/etc through ..", {"--data-dir", "/tmp/../etc"}, {}, "it is a system folder"},
        {"under /proc", {"--data-dir", "/proc/self"}, {}, "it is a system folder"},
        {"under /dev", {"--data-dir", "/dev/shm"}, {}, "it is a system folder"},
        {"a file in the way", {"--data-dir", folder.path() + "/file/data"}, {}, "cannot be created (Not a directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--headless", "--seconds", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = RunProgram(args, folder, c.env);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists("/dev/shm/UserDefault.json"));
}

// a closed terminal's hangup, or a quit from the keyboard, ends the program as a termination does:
// through its final save. A reader gone from a pipe ends nothing.
TEST_F(ProgramFiles, HangupAndQuitSaveAsTerminationDoesAndABrokenPipeIsNoEnd) {
    for (const int signal : {SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        const std::string here = folder.path() + "/signal-" + std::to_string(signal);
        StartedProgram running({"--headless", "--log-host", "--seconds", "360000", "--data-dir", here}, folder);
        ASSERT_TRUE(WaitToSee(running, kInPlay)) << running.ErrSoFar();
        running.Signal(signal);
        const ProgramRun run = running.Wait();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const auto records = StoredRecords(here);
        EXPECT_EQ(records.size(), 8u);
        // the final save stamps every record with the time it left
        for (const auto& [key, json] : records) EXPECT_EQ(json.find("\"TIME_FLAG\":0"), std::string::npos) << key;
    }
    StartedProgram running({"--headless", "--log-host", "--seconds", "20", "--data-dir", data}, folder);
    ASSERT_TRUE(WaitToSee(running, kInPlay)) << running.ErrSoFar();
    running.Signal(SIGPIPE);
    const ProgramRun run = running.Wait();
    EXPECT_EQ(run.exitCode, 0) << "ended by the signal";
}

} // namespace
