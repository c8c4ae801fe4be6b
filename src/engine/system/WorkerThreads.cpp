#include "engine/system/WorkerThreads.h"

#include <algorithm>

namespace engine {

WorkerThreads::WorkerThreads(unsigned count, const char* name) {
    for (unsigned i = 0; i < std::max(1u, count); ++i)
        if (SDL_Thread* thread = SDL_CreateThread(&WorkerThreads::run, name, this)) threads_.push_back(thread);
}

WorkerThreads::~WorkerThreads() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (SDL_Thread* thread : threads_) SDL_WaitThread(thread, nullptr);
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

int WorkerThreads::run(void* workers) {
    static_cast<WorkerThreads*>(workers)->work();
    return 0;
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
