// The worker threads run posted jobs in order off the caller's thread, under their name, and each
// calls its end hook as it ends, so what a library keeps per thread goes with the thread.
#include "engine/system/WorkerThreads.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<int> gEnded{0};
void CountEnd() { ++gEnded; }

std::string ThreadName() {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

} // namespace

TEST(WorkerThreadsTest, OneWorkerRunsJobsInPostedOrderOffTheCallersThreadUnderItsName) {
    engine::WorkerThreads workers(1, "a rather long worker name");
    std::vector<int> order;
    std::vector<std::future<std::thread::id>> ran;
    for (int i = 0; i < 20; ++i)
        ran.push_back(workers.post([&order, i] {
            order.push_back(i);
            return std::this_thread::get_id();
        }));
    for (auto& done : ran) EXPECT_NE(done.get(), std::this_thread::get_id());
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) expected[i] = i;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(workers.post(ThreadName).get(), "a rather long w");   // the 15 characters the system keeps
}

TEST(WorkerThreadsTest, EachThreadCallsTheEndHookOnceAsTheWorkersGo) {
    gEnded = 0;
    {
        engine::WorkerThreads workers(3, "ending", &CountEnd);
        EXPECT_EQ(workers.post([] { return 6 * 7; }).get(), 42);
        EXPECT_EQ(gEnded, 0);
    }
    EXPECT_EQ(gEnded, 3);
    {
        engine::WorkerThreads none(0, "at least one");   // asked for none, one is made; no hook, none called
        EXPECT_EQ(none.post([] { return 1; }).get(), 1);
    }
    EXPECT_EQ(gEnded, 3);
}
