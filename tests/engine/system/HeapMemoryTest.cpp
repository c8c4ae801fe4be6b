// Memory touched in the heap beforehand is where the next big blocks are made, so writing them
// faults no fresh pages; what was touched and not taken goes back to the system afterwards.
#include "engine/system/HeapMemory.h"

#include "support/ResidentMemory.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <thread>

namespace {

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// the page faults of making and filling a block of `bytes`, as a texture's storage is
long faultsOfABlock(std::size_t bytes) {
    const long before = pageFaults();
    volatile char* block = static_cast<volatile char*>(std::malloc(bytes));
    for (std::size_t at = 0; at < bytes; at += 4096) block[at] = 1;
    const long faults = pageFaults() - before;
    std::free(const_cast<char*>(block));
    return faults;
}

} // namespace

TEST(HeapMemory, BlocksMadeAfterThePrefaultFaultNoFreshPages) {
    if (kOwnAllocator) GTEST_SKIP() << "not glibc's allocator";
    engine::mapLargeBlocksApart();
    const long apart = faultsOfABlock(8 * kMegabyte);
    EXPECT_GT(apart, 1500) << "a block mapped on its own is fresh pages";

    // taken here, touched on a thread beside, given back to this heap before the blocks are made
    engine::prefaultHeapBeside(24 * kMegabyte).get();
    const long prefaulted = faultsOfABlock(8 * kMegabyte) + faultsOfABlock(4 * kMegabyte);
    if (engine::endPrefault()) engine::giveBackFreedHeap();
    EXPECT_LT(prefaulted, apart / 10);

    // and the rule is back
    EXPECT_GT(faultsOfABlock(8 * kMegabyte), 1500);
}

// given back here, or the rule restored here and the memory given back by another thread
struct GiveBack {
    const char*         name;
    void              (*end)();
};
const GiveBack kGiveBacks[] = {
    {"here", [] {
         if (engine::endPrefault()) engine::giveBackFreedHeap();
     }},
    {"by another thread", [] {
         if (engine::endPrefault()) std::thread(engine::giveBackFreedHeap).join();
     }},
};

TEST(HeapMemory, WhatWasTouchedAndNotTakenGoesBack) {
    if (kOwnAllocator) GTEST_SKIP() << "not glibc's allocator";
    for (const GiveBack& c : kGiveBacks) {
        SCOPED_TRACE(c.name);
        engine::mapLargeBlocksApart();
        const double before = residentMegabytes();
        engine::prefaultHeapBeside(48 * kMegabyte).get();
        EXPECT_GT(residentMegabytes(), before + 40);
        c.end();
        EXPECT_LT(residentMegabytes(), before + 4);
        EXPECT_FALSE(engine::endPrefault()) << "nothing more is owed";
    }
}
