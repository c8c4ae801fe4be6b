// ProgramRun — the built program run as a player or a script would: the arguments go to it as they
// are (no shell), its output is kept, and what it stored can be read back.
//
//     const ProgramRun run = RunProgram({"--headless", "--seconds", "3"}, folder);
//     StoredRecord(folder.path() + "/data", "H_D")   // the profile record, decoded
#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

struct ProgramRun {
    int                     exitCode = -1;      // -1 when it did not exit by itself
    std::string             out;
    std::string             err;
    double                  seconds = 0;        // wall time it took
};

// the program built beside the build's assets folder
std::string                 ProgramPath();

// one program started and left running; env adds NAME=VALUE entries to its environment; a launcher
// (such as {"xvfb-run", "-a"}) runs it, when given
class StartedProgram {
public:
    // any other command, looked up on the PATH as a shell would
    struct Command {
        std::vector<std::string> argv;
    };
                            StartedProgram(const std::vector<std::string>& args, const TempFolder& folder,
                                           const std::vector<std::string>& env = {},
                                           const std::vector<std::string>& launcher = {});
                            StartedProgram(Command command, const TempFolder& folder,
                                           const std::vector<std::string>& env = {});
                            ~StartedProgram();              // one never waited for is killed
                            StartedProgram(StartedProgram&& other) noexcept;
                            StartedProgram(const StartedProgram&) = delete;
    StartedProgram&         operator=(const StartedProgram&) = delete;

    void                    Signal(int signal) const;       // as the system sends it (SIGTERM, SIGINT)
    std::string             ErrSoFar() const;               // what it has written to standard error
    ProgramRun              Wait();

private:
    pid_t                   child = -1;
    std::string             outFile, errFile;
    std::chrono::steady_clock::time_point startedAt;
};

// running: one and wait for it; several at once and wait for all (in the order given)
ProgramRun                  RunProgram(const std::vector<std::string>& args, const TempFolder& folder,
                                       const std::vector<std::string>& env = {});
ProgramRun                  RunCommand(const std::vector<std::string>& argv, const TempFolder& folder,
                                       const std::vector<std::string>& env = {});
std::vector<ProgramRun>     RunPrograms(const std::vector<std::vector<std::string>>& argsOfEach,
                                        const TempFolder& folder);

// files: a whole file (empty when it cannot be read); every file under a folder, by relative path
std::string                 ReadAll(const std::string& path);
std::map<std::string, std::string> ReadFolder(const std::string& folder);

// the store the program left in a data folder: each record decoded to its JSON text, by slot;
// one record parsed (autoreleased; null when absent)
std::map<std::string, std::string> StoredRecords(const std::string& dataDir);
const engine::Dictionary*   StoredRecord(const std::string& dataDir, const std::string& slot);
