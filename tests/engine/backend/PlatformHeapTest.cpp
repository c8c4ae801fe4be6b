// Images given back leave holes in the heap (a list's small images, their pixels and the driver's
// copies): the platform's next step gives those pages back to the system, whether a scene went
// or a list closed.
#include "BackendFixture.h"

#include "engine/scene/UnusedImages.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;   // the sanitizers' allocator has rules of its own
#else
constexpr bool kOwnAllocator = false;
#endif

} // namespace

class PlatformHeapTest : public BackendFixture {};

TEST_F(PlatformHeapTest, TheStepAfterImagesAreGivenBackGivesTheHeapsHolesBack) {
    if (kOwnAllocator) GTEST_SKIP() << "not glibc's allocator";
    platform->rendererName();   // made beside the test, it would grow the memory read below
    platform->step();
    const double start = residentMegabytes();
    // small blocks, made in the heap; one made after them keeps the heap's top from shrinking
    constexpr std::size_t kBlock = 32 * 1024, kBlocks = 24 * kMegabyte / kBlock;
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
        for (std::size_t at = 0; at < kBlock; at += 4096) blocks.back()[at] = 1;
    }
    char* pin = static_cast<char*>(std::malloc(64));
    pin[0] = 1;
    for (char* block : blocks) std::free(block);
    ASSERT_GT(residentMegabytes(), start + 12) << "the blocks took fresh pages";

    engine::removeUnusedImages();   // as a list does when it closes
    platform->step();
    EXPECT_LT(residentMegabytes(), start + 2);
    std::free(pin);
}
