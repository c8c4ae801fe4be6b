// Long play: the program plays by itself headless for a long stretch of game time. It ends
// cleanly (in the sanitizer build with no leak: LeakSanitizer fails the exit), and once it has met
// every scene's art its memory stays flat: at the end within a few MB of where ten minutes of play
// left it. The first minute is measured and printed too; it lies lower because the art of later
// stages and end scenes is not loaded yet.
//   QUORVEL_SOAK_SECONDS=36000 runs ten hours of game time (the default is half an hour).
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kFirstMinute = 60;
constexpr double kWarmedUp = 600;         // every stage and end scene met at least once
constexpr double kDefaultSoak = 1800;
constexpr long kAllowedGrowthKb = 8 * 1024;

std::string ProgramPath() { return (std::filesystem::path(QUORVEL_ASSET_DIR).parent_path() / "quorvel").string(); }

// resident memory of a running process in kB, 0 once it is gone
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

struct Soak {
    int         exitCode = -1;
    long        lastKb = 0;     // the last sample before it left: its memory at the end
    long        peakKb = 0;
    double      wallSeconds = 0;
    std::string err;
};

Soak Play(double gameSeconds, const TempFolder& folder, const std::string& name) {
    const std::string data = folder.path() + "/" + name, errFile = folder.path() + "/" + name + ".err";
    std::vector<std::string> argv = {ProgramPath(), "--headless", "--autoplay", "--seed", "11", "--time",
                                     "1700000000", "--seconds", std::to_string(gameSeconds), "--data-dir", data};
    std::vector<char*> raw;
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(raw[0], raw.data());
        _exit(127);
    }
    Soak soak;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (const long kb = ResidentKb(child); kb > 0) soak.lastKb = kb;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    soak.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    soak.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    soak.peakKb = usage.ru_maxrss;
    std::ifstream in(errFile);
    soak.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return soak;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;     // memory there is the sanitizer's to keep: only leaks are judged
#else
constexpr bool kSanitized = false;
#endif

TEST(Soak, LongPlayEndsCleanlyWithItsMemoryFlatOnceEveryScenesArtIsLoaded) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first";
    const char* asked = std::getenv("QUORVEL_SOAK_SECONDS");
    const double soakSeconds = asked ? std::strtod(asked, nullptr) : kDefaultSoak;
    TempFolder folder;
    const Soak minute = Play(kFirstMinute, folder, "minute");
    const Soak warm = Play(kWarmedUp, folder, "warm");
    const Soak soak = Play(soakSeconds, folder, "soak");

    EXPECT_EQ(minute.exitCode, 0) << minute.err.substr(0, 4000);
    EXPECT_EQ(warm.exitCode, 0) << warm.err.substr(0, 4000);
    EXPECT_EQ(soak.exitCode, 0) << soak.err.substr(0, 4000);
    EXPECT_EQ(soak.err.find("LeakSanitizer"), std::string::npos) << soak.err.substr(0, 4000);
    std::printf("soak: %.0f s of game time in %.1f s; memory after the first minute %ld kB (peak %ld kB), "
                "after ten minutes %ld kB (peak %ld kB), at the end %ld kB (peak %ld kB)%s\n",
                soakSeconds, soak.wallSeconds, minute.lastKb, minute.peakKb, warm.lastKb, warm.peakKb, soak.lastKb,
                soak.peakKb, kSanitized ? " [sanitizer build: memory not judged]" : "");
    // the peak is the steady measure: a last sample lands anywhere in a run or between two, tens of
    // MB apart; a leak would lift the peak of the longer run
    if (!kSanitized) {
        EXPECT_LT(soak.peakKb - warm.peakKb, kAllowedGrowthKb);
    }
}

} // namespace
