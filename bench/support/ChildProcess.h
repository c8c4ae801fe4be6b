// ChildProcess — a program run beside a benchmark, heard through one pipe: its standard output,
// or a descriptor it is told as an argument, so its start can be timed up to the first thing it says.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
public:
                        ChildProcess() = default;
                        ~ChildProcess();            // waits for it, if it was never waited for
                        ChildProcess(const ChildProcess&) = delete;
    ChildProcess&       operator=(const ChildProcess&) = delete;

    // starting: `argv[0]` is the program's path; an argument "{fd}" becomes the pipe's write end,
    // and with `stdoutToPipe` its standard output goes into the pipe as well; it has this
    // process's environment. False when it cannot be started.
    bool                start(std::vector<std::string> argv, bool stdoutToPipe);

    // hearing: what it says up to and including `end` (false: it closed the pipe first)
    bool                readUntil(char end, std::string& said);
    // its exit status once it ends (-1: it was killed or never started)
    int                 wait();

private:
    pid_t               pid_ = -1;
    int                 pipe_ = -1;
};

// a program by name on $PATH, as the shell would find it; empty when none
std::string             FindOnPath(const std::string& name);
// a program of the same build folder as this one
std::string             ProgramBeside(const std::string& name);
// a new folder in the temporary folder, named stem_XXXXXX; empty when it cannot be made
std::string             NewTempFolder(const std::string& stem);
