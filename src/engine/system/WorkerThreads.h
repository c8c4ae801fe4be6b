// WorkerThreads — jobs run on threads of their own, in the order they were posted, each one's
// result handed back through a future. Each thread calls `atEnd` (when given) as it ends, so a
// library that keeps something per thread (SDL its error text) can free it with the thread. Jobs
// not yet started are dropped when the workers go: their futures must be let go of first.
#pragma once

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class WorkerThreads {
public:
                        WorkerThreads(unsigned count, const char* name, void (*atEnd)() = nullptr);
                        ~WorkerThreads();
                        WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads&      operator=(const WorkerThreads&) = delete;

    // queued for the next free worker
    template <class Job>
    auto                post(Job job) -> std::future<decltype(job())> {
        std::packaged_task<decltype(job())()> task(std::move(job));
        auto result = task.get_future();
        push(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
        return result;
    }
    // false when no thread could be had (a page built without them): then `post` runs a job at once
    bool                threaded() const { return !threads_.empty(); }

private:
    void                push(std::packaged_task<void()> job);
    void                work();
    static void*        run(void* workers);   // the thread's entry

    std::mutex          mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    bool                stopping_ = false;
    void              (*atEnd_)();
    std::vector<pthread_t> threads_;
};

} // namespace engine
