/*
 * Spawns a program with a pipe back to this process, and finds programs and temporary folders for
 * such runs. One object follows one child at a time: start fills pid_ and pipe_, readUntil
 * listens, and wait closes the pipe, collects the exit status and clears both, after which start
 * may be used again.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

ChildProcess::~ChildProcess() { wait(); }

bool ChildProcess::start(std::vector<std::string> argv, bool stdoutToPipe) {
    int ends[2];
    if (pid_ > 0 || pipe(ends) != 0) return false;
    // Replaced before the pointers below are taken, since assigning to a string may move its
    // characters.
    for (std::string& a : argv)
        if (a == "{fd}") a = std::to_string(ends[1]);
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps only the write end, so once this process closes the read end no reader is
    // left.
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    if (stdoutToPipe) posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the pipe would never report its end and readUntil would
    // block after the child had gone.
    close(ends[1]);
    if (!started) {
        close(ends[0]);
        return false;
    }
    pid_ = pid;
    pipe_ = ends[0];
    return true;
}

// Reads a byte at a time so that nothing after `end` is swallowed; the next call carries on from
// there. On false, `said` still holds what came before the pipe closed.
bool ChildProcess::readUntil(char end, std::string& said) {
    said.clear();
    char c = 0;
    while (pipe_ >= 0 && read(pipe_, &c, 1) == 1) {
        said += c;
        if (c == end) return true;
    }
    return false;
}

// The pipe is closed before waiting: a child blocked on a full pipe then gets a broken pipe
// instead of holding both sides up forever.
int ChildProcess::wait() {
    if (pipe_ >= 0) close(pipe_);
    pipe_ = -1;
    if (pid_ <= 0) return -1;
    int status = 0;
    const bool waited = waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry stands for the current folder: "/usr/bin::/bin" tries /usr/bin, then ".",
        // then /bin.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

std::string ProgramBeside(const std::string& name) {
    std::error_code ec;
    return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / name).string();
}

std::string NewTempFolder(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "_XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}
