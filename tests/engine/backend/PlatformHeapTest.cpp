// Images given back leave holes in the heap (a list's small images, their pixels and the driver's
// copies): the platform's next step gives those pages back to the system, whether a scene went
// or a list closed.
#include "BackendFixture.h"
#include "support/ResidentMemory.h"

#include "engine/scene/UnusedImages.h"

#include <cstdlib>
#include <vector>

class PlatformHeapTest : public BackendFixture {};

TEST_F(PlatformHeapTest, TheStepAfterImagesAreGivenBackGivesTheHeapsHolesBack) {
    if (kOwnAllocator) GTEST_SKIP() << "not glibc's allocator";
    platform->rendererName();   // made beside the test, it would grow the memory read below
    platform->step();
    const double start = residentMegabytes();
    // small blocks, made in the heap until they hold 24 MB of fresh pages (what earlier tests of the
    // program freed is used first); the last one, at the heap's top, keeps the top from shrinking
    constexpr std::size_t kBlock = 32 * 1024, kMostBlocks = 1024 * kMegabyte / kBlock;
    std::vector<char*> blocks;
    while (blocks.size() < kMostBlocks && (blocks.size() % 64 != 0 || residentMegabytes() < start + 24)) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
        for (std::size_t at = 0; at < kBlock; at += 4096) blocks.back()[at] = 1;
    }
    char* const pin = blocks.back();
    blocks.pop_back();
    for (char* block : blocks) std::free(block);
    ASSERT_GT(residentMegabytes(), start + 12) << "the blocks took fresh pages";

    engine::removeUnusedImages();   // as a list does when it closes
    platform->step();
    EXPECT_LT(residentMegabytes(), start + 2);
    std::free(pin);
}
