// QuitSignals — the system's other requests to end, taken as SDL takes SIGTERM and SIGINT: a closed
// terminal (SIGHUP) and SIGQUIT end the loop, so the program leaves through its final save. A reader
// gone from a pipe (SIGPIPE) and a file grown past the size limit (SIGXFSZ) end nothing: the write
// that met them fails instead, as a write to a full disk does, and the player is told.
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
    static constexpr int kSignals[] = {SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ};
    static constexpr std::size_t kCount = sizeof kSignals / sizeof kSignals[0];
    struct sigaction    previous_[kCount] = {};
};

} // namespace engine
