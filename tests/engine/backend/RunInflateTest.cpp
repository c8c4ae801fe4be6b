// The inflater gives back exactly what zlib packed, whatever zlib chose to send (stored, fixed and
// dynamic blocks, long and short matches, matches near the buffer's end), and what our own deflater
// packs; and it refuses every damaged or ill-sized stream without reading or writing out of bounds.
#include "PngChunks.h"

#include "engine/backend/RunDeflate.h"
#include "engine/backend/RunInflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

using png_test::Bytes;
using png_test::kPackings;
using png_test::Pack;
using png_test::Packing;

// ---- data of every shape a match copy meets ---------------------------------------------------

Bytes Noise(std::size_t n) {
    std::mt19937 chance(17);
    Bytes b(n);
    for (uint8_t& v : b) v = static_cast<uint8_t>(chance());
    return b;
}

// runs of one byte, some a few bytes long, some thousands
Bytes Runs(std::size_t n) {
    std::mt19937 chance(4);
    Bytes b;
    while (b.size() < n) b.insert(b.end(), std::min<std::size_t>(n - b.size(), 1 + chance() % 3000), static_cast<uint8_t>(chance()));
    return b;
}

// short repeating patterns of every period 2..20: the small-distance copies and their chunk sizes
Bytes Periods(std::size_t n) {
    std::mt19937 chance(9);
    Bytes b;
    while (b.size() < n) {
        const std::size_t period = 2 + chance() % 19, times = 1 + chance() % 40;
        Bytes unit(period);
        for (uint8_t& v : unit) v = static_cast<uint8_t>(chance());
        for (std::size_t i = 0; i < period * times && b.size() < n; ++i) b.push_back(unit[i % period]);
    }
    return b;
}

// rows that mostly repeat the row above at a long distance, with noise between: far matches
Bytes Rows(std::size_t n) {
    std::mt19937 chance(2);
    Bytes b(n);
    const std::size_t row = 3153;
    for (std::size_t i = 0; i < n; ++i)
        b[i] = i >= row && chance() % 50 ? b[i - row] : static_cast<uint8_t>(chance() % 7);
    return b;
}

struct Data {
    const char* name;
    Bytes (*make)(std::size_t);
    std::size_t size;
};
const Data kData[] = {
    {"Empty", Noise, 0},           {"OneByte", Noise, 1},       {"Noise", Noise, 70000},
    {"Runs", Runs, 300000},        {"Periods", Periods, 90000}, {"Rows", Rows, 200000},
    {"ShortRuns", Runs, 37},
};

// inflated into a buffer of exactly `size` bytes, on the heap so the address checks see its edges
bool Unpack(const Bytes& packed, std::size_t size, Bytes& out, std::string* why = nullptr) {
    out.assign(size, 0xcd);
    const char* reason = nullptr;
    const bool ok = engine::runInflate(packed.data(), packed.size(), out.data(), out.size(), &reason);
    if (why) *why = reason ? reason : "";
    return ok;
}

class InflateZlib : public ::testing::TestWithParam<std::tuple<Data, Packing>> {};

TEST_P(InflateZlib, GivesBackExactlyWhatZlibPacked) {
    const auto& [data, packing] = GetParam();
    const Bytes original = data.make(data.size);
    const Bytes packed = Pack(original, packing);
    Bytes out;
    std::string why;
    ASSERT_TRUE(Unpack(packed, original.size(), out, &why)) << why;
    EXPECT_TRUE(out == original);
}

