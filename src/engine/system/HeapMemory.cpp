#include "engine/system/HeapMemory.h"

#include "engine/base/Beside.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

constexpr int kOwnMappingBytes = 256 * 1024;
constexpr int kTrimBytes = 128 * 1024;              // glibc's own default
constexpr int kHeapBlockBytes = 32 * 1024 * 1024;   // the largest block glibc takes from the heap
bool prefaulted = false;

} // namespace

void mapLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimBytes);
}

namespace {

struct Piece {
    void*               block;
    std::size_t         bytes;
};

// in pieces the calling thread's heap takes, one after the other
std::vector<Piece> takePieces(std::size_t bytes) {
    prefaulted = true;
    // a free top of the heap larger than what is touched stays where it is
    mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes + kHeapBlockBytes));
    std::vector<Piece> pieces;
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t piece = std::min<std::size_t>(left, kHeapBlockBytes / 2);
        void* block = std::malloc(piece);
        if (!block) break;
        pieces.push_back({block, piece});
        left -= piece;
    }
    return pieces;
}

// touched, and held until the result goes (from any thread: each goes back to its own heap)
HeapPieces touch(const std::vector<Piece>& pieces) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<void*> blocks;
    for (const Piece& piece : pieces) {
        // volatile: the writes are the point, not their values
        volatile char* touched = static_cast<volatile char*>(piece.block);
        for (std::size_t at = 0; at < piece.bytes; at += page) touched[at] = 0;
        blocks.push_back(piece.block);
    }
    return HeapPieces(std::move(blocks));
}

} // namespace

HeapPieces::~HeapPieces() {
    for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it) std::free(*it);
}

HeapPieces& HeapPieces::operator=(HeapPieces&& other) noexcept {
    if (this != &other) {
        HeapPieces gone(std::move(*this));
        blocks_ = std::move(other.blocks_);
    }
    return *this;
}

std::future<HeapPieces> prefaultHeapBeside(std::size_t bytes) {
    if (bytes == 0) return {};
    return runBeside([pieces = takePieces(bytes)] { return touch(pieces); });
}

void giveBackFreedHeap() { malloc_trim(0); }

bool endPrefault() {
    if (!prefaulted) return false;
    prefaulted = false;
    mapLargeBlocksApart();
    return true;
}

} // namespace engine
