/*
 * Reruns the current benchmark program as a child with the thread variable set to 1, and tells the
 * two runs apart by that same variable. The parent must ask OnOneThread before the rerun, because
 * the variable is set in its own environment and stays set afterwards.
 */
#include "OneThread.h"

#include "ChildProcess.h"

#include <cstdlib>
#include <filesystem>

namespace {
constexpr const char* kThreads = "LP_NUM_THREADS";
constexpr std::string_view kOutFlag = "--benchmark_out=";
} // namespace

bool OnOneThread() {
    const char* threads = std::getenv(kThreads);
    return threads && std::string(threads) == "1";
}

std::string ThreadsName(const std::string& name) { return name + (OnOneThread() ? "/one_thread" : "/all_threads"); }

int RunAgainOnOneThread(const std::vector<std::string>& argv) {
    std::vector<std::string> again = argv;
    for (std::string& arg : again) {
        if (!arg.starts_with(kOutFlag)) continue;
        std::filesystem::path out(arg.substr(kOutFlag.size()));
        const std::string extension = out.extension().string();
        // "out.json" becomes "out.one_thread.json", and a name without an extension just gains
        // ".one_thread".
        out.replace_extension(".one_thread" + extension);
        arg = std::string(kOutFlag) + out.string();
    }
    // Must come before start, which hands the child this process's environment.
    setenv(kThreads, "1", 1);
    ChildProcess child;
    if (!child.start(again, false)) return 1;
    const int status = child.wait();
    return status < 0 ? 1 : status;
}