INSTANTIATE_TEST_SUITE_P(Streams, InflateZlib, ::testing::Combine(::testing::ValuesIn(kData), ::testing::ValuesIn(kPackings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST(RunInflate, ReadsOurOwnDeflaterWholeAndInParts) {
    const Bytes original = Runs(250000);
    engine::RunDeflate whole(original.size());
    whole.add(original.data(), original.size());
    Bytes out;
    std::string why;
    ASSERT_TRUE(Unpack(whole.finish(), original.size(), out, &why)) << why;
    EXPECT_TRUE(out == original);

    // three parts, each its own block ending on a whole byte, the check sums combined
    std::vector<std::vector<uint8_t>> parts;
    uint32_t adler = 1;
    const std::size_t cuts[] = {0, 70000, 160001, original.size()};
    for (int i = 0; i < 3; ++i) {
        engine::RunDeflate part(cuts[i + 1] - cuts[i]);
        part.add(original.data() + cuts[i], cuts[i + 1] - cuts[i]);
        parts.push_back(part.finishPart(i == 2));
        adler = i == 0 ? part.adler()
                       : static_cast<uint32_t>(adler32_combine(adler, part.adler(), static_cast<z_off_t>(part.bytesAdded())));
    }
    ASSERT_TRUE(Unpack(engine::RunDeflate::joinParts(parts, adler), original.size(), out, &why)) << why;
    EXPECT_TRUE(out == original);
}

// ---- what it refuses ------------------------------------------------------------------------------

TEST(RunInflate, RefusesAStreamCutShortAtAnyByte) {
    for (const Packing& p : kPackings) {
        const Bytes original = Periods(3000);
        const Bytes packed = Pack(original, p);
        for (std::size_t keep = 0; keep < packed.size(); ++keep) {
            const Bytes cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(keep));
            Bytes out;
            EXPECT_FALSE(Unpack(cut, original.size(), out)) << p.name << " cut to " << keep;
        }
    }
}

TEST(RunInflate, RefusesOutputOfAnyOtherSize) {
    const Bytes original = Runs(5000);
    for (const Packing& p : kPackings) {
        const Bytes packed = Pack(original, p);
        Bytes out;
        std::string why;
        EXPECT_FALSE(Unpack(packed, original.size() - 1, out, &why)) << p.name;
        EXPECT_EQ(why, "more data than the image holds") << p.name;
        EXPECT_FALSE(Unpack(packed, original.size() + 1, out, &why)) << p.name;
        EXPECT_EQ(why, "less data than the image holds") << p.name;
    }
}

TEST(RunInflate, RefusesAWrongCheckSumOrHeader) {
    const Bytes original = Rows(20000);
    const Bytes packed = Pack(original, kPackings[2]);
    struct Damage {
        const char* what;
        std::size_t at;
        uint8_t mask;
        const char* why;
    };
    const Damage damages[] = {
        {"check sum's last byte", packed.size() - 1, 0x01, "the check sum is wrong"},
        {"check sum's first byte", packed.size() - 4, 0x80, "the check sum is wrong"},
        {"method", 0, 0x01, "not deflate data"},
        {"window over 32K", 0, 0x80, "not deflate data"},
        {"header check", 1, 0x01, "the stream's header check fails"},
    };
    for (const Damage& d : damages) {
        Bytes bad = packed;
        bad[d.at] ^= d.mask;
        Bytes out;
        std::string why;
        EXPECT_FALSE(Unpack(bad, original.size(), out, &why)) << d.what;
        EXPECT_EQ(why, d.why) << d.what;
    }
    // a preset dictionary: the header made valid again around the flag
    Bytes withDictionary = packed;
    withDictionary[1] = 0x20;
    withDictionary[1] = static_cast<uint8_t>(withDictionary[1] + 31 - (withDictionary[0] * 256 + withDictionary[1]) % 31);
    Bytes out;
    std::string why;
    EXPECT_FALSE(Unpack(withDictionary, original.size(), out, &why));
    EXPECT_EQ(why, "the stream asks for a preset dictionary");
}

// hand-made blocks, each with one fault: bits written lowest first, as deflate sends them
class Bits {
public:
    Bits& put(uint32_t value, unsigned count) {
        for (unsigned i = 0; i < count; ++i, ++used) {
            if (used % 8 == 0) bytes.push_back(0);
            bytes.back() |= static_cast<uint8_t>(((value >> i) & 1u) << (used % 8));
        }
        return *this;
    }
    // a Huffman code is sent from its first bit
    Bits& code(uint32_t value, unsigned count) {
        for (unsigned i = count; i-- > 0;) put((value >> i) & 1u, 1);
        return *this;
    }
    Bytes stream() const {
        Bytes s{0x78, 0x01};
        s.insert(s.end(), bytes.begin(), bytes.end());
        return s;
    }

private:
    Bytes bytes;
    unsigned used = 0;
};

TEST(RunInflate, RefusesMalformedBlocks) {
    struct Case {
        const char* what;
        Bits bits;
        const char* why;
    };
    const Case cases[] = {
        {"block type 3", Bits().put(1, 1).put(3, 2), "a block of an unknown type"},
        {"stored length and its complement disagree", Bits().put(1, 1).put(0, 2).put(0, 5).put(5, 16).put(5, 16),
         "a stored block's length is wrong"},
        // fixed codes: literal 'a' (0x30 + 0x61, 8 bits), then the length 3 code (7 bits 0000001) and
        // distance code 30, which no distance may use
        {"distance code 30", Bits().put(1, 1).put(1, 2).code(0x30 + 'a', 8).code(1, 7).code(30, 5),
         "a distance code is unknown"},
        {"a match before the first byte", Bits().put(1, 1).put(1, 2).code(1, 7).code(0, 5), "a match reaches back before the data"},
        // literal/length symbol 286 (fixed code 11000110), which no stream may use
        {"length code 286", Bits().put(1, 1).put(1, 2).code(0xc6, 8), "a literal or length code is unknown"},
        // dynamic: 30 + 1 literal/length lengths (more than 286 codes)
        {"too many literal codes", Bits().put(1, 1).put(2, 2).put(30, 5).put(0, 5).put(0, 4), "too many codes in a block"},
        // dynamic: every code-length code 1 bit long: oversubscribed
        {"an oversubscribed code-length code",
         Bits().put(1, 1).put(2, 2).put(0, 5).put(0, 5).put(15, 4).put(1, 3).put(1, 3).put(1, 3).put(1, 3).put(1, 3)
             .put(1, 3).put(1, 3).put(1, 3).put(1, 3).put(1, 3).put(1, 3).put(1, 3).put(1, 3).put(1, 3).put(1, 3)
             .put(1, 3).put(1, 3).put(1, 3).put(1, 3),
         "a block's code-length code is not a prefix code"},
        // dynamic: the code-length code is symbols 16 and 17 (one bit each); the first length sent
        // repeats the one before it
        {"a repeat with nothing before it", Bits().put(1, 1).put(2, 2).put(0, 5).put(0, 5).put(0, 4).put(1, 3).put(1, 3)
             .put(0, 3).put(0, 3).code(0, 1).put(0, 2),
         "a code length repeats none before it"},
        // dynamic: symbol 18 (11 + 127 zeros) twice runs past the 258 lengths
        {"zeros past the count", Bits().put(1, 1).put(2, 2).put(0, 5).put(0, 5).put(0, 4).put(0, 3).put(1, 3)
             .put(1, 3).put(0, 3).code(1, 1).put(127, 7).code(1, 1).put(127, 7),
         "code lengths run past their count"},
        // dynamic: 257 literal lengths of zero (symbol 18, then 17s): no end code
        {"no end code", Bits().put(1, 1).put(2, 2).put(0, 5).put(0, 5).put(0, 4).put(0, 3).put(1, 3).put(1, 3).put(0, 3)
             .code(1, 1).put(127, 7).code(1, 1).put(106, 7).code(0, 1).put(0, 3),
         "a block has no end code"},
    };
    for (const Case& c : cases) {
        Bytes out;
        std::string why;
        EXPECT_FALSE(Unpack(c.bits.stream(), 16, out, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
}

TEST(RunInflate, NeverAcceptsDamageThatChangesTheBytes) {
    // the address checks of the sanitizer build watch every read and write here
    const Bytes original = Periods(4000);
    std::mt19937 chance(23);
    for (const Packing& p : kPackings) {
        const Bytes packed = Pack(original, p);
        int refused = 0;
        for (int trial = 0; trial < 300; ++trial) {
            Bytes bad = packed;
            for (int flips = 1 + static_cast<int>(chance() % 3); flips > 0; --flips)
                bad[chance() % bad.size()] ^= static_cast<uint8_t>(1u << (chance() % 8));
            Bytes out;
            // a flip in the unused bits after the last block changes nothing, so it may pass
            if (Unpack(bad, original.size(), out)) EXPECT_TRUE(out == original) << p.name << " trial " << trial;
            else ++refused;
        }
        EXPECT_GT(refused, 250) << p.name;
    }
}

} // namespace
