// ResidentMemory — what this process holds in memory now, for the tests of how it gives memory back.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <fstream>

constexpr std::size_t kMegabyte = 1024 * 1024;

inline double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// the sanitizers' allocator has rules of its own
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
