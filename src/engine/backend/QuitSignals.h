// QuitSignals — the system's other requests to end, taken as SDL takes SIGTERM and SIGINT: a closed
// terminal (SIGHUP) and SIGQUIT end the loop, so the program leaves through its final save. A reader
// gone from a pipe (SIGPIPE) ends nothing: the write that met it fails instead.
//
// Heard while an instance lives; the dispositions before it come back when it goes.
#pragma once

#include <signal.h>

#include <cstddef>

namespace engine {

class QuitSignals {
public:
                        QuitSignals();
                        ~QuitSignals();
                        QuitSignals(const QuitSignals&) = delete;
    QuitSignals&        operator=(const QuitSignals&) = delete;

    // whether one of them has come
    static bool         received();

private:
    static constexpr int kSignals[] = {SIGHUP, SIGQUIT, SIGPIPE};
    static constexpr std::size_t kCount = sizeof kSignals / sizeof kSignals[0];
    struct sigaction    previous_[kCount] = {};
};

} // namespace engine
