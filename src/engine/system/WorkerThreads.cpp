#include "engine/system/WorkerThreads.h"

#include <signal.h>

#include <algorithm>
#include <cstring>

namespace engine {

WorkerThreads::WorkerThreads(unsigned count, const char* name, void (*atEnd)()) : atEnd_(atEnd) {
    // the name shows in a debugger and in top; the system takes 15 characters of it
    char shortName[16] = {};
    std::strncpy(shortName, name, sizeof shortName - 1);
    for (unsigned i = 0; i < std::max(1u, count); ++i) {
        pthread_t thread;
        if (pthread_create(&thread, nullptr, &WorkerThreads::run, this) != 0) continue;
#ifndef __EMSCRIPTEN__   // a page's threads have no system names
        pthread_setname_np(thread, shortName);
#endif
        threads_.push_back(thread);
    }
}

WorkerThreads::~WorkerThreads() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (pthread_t thread : threads_) pthread_join(thread, nullptr);
}

void WorkerThreads::push(std::packaged_task<void()> job) {
    if (threads_.empty()) {
        job();   // no thread to be had: done here and now
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void* WorkerThreads::run(void* workers) {
    // the process's signals (a quit from the terminal, a window resize) are for the main thread
    sigset_t mask;
    sigemptyset(&mask);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGALRM, SIGTERM, SIGCHLD, SIGWINCH, SIGVTALRM, SIGPROF})
        sigaddset(&mask, signal);
    pthread_sigmask(SIG_BLOCK, &mask, nullptr);
    auto* const self = static_cast<WorkerThreads*>(workers);
    self->work();
    if (self->atEnd_) self->atEnd_();
    return nullptr;
}

void WorkerThreads::work() {
    for (;;) {
        std::packaged_task<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace engine
