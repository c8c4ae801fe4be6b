#include "engine/image/RunDeflate.h"

#include "engine/image/DeflateFormat.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {

namespace {

// ---- deflate, quickly ---------------------------------------------------------------------------
// The only matches sought are of a byte repeated (distance 1), found eight bytes at a time: a
// filtered screen is mostly long runs of zeros. One pass cuts the rows into literals and runs and
// counts them, then one block is sent with Huffman codes made for those counts.

struct Code {
    uint32_t bits = 0;      // first bit lowest, as deflate sends them
    uint32_t count = 0;
};

class BitWriter {
public:
    // room for `bytes` whole bytes; a word is stored at a time, so a few more are kept spare
    explicit BitWriter(std::size_t bytes) : out(bytes + 8), at(out.data()) {}
    void put(uint32_t bits, uint32_t count) {
        buffer |= static_cast<uint64_t>(bits) << filled;
        filled += count;
        if (filled >= 32) {
            const uint32_t word = static_cast<uint32_t>(buffer);
            std::memcpy(at, &word, 4);   // little-endian: the lowest bits first
            at += 4;
            buffer >>= 32;
            filled -= 32;
        }
    }
    void put(Code code) { put(code.bits, code.count); }
    // up to the next whole byte, with zeros
    void align() {
        while (filled > 0) {
            *at++ = static_cast<uint8_t>(buffer);
            buffer >>= 8;
            filled = filled > 8 ? filled - 8 : 0;
        }
        buffer = 0;
    }
    // the bytes written, all of them whole
    std::vector<uint8_t> finish() {
        align();
        out.resize(static_cast<std::size_t>(at - out.data()));
        return std::move(out);
    }

private:
    std::vector<uint8_t> out;
    uint8_t* at;
    uint64_t buffer = 0;
    uint32_t filled = 0;
};

// how many bytes from `from` repeat `value`, at most `limit`
std::size_t runOf(const uint8_t* from, std::size_t limit, uint8_t value) {
    const uint64_t pattern = 0x0101010101010101ull * value;
    std::size_t n = 0;
    while (n + 8 <= limit) {
        uint64_t word;
        std::memcpy(&word, from + n, 8);
        if (const uint64_t diff = word ^ pattern) return n + static_cast<std::size_t>(__builtin_ctzll(diff) / 8);
        n += 8;
    }
    while (n < limit && from[n] == value) ++n;
    return n;
}

constexpr int kLiterals = RunDeflate::kSymbols;
constexpr int kEnd = 256;
using deflate::kLengthBase;
using deflate::kLengthExtra;

// a run's length code (0..28) for each length 3..258
const std::array<uint8_t, 259>& lengthCodes() {
    static const std::array<uint8_t, 259> codes = [] {
        std::array<uint8_t, 259> c{};
        for (int length = 3, code = 0; length <= 258; ++length) {
            while (code < 28 && kLengthBase[code + 1] <= length) ++code;
            c[static_cast<std::size_t>(length)] = static_cast<uint8_t>(code);
        }
        return c;
    }();
    return codes;
}

// Huffman code lengths of at most `limit` bits for the counts; a complete code whenever two or
// more symbols occur
void codeLengths(const uint32_t* counts, int n, int limit, uint8_t* lengths) {
    struct Item {
        uint64_t weight;
        int node;
    };
    std::vector<Item> leaves;
    for (int s = 0; s < n; ++s) {
        lengths[s] = 0;
        if (counts[s]) leaves.push_back({counts[s], s});
    }
    if (leaves.empty()) return;
    if (leaves.size() == 1) {   // one symbol: a second one of one bit, so the code is whole
        lengths[leaves[0].node] = 1;
        lengths[leaves[0].node == 0 ? 1 : 0] = 1;
        return;
    }
    std::sort(leaves.begin(), leaves.end(), [](const Item& a, const Item& b) { return a.weight < b.weight; });
    // two queues: the sorted leaves, and the joined nodes, which come out in weight order
    std::vector<int> parent(static_cast<std::size_t>(n) + leaves.size(), -1);
    std::vector<Item> joined;
    std::size_t nextLeaf = 0, nextJoined = 0;
    const auto lightest = [&]() {
        if (nextJoined >= joined.size() ||
            (nextLeaf < leaves.size() && leaves[nextLeaf].weight <= joined[nextJoined].weight))
            return leaves[nextLeaf++];
        return joined[nextJoined++];
    };
    for (std::size_t made = 0; made + 1 < leaves.size(); ++made) {
        const Item a = lightest(), b = lightest();
        const int node = n + static_cast<int>(made);
        parent[static_cast<std::size_t>(a.node)] = node;
        parent[static_cast<std::size_t>(b.node)] = node;
        joined.push_back({a.weight + b.weight, node});
    }
    // depths from the root down: a joined node is made after its children
    std::vector<int> depth(parent.size(), 0);
    for (std::size_t node = parent.size() - 1; node-- > 0;)
        if (parent[node] >= 0) depth[node] = depth[static_cast<std::size_t>(parent[node])] + 1;
    // too deep: cut to the limit, then lengthen the longest codes that still fit until the lengths
    // can be a prefix code, and shorten the longest again while that leaves room
    const uint64_t full = uint64_t{1} << limit;
    uint64_t used = 0;
    for (const Item& leaf : leaves) {
        lengths[leaf.node] = static_cast<uint8_t>(std::min(depth[static_cast<std::size_t>(leaf.node)], limit));
        used += full >> lengths[leaf.node];
    }
    // the leaves run from the rarest up: the rarest codes give way first
    while (used > full)
        for (const Item& leaf : leaves)
            if (lengths[leaf.node] < limit && used > full) {
                used -= full >> (lengths[leaf.node] + 1);
                ++lengths[leaf.node];
            }
    while (used < full)
        for (const Item& leaf : leaves) {
            const uint64_t gain = full >> lengths[leaf.node];
            if (lengths[leaf.node] > 1 && used + gain <= full) {
                used += gain;
                --lengths[leaf.node];
                break;
            }
        }
}

// the canonical codes of the lengths, bits reversed for sending
void canonicalCodes(const uint8_t* lengths, int n, Code* codes) {
    uint32_t perLength[16] = {}, next[16] = {};
    for (int s = 0; s < n; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;
    for (int bits = 1, code = 0; bits < 16; ++bits) {
        code = (code + static_cast<int>(perLength[bits - 1])) << 1;
        next[bits] = static_cast<uint32_t>(code);
    }
    for (int s = 0; s < n; ++s) {
        const uint32_t count = lengths[s];
        uint32_t code = count ? next[count]++ : 0, reversed = 0;
        for (uint32_t i = 0; i < count; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1u);
        codes[s] = {reversed, count};
    }
}

// the code lengths of the block's two codes, as deflate sends them: zeros and repeats run-length
// coded (16: the last length 3-6 times, 17: 3-10 zeros, 18: 11-138 zeros)
struct LengthSymbol {
    uint8_t symbol, extra;
};
std::vector<LengthSymbol> runLengths(const uint8_t* lengths, int n) {
    std::vector<LengthSymbol> out;
    for (int i = 0; i < n;) {
        const uint8_t v = lengths[i];
        int run = 1;
        while (i + run < n && lengths[i + run] == v) ++run;
        i += run;
        if (v == 0) {
            for (; run >= 11; run -= std::min(run, 138)) out.push_back({18, static_cast<uint8_t>(std::min(run, 138) - 11)});
            if (run >= 3) {
                out.push_back({17, static_cast<uint8_t>(run - 3)});
                run = 0;
            }
        } else {
            out.push_back({v, 0});
            for (--run; run >= 3; run -= std::min(run, 6)) out.push_back({16, static_cast<uint8_t>(std::min(run, 6) - 3)});
        }
        for (; run > 0; --run) out.push_back({v, 0});
    }
    return out;
}

// the block's codes: the literal/length code made for the counts, and the code of its lengths
struct BlockCodes {
    uint8_t lengths[kLiterals + 2];         // literal/length codes, then the two distance codes
    Code literal[kLiterals];
    Code runs[259];                         // by length: its length code, extra bits, distance 1
    std::vector<LengthSymbol> header;       // the lengths, run-length coded
    uint8_t headerLengths[19];
    Code headerCodes[19];
    int headerSent = 19;                    // header code lengths sent, in deflate's order
};

using deflate::kHeaderOrder;
constexpr uint32_t kRepeatBits[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};

void makeCodes(const uint32_t* counts, BlockCodes& codes) {
    codeLengths(counts, kLiterals, 15, codes.lengths);
    codes.lengths[kLiterals] = codes.lengths[kLiterals + 1] = 1;   // two distance codes; 1 is the first
    canonicalCodes(codes.lengths, kLiterals, codes.literal);
    const std::array<uint8_t, 259>& lengthCode = lengthCodes();
    for (int length = 3; length <= 258; ++length) {
        const int code = lengthCode[static_cast<std::size_t>(length)];
        const Code c = codes.literal[257 + code];
        codes.runs[length] = {c.bits | (static_cast<uint32_t>(length - kLengthBase[code]) << c.count),
                              c.count + static_cast<uint32_t>(kLengthExtra[code]) + 1};
    }
    codes.header = runLengths(codes.lengths, kLiterals + 2);
    uint32_t headerCounts[19] = {};
    for (const LengthSymbol& l : codes.header) ++headerCounts[l.symbol];
    codeLengths(headerCounts, 19, 7, codes.headerLengths);
    canonicalCodes(codes.headerLengths, 19, codes.headerCodes);
    while (codes.headerSent > 4 && codes.headerLengths[kHeaderOrder[codes.headerSent - 1]] == 0) --codes.headerSent;
}

// bits of the block: its header and every token
std::size_t blockBits(const uint32_t* counts, const BlockCodes& codes) {
    std::size_t bits = 3 + 5 + 5 + 4 + 3 * static_cast<std::size_t>(codes.headerSent);
    for (const LengthSymbol& l : codes.header) bits += codes.headerCodes[l.symbol].count + kRepeatBits[l.symbol];
    for (int s = 0; s < kLiterals; ++s) bits += std::size_t{counts[s]} * codes.lengths[s];
    for (int code = 0; code < 29; ++code)   // extra bits, and distance 1's one bit
        bits += std::size_t{counts[257 + code]} * (static_cast<std::size_t>(kLengthExtra[code]) + 1);
    return bits;
}

} // namespace

RunDeflate::RunDeflate(std::size_t expectedBytes) { tokens_.reserve(expectedBytes / 8); }

void RunDeflate::add(const uint8_t* in, std::size_t size) {
    adler_ = libdeflate_adler32(adler_, in, size);
    added_ += size;
    const std::array<uint8_t, 259>& lengthCode = lengthCodes();
    for (std::size_t i = 0; i < size;) {
        // most bytes of a busy stretch differ from the one before: no run to look for
        const bool repeats = i > 0 && in[i] == in[i - 1];
        const std::size_t run = repeats ? runOf(in + i, std::min<std::size_t>(258, size - i), in[i - 1]) : 0;
        if (run >= 3) {
            tokens_.push_back(static_cast<uint16_t>(256 + run));
            ++counts_[257 + lengthCode[run]];
            i += run;
        } else {
            tokens_.push_back(in[i]);
            ++counts_[in[i]];
            ++i;
        }
    }
}

std::vector<uint8_t> RunDeflate::finishPart(bool last) {
    counts_[kEnd] = 1;
    BlockCodes codes;
    makeCodes(counts_, codes);

    // the block, then (unless it ends the stream) an empty stored block, which ends on a whole byte
    BitWriter out((blockBits(counts_, codes) + 7) / 8 + 5);
    out.put((last ? 1 : 0) | (2 << 1), 3);   // a block with its own codes
    out.put(kLiterals - 257, 5);
    out.put(2 - 1, 5);
    out.put(static_cast<uint32_t>(codes.headerSent - 4), 4);
    for (int i = 0; i < codes.headerSent; ++i) out.put(codes.headerLengths[kHeaderOrder[i]], 3);
    for (const LengthSymbol& l : codes.header) {
        out.put(codes.headerCodes[l.symbol]);
        if (kRepeatBits[l.symbol]) out.put(l.extra, kRepeatBits[l.symbol]);
    }
    for (const uint16_t token : tokens_) out.put(token < 256 ? codes.literal[token] : codes.runs[token - 256]);
    out.put(codes.literal[kEnd]);
    if (!last) {
        out.put(0, 3);
        out.align();
        out.put(0x0000, 16);
        out.put(0xffff, 16);
    }
    return out.finish();
}

std::vector<uint8_t> RunDeflate::joinParts(const std::vector<std::vector<uint8_t>>& parts, uint32_t adler) {
    std::size_t size = 2 + 4;
    for (const std::vector<uint8_t>& part : parts) size += part.size();
    std::vector<uint8_t> stream;
    stream.reserve(size);
    stream.push_back(0x78);   // deflate, 32K window, no preset dictionary
    stream.push_back(0x01);
    for (const std::vector<uint8_t>& part : parts) stream.insert(stream.end(), part.begin(), part.end());
    for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<uint8_t>(adler >> shift));
    return stream;
}

std::vector<uint8_t> RunDeflate::finish() { return joinParts({finishPart(true)}, adler_); }

} // namespace engine
