#include "engine/backend/RunInflate.h"

#include "engine/backend/Adler32.h"
#include "engine/backend/DeflateFormat.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

// ---- bits ---------------------------------------------------------------------------------------
// Deflate sends its bits lowest first. The reader keeps 56 to 63 of them at hand, loading eight
// bytes at a time where eight remain; past the end it counts the zero bytes it makes up, so that a
// stream which uses them is caught as cut short.

class BitReader {
public:
    BitReader(const uint8_t* in, std::size_t size) : at_(in), end_(in + size) {}

    // at least 56 bits at hand; false when bits past the end have already been used
    bool refill() {
        if (end_ - at_ >= 8) {
            uint64_t word;
            std::memcpy(&word, at_, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            word = __builtin_bswap64(word);
#endif
            // the bytes that fit whole are taken; the bits of the next one above them are the
            // same bits the next load brings, so they do no harm
            bits_ |= word << held_;
            at_ += (63 - held_) >> 3;
            held_ |= 56;
            return true;
        }
        if (madeUp_ * 8 > held_) return false;
        for (; held_ <= 56; held_ += 8) {
            if (at_ < end_) bits_ |= uint64_t{*at_++} << held_;
            else ++madeUp_;
        }
        return true;
    }

    uint64_t peek() const { return bits_; }
    void drop(unsigned n) {
        bits_ >>= n;
        held_ -= n;
    }
    // n (at most 32) bits as a number
    uint32_t take(unsigned n) {
        const uint32_t v = static_cast<uint32_t>(bits_ & ((uint64_t{1} << n) - 1));
        drop(n);
        return v;
    }

    // on to the next whole byte, and the bytes from there given back to be read as they are;
    // null when the stream has used bits past the end
    const uint8_t* byteAligned() {
        drop(held_ & 7);
        const unsigned wholeBytes = held_ / 8;
        if (madeUp_ > wholeBytes) return nullptr;
        at_ -= wholeBytes - madeUp_;
        bits_ = 0;
        held_ = 0;
        madeUp_ = 0;
        return at_;
    }
    // bits read again from `at`, after bytes taken as they are
    void resumeAt(const uint8_t* at) { at_ = at; }
    const uint8_t* end() const { return end_; }

private:
    const uint8_t*      at_;
    const uint8_t*      end_;
    uint64_t            bits_ = 0;
    unsigned            held_ = 0;          // bits at hand, the lowest first
    unsigned            madeUp_ = 0;        // zero bytes added past the end, the last ones held
};

// ---- Huffman codes ------------------------------------------------------------------------------

// what a code stands for
struct Entry {
    uint16_t            value;              // a literal byte, or the least length or distance of the code
    uint8_t             bits;               // the code's length
    uint8_t             kind;               // the flags below, and in the low bits how many extra bits follow
};
constexpr uint8_t kLiteral = 0x80, kEndOfBlock = 0x40, kLonger = 0x20, kInvalid = 0x10, kExtraBits = 0x0f;
constexpr Entry kNoCode{0, 0, kInvalid};

// A canonical code read through a table of its first `FirstBits` bits; the rare longer codes are
// walked one bit at a time from the counts of each length.
template <int FirstBits, int Symbols>
class HuffmanCode {
public:
    // the code of these lengths, each symbol standing for meaning[symbol]; false for lengths that are
    // no prefix code, or leave codes unused (but for a lone one-bit code, when `loneAllowed`)
    bool build(const uint8_t* lengths, int count, const Entry* meaning, bool loneAllowed) {
        meaning_ = meaning;
        uint16_t perLength[16] = {};
        for (int s = 0; s < count; ++s) ++perLength[lengths[s]];
        perLength[0] = 0;
        int left = 1, used = 0;
        for (int bits = 1; bits < 16; ++bits) {
            left = (left << 1) - perLength[bits];
            if (left < 0) return false;
            used += perLength[bits];
        }
        if (left > 0 && used > 0 && !(loneAllowed && used == 1 && perLength[1] == 1)) return false;

        std::copy(std::begin(perLength), std::end(perLength), perLength_);
        uint16_t offset[16] = {};
        for (int bits = 1; bits < 15; ++bits) offset[bits + 1] = static_cast<uint16_t>(offset[bits] + perLength[bits]);
        std::fill(std::begin(first_), std::end(first_), kNoCode);
        uint32_t next[16] = {};
        for (int bits = 1, code = 0; bits < 16; ++bits) {
            code = (code + perLength[bits - 1]) << 1;
            next[bits] = static_cast<uint32_t>(code);
        }
        for (int s = 0; s < count; ++s) {
            const unsigned bits = lengths[s];
            if (!bits) continue;
            sorted_[offset[bits]++] = static_cast<uint16_t>(s);
            uint32_t code = next[bits]++, reversed = 0;
            for (unsigned i = 0; i < bits; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1u);
            if (bits <= FirstBits) {
                Entry e = meaning[s];
                e.bits = static_cast<uint8_t>(bits);
                for (uint32_t i = reversed; i < kSize; i += 1u << bits) first_[i] = e;
            } else {
                first_[reversed & (kSize - 1)] = {0, 0, kLonger};
            }
        }
        return true;
    }

