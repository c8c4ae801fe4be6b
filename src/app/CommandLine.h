// CommandLine — the program's options.
#pragma once

#include "app/HostKind.h"

#include <cstdint>
#include <optional>
#include <string>

struct CommandLine {
    bool                    headless = false;
    bool                    fixedSteps = false;  // in a window, every frame 1/60 s of game time as headless
    std::string             dataDir;            // the writable folder; empty: the default one
    std::string             language;           // empty: from the locale
    std::string             country;
    std::optional<uint32_t> seed;
    std::optional<double>   startTime;          // Unix seconds the engine clock starts at
    std::optional<double>   seconds;            // game time to run before leaving through the background handler
    std::string             screenshot;         // PNG of the last frame, written at exit
    bool                    autoplay = false;
    std::string             script;
    std::string             record;             // every input of the session, written as a script
    bool                    logHost = false;
    HostKind                host = HostKind::Desktop;
    bool                    verbose = false;    // the debug lines too
    bool                    help = false;
};

// parsing: on a bad option, error holds what to tell the user
struct CommandLineResult {
    CommandLine             options;
    std::string             error;
};
CommandLineResult           ParseCommandLine(int argc, const char* const* argv);
std::string                 CommandLineHelp(const std::string& program);
