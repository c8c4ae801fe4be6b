/*
 * Runs programs as child processes and reads back what they print and store. A StartedProgram
 * forks in its constructor with output sent to files of its own, and Wait collects the exit code,
 * the time and both outputs. The child belongs to that object until Wait is called or it is moved
 * from; otherwise the destructor kills it. The Run functions wrap this for runs that need no
 * handling in between, and the readers below turn folders and the game's store into maps a test
 * can compare.
 */
#include "support/ProgramRun.h"

#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "host/Base64.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace {
int nextRun = 0;   // each run's output files get their own names
}

namespace {
// The launcher's words come first, so the program's path and arguments become arguments of the
// launcher; with no launcher the program itself is run.
std::vector<std::string> ProgramCommand(const std::vector<std::string>& args, const std::vector<std::string>& launcher) {
    std::vector<std::string> argv = launcher;
    argv.push_back(ProgramPath());
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}
} // namespace

StartedProgram::StartedProgram(const std::vector<std::string>& args, const TempFolder& folder,
                               const std::vector<std::string>& env, const std::vector<std::string>& launcher)
    : StartedProgram(Command{ProgramCommand(args, launcher)}, folder, env) {}

StartedProgram::StartedProgram(Command command, const TempFolder& folder, const std::vector<std::string>& env) {
    const std::string stem = folder.path() + "/program-" + std::to_string(++nextRun);
    outFile = stem + ".out";
    errFile = stem + ".err";
    std::vector<std::string>& argv = command.argv;
    std::vector<char*> raw;
    // These pointers lead into the strings of command, which is held by value and so outlives the
    // fork; execvp needs the null at the end.
    for (std::string& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    std::vector<std::string> entries = env;   // putenv keeps the pointers

    startedAt = std::chrono::steady_clock::now();
    child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        for (std::string& entry : entries) putenv(entry.data());
        // it goes with the test, should the test die before it could stop it (an X server left
        // behind would serve nobody)
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // the program hears interrupts and terminations as from a terminal, whatever runs the test
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        execvp(raw[0], raw.data());
        // Reached when execvp fails. _exit skips the exit handlers and stdio buffers copied from
        // the test, which exit would run and flush a second time; 127 is what shells return for a
        // command not found.
        _exit(127);
    }
}

StartedProgram::~StartedProgram() {
    if (child <= 0) return;
    // SIGKILL cannot be ignored, so the wait after it ends; that wait also keeps a zombie from
    // staying behind.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// The source is left with -1, so its destructor does not kill the child that now belongs here.
// RunPrograms relies on this when its vector grows.
StartedProgram::StartedProgram(StartedProgram&& other) noexcept
    : child(std::exchange(other.child, -1)), outFile(std::move(other.outFile)), errFile(std::move(other.errFile)),
      startedAt(other.startedAt) {}

void StartedProgram::Signal(int signal) const {
    // After Wait the child is -1, and kill with -1 would signal every process the user may reach.
    if (child > 0) kill(child, signal);
}

std::string StartedProgram::ErrSoFar() const { return ReadAll(errFile); }

ProgramRun StartedProgram::Wait() {
    ProgramRun run;
    int status = 0;
    // A child ended by a signal has no exit code, so exitCode keeps its default.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    child = -1;
    // Runs from the fork to the end of this wait, so a late call to Wait counts the delay too.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
}

// The program sits beside the asset folder: "/x/assets" leads to "/x". The macro must not end in a
// slash, or parent_path would give the asset folder itself.
std::string ProgramPath() { return (std::filesystem::path(QUORVEL_ASSET_DIR).parent_path() / "quorvel").string(); }

ProgramRun RunProgram(const std::vector<std::string>& args, const TempFolder& folder,
                      const std::vector<std::string>& env) {
    return StartedProgram(args, folder, env).Wait();
}

ProgramRun RunCommand(const std::vector<std::string>& argv, const TempFolder& folder,
                      const std::vector<std::string>& env) {
    return StartedProgram(StartedProgram::Command{argv}, folder, env).Wait();
}

std::vector<ProgramRun> RunPrograms(const std::vector<std::vector<std::string>>& argsOfEach,
                                    const TempFolder& folder) {
    std::vector<StartedProgram> started;
    // All are started before the first is waited for, so they run side by side; results keep the
    // order of the arguments.
    for (const auto& args : argsOfEach) started.emplace_back(args, folder);
    std::vector<ProgramRun> runs;
    for (StartedProgram& one : started) runs.push_back(one.Wait());
    return runs;
}

std::string ReadAll(const std::string& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> ReadFolder(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // The error code replaces exceptions here: a missing folder gives an empty map, and an error
    // on the way ends the walk with what was read so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file())
            files[std::filesystem::relative(it->path(), folder).string()] = ReadAll(it->path().string());
    return files;
}

std::map<std::string, std::string> StoredRecords(const std::string& dataDir) {
    std::map<std::string, std::string> records;
    const engine::Dictionary* store = engine::Json::parseObject(ReadAll(dataDir + "/UserDefault.json"));
    if (!store) return records;
    for (const auto& [key, value] : *store) {
        const auto* text = dynamic_cast<const engine::String*>(value);
        // Records are stored as Base64 text of a JSON object. Values that are not strings, do not
        // decode or do not start with '{' are passed over.
        const std::optional<std::string> json = text ? Base64Decode(text->getString()) : std::nullopt;
        if (json && !json->empty() && json->front() == '{') records[key] = *json;
    }
    return records;
}

const engine::Dictionary* StoredRecord(const std::string& dataDir, const std::string& slot) {
    const auto records = StoredRecords(dataDir);
    const auto it = records.find(slot);
    return it == records.end() ? nullptr : engine::Json::parseObject(it->second);
}
