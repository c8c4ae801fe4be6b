/*
 * Installs its signal dispositions on construction and restores the previous ones on destruction;
 * the flag is never cleared, so received() stays true afterwards.
 */
#include "engine/system/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {

volatile std::sig_atomic_t quitReceived = 0;

// only a flag: the loop looks at it each frame
void noteQuit(int) { quitReceived = 1; }

} // namespace

QuitSignals::QuitSignals() {
    for (std::size_t i = 0; i < kCount; ++i) {
        struct sigaction action {};
        action.sa_handler = kSignals[i] == SIGPIPE || kSignals[i] == SIGXFSZ ? SIG_IGN : noteQuit;
        sigemptyset(&action.sa_mask);
        // System calls that can be restarted resume after the handler instead of failing with
        // EINTR.
        action.sa_flags = SA_RESTART;
        sigaction(kSignals[i], &action, &previous_[i]);
    }
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < kCount; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

bool QuitSignals::received() { return quitReceived != 0; }

} // namespace engine