    // the code at the start of `bits` (at least 15 of them held); kInvalid when none begins there
    Entry decode(uint64_t bits) const {
        const Entry e = first_[bits & (kSize - 1)];
        return e.kind & kLonger ? decodeLonger(bits) : e;
    }

private:
    static constexpr uint32_t kSize = 1u << FirstBits;

    Entry decodeLonger(uint64_t bits) const {
        int code = 0, first = 0, index = 0;
        for (int length = 1; length < 16; ++length, bits >>= 1) {
            code |= static_cast<int>(bits & 1);
            const int count = perLength_[length];
            if (code - first < count) {
                Entry e = meaning_[sorted_[index + code - first]];
                e.bits = static_cast<uint8_t>(length);
                return e;
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return kNoCode;
    }

    Entry               first_[kSize];
    uint16_t            perLength_[16] = {};
    uint16_t            sorted_[Symbols] = {};   // by length, then by symbol
    const Entry*        meaning_ = nullptr;
};

constexpr int kLiteralSymbols = 288, kDistanceSymbols = 32, kLengthSymbols = 19;
using LiteralCode = HuffmanCode<11, kLiteralSymbols>;
using DistanceCode = HuffmanCode<10, kDistanceSymbols>;
using LengthCode = HuffmanCode<7, kLengthSymbols>;

struct Meanings {
    Entry literal[kLiteralSymbols];
    Entry distance[kDistanceSymbols];
    Entry length[kLengthSymbols];
};

const Meanings& meanings() {
    static const Meanings m = [] {
        Meanings out{};
        for (int s = 0; s < kLiteralSymbols; ++s) {
            if (s < 256) out.literal[s] = {static_cast<uint16_t>(s), 0, kLiteral};
            else if (s == 256) out.literal[s] = {0, 0, kEndOfBlock};
            else if (s < 286)
                out.literal[s] = {static_cast<uint16_t>(deflate::kLengthBase[s - 257]), 0,
                                  static_cast<uint8_t>(deflate::kLengthExtra[s - 257])};
            else out.literal[s] = kNoCode;
        }
        for (int s = 0; s < kDistanceSymbols; ++s)
            out.distance[s] = s < 30 ? Entry{static_cast<uint16_t>(deflate::kDistanceBase[s]), 0,
                                             static_cast<uint8_t>(deflate::kDistanceExtra[s])}
                                     : kNoCode;
        for (int s = 0; s < kLengthSymbols; ++s) out.length[s] = {static_cast<uint16_t>(s), 0, 0};
        return out;
    }();
    return m;
}

// the codes of a block
struct BlockCodes {
    LiteralCode         literal;
    DistanceCode        distance;
};

// the codes every fixed-code block uses
const BlockCodes& fixedCodes() {
    static const BlockCodes codes = [] {
        BlockCodes c;
        uint8_t lengths[kLiteralSymbols];
        std::fill(lengths, lengths + 144, 8);
        std::fill(lengths + 144, lengths + 256, 9);
        std::fill(lengths + 256, lengths + 280, 7);
        std::fill(lengths + 280, lengths + kLiteralSymbols, 8);
        c.literal.build(lengths, kLiteralSymbols, meanings().literal, false);
        std::fill(lengths, lengths + kDistanceSymbols, 5);
        c.distance.build(lengths, kDistanceSymbols, meanings().distance, false);
        return c;
    }();
    return codes;
}

// ---- matches ------------------------------------------------------------------------------------

// `length` bytes from `distance` back; chunks may write up to 15 bytes past the match, so only
// where that much room is left before `end`
void copyMatch(uint8_t* to, std::size_t distance, std::size_t length, const uint8_t* end) {
    const uint8_t* from = to - distance;
    if (static_cast<std::size_t>(end - to) < length + 16) {
        for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
        return;
    }
    if (distance == 1) {
        std::memset(to, *from, length);
        return;
    }
    uint8_t* const stop = to + length;
    if (distance < 8) {
        // the bytes repeat every `distance`, so also every multiple of it: once the first few are
        // in place, a period of at least 8 lets the rest go in chunks that do not overlap
        std::size_t period = distance;
        while (period < 8) period += distance;
        const std::size_t head = std::min(length, period - distance);
        for (std::size_t i = 0; i < head; ++i) to[i] = from[i];
        if (head == length) return;
        to += head;
        from = to - period;
    }
    if (distance >= 16) {
        for (; to < stop; to += 16, from += 16) std::memcpy(to, from, 16);
    } else {
        for (; to < stop; to += 8, from += 8) std::memcpy(to, from, 8);
    }
}

// ---- the stream ---------------------------------------------------------------------------------

class Inflater {
public:
    Inflater(const uint8_t* in, std::size_t inSize, uint8_t* out, std::size_t outSize)
        : bits_(in, inSize), start_(out), at_(out), end_(out + outSize) {}

    bool run() {
        for (bool last = false; !last;) {
            if (!bits_.refill()) return fail("the data is cut short");
            last = bits_.take(1) != 0;
            switch (bits_.take(2)) {
            case 0:
                if (!storedBlock()) return false;
                break;
            case 1:
                if (!codedBlock(fixedCodes())) return false;
                break;
            case 2:
                if (!readCodes() || !codedBlock(dynamic_)) return false;
                break;
            default: return fail("a block of an unknown type");
            }
        }
        if (at_ != end_) return fail("less data than the image holds");
        const uint8_t* sum = bits_.byteAligned();
        if (!sum || bits_.end() - sum < 4) return fail("the data is cut short");
        const uint32_t stated = uint32_t{sum[0]} << 24 | uint32_t{sum[1]} << 16 | uint32_t{sum[2]} << 8 | sum[3];
        if (stated != adlerOf(1, start_, static_cast<std::size_t>(end_ - start_))) return fail("the check sum is wrong");
        return true;
    }

    const char* error() const { return error_; }

private:
    bool fail(const char* why) {
        error_ = why;
        return false;
    }

    bool storedBlock() {
        const uint8_t* from = bits_.byteAligned();
        if (!from || bits_.end() - from < 4) return fail("the data is cut short");
        const std::size_t length = from[0] | std::size_t{from[1]} << 8;
        const std::size_t check = from[2] | std::size_t{from[3]} << 8;
        if ((length ^ 0xffff) != check) return fail("a stored block's length is wrong");
        from += 4;
        if (static_cast<std::size_t>(bits_.end() - from) < length) return fail("the data is cut short");
        if (static_cast<std::size_t>(end_ - at_) < length) return fail("more data than the image holds");
        if (length) std::memcpy(at_, from, length);
        at_ += length;
        bits_.resumeAt(from + length);
        return true;
    }

    // a dynamic block's codes, sent as code lengths coded themselves
    bool readCodes() {
        if (!bits_.refill()) return fail("the data is cut short");
        const unsigned literals = bits_.take(5) + 257, distances = bits_.take(5) + 1, sent = bits_.take(4) + 4;
        if (literals > 286 || distances > 30) return fail("too many codes in a block");
        uint8_t lengths[kLiteralSymbols + kDistanceSymbols] = {};
        for (unsigned i = 0; i < sent; ++i) {
            if (i % 16 == 0 && !bits_.refill()) return fail("the data is cut short");
            lengths[deflate::kHeaderOrder[i]] = static_cast<uint8_t>(bits_.take(3));
        }
        LengthCode lengthCode;
        if (!lengthCode.build(lengths, kLengthSymbols, meanings().length, false))
            return fail("a block's code-length code is not a prefix code");

        std::fill(std::begin(lengths), std::end(lengths), uint8_t{0});
        const unsigned total = literals + distances;
        for (unsigned n = 0; n < total;) {
            if (!bits_.refill()) return fail("the data is cut short");
            const Entry e = lengthCode.decode(bits_.peek());
            if (e.kind & kInvalid) return fail("a code length's code is unknown");
            bits_.drop(e.bits);
            if (e.value < 16) {
                lengths[n++] = static_cast<uint8_t>(e.value);
                continue;
            }
            uint8_t repeated = 0;
            unsigned times;
            if (e.value == 16) {
                if (n == 0) return fail("a code length repeats none before it");
                repeated = lengths[n - 1];
                times = 3 + bits_.take(2);
            } else {
                times = e.value == 17 ? 3 + bits_.take(3) : 11 + bits_.take(7);
            }
            if (n + times > total) return fail("code lengths run past their count");
            std::fill(lengths + n, lengths + n + times, repeated);
            n += times;
        }
        if (lengths[256] == 0) return fail("a block has no end code");
        if (!dynamic_.literal.build(lengths, static_cast<int>(literals), meanings().literal, true))
            return fail("a block's literal code is not a prefix code");
        if (!dynamic_.distance.build(lengths + literals, static_cast<int>(distances), meanings().distance, true))
            return fail("a block's distance code is not a prefix code");
        return true;
    }

    // literals and matches up to the block's end code; one refill serves a whole match (at most
    // 15 + 5 bits of length and 15 + 13 of distance)
    bool codedBlock(const BlockCodes& codes) {
        uint8_t* at = at_;
        for (;;) {
            if (!bits_.refill()) return fail("the data is cut short");
            const Entry e = codes.literal.decode(bits_.peek());
            if (e.kind & kLiteral) {
                if (at == end_) return fail("more data than the image holds");
                *at++ = static_cast<uint8_t>(e.value);
                bits_.drop(e.bits);
                continue;
            }
            if (e.kind & kInvalid) return fail("a literal or length code is unknown");
            bits_.drop(e.bits);
            if (e.kind & kEndOfBlock) break;
            const std::size_t length = e.value + bits_.take(e.kind & kExtraBits);
            const Entry d = codes.distance.decode(bits_.peek());
            if (d.kind & kInvalid) return fail("a distance code is unknown");
            bits_.drop(d.bits);
            const std::size_t distance = d.value + bits_.take(d.kind & kExtraBits);
            if (distance > static_cast<std::size_t>(at - start_)) return fail("a match reaches back before the data");
            if (length > static_cast<std::size_t>(end_ - at)) return fail("more data than the image holds");
            copyMatch(at, distance, length, end_);
            at += length;
        }
        at_ = at;
        return true;
    }

    BitReader           bits_;
    uint8_t* const      start_;
    uint8_t*            at_;
    uint8_t* const      end_;
    BlockCodes          dynamic_;
    const char*         error_ = nullptr;
};

// the two bytes before the deflate data: deflate, a window of at most 32K, no preset dictionary
const char* headerFault(const uint8_t* in, std::size_t size) {
    if (size < 2) return "the data is cut short";
    const unsigned method = in[0], flags = in[1];
    if ((method & 0x0f) != 8 || (method >> 4) > 7) return "not deflate data";
    if ((method << 8 | flags) % 31 != 0) return "the stream's header check fails";
    if (flags & 0x20) return "the stream asks for a preset dictionary";
    return nullptr;
}

} // namespace

bool runInflate(const uint8_t* in, std::size_t inSize, uint8_t* out, std::size_t outSize, const char** why) {
    const char* fault = headerFault(in, inSize);
    if (!fault) {
        Inflater inflater(in + 2, inSize - 2, out, outSize);
        if (inflater.run()) return true;
        fault = inflater.error();
    }
    if (why) *why = fault;
    return false;
}

} // namespace engine
