// HeapMemory — how the process takes memory for images.
//
// Images come and go by the megabyte: such blocks are mapped on their own, so freeing one gives it
// back to the system at once instead of leaving a hole in the heap that only grows. A fresh page
// costs a fault when it is first written, about 3 ms for a whole-screen texture; so while the
// renderer is still being made at launch, the memory the first frame's textures will take can be
// touched in the heap beforehand (beside it, when the main thread is the one making it), and the
// driver then makes them there.
#pragma once

#include <cstddef>
#include <future>
#include <vector>

namespace engine {

// blocks taken from the heap, given back to it when this goes
class HeapPieces {
public:
                        HeapPieces() = default;
    explicit            HeapPieces(std::vector<void*> blocks) : blocks_(std::move(blocks)) {}
                        ~HeapPieces();
                        HeapPieces(HeapPieces&& other) noexcept : blocks_(std::move(other.blocks_)) {}
    HeapPieces&         operator=(HeapPieces&& other) noexcept;
                        HeapPieces(const HeapPieces&) = delete;
    HeapPieces&         operator=(const HeapPieces&) = delete;

private:
    std::vector<void*>  blocks_;
};

// the rule for the whole run: big blocks mapped on their own
void                    mapLargeBlocksApart();

// until endPrefault, big blocks come from the heap: `bytes` taken from the caller's heap now and
// touched on a thread beside it, the future holding them once touched (none for 0); they stay
// taken until it is let go of, so that a heap the caller goes on using keeps them for the blocks
// they are touched for
std::future<HeapPieces> prefaultHeapBeside(std::size_t bytes);
// the rule again; true when what was touched and not taken is owed back to the system
// (giveBackFreedHeap, from any thread)
bool                    endPrefault();
// what freed blocks leave in the heap goes back to the system (called after images are given back)
void                    giveBackFreedHeap();

} // namespace engine
