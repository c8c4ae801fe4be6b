// RunDeflate — a zlib stream made quickly for bytes that are mostly runs of one value, as a
// filtered screen is: the only matches sought are of a byte repeated (distance 1), found eight
// bytes at a time, and one block is sent with Huffman codes made for what was counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RunDeflate {
public:
    // about how many bytes will come, to reserve for
    explicit            RunDeflate(std::size_t expectedBytes);

    // more bytes of the stream; a run does not reach back before them
    void                add(const uint8_t* in, std::size_t size);
    // the zlib stream of everything added: header, one block, the Adler-32 of the bytes
    std::vector<uint8_t> finish();

    // a stream made in parts, each its own coder (on threads of their own): a part's block ends on
    // a whole byte, so the parts follow each other as they are; `last` ends the stream
    std::vector<uint8_t> finishPart(bool last);
    uint32_t            adler() const { return adler_; }
    std::size_t         bytesAdded() const { return added_; }
    // the zlib stream of parts in their order, with the Adler-32 of all their bytes
    static std::vector<uint8_t> joinParts(const std::vector<std::vector<uint8_t>>& parts, uint32_t adler);

    // deflate's literal/length symbols: the bytes, the end, 29 length codes
    static constexpr int kSymbols = 286;

private:
    std::vector<uint16_t> tokens_;          // a literal byte, or 256 + a run's length
    uint32_t            counts_[kSymbols] = {};   // by literal/length symbol
    uint32_t            adler_ = 1;
    std::size_t         added_ = 0;
};

} // namespace engine
