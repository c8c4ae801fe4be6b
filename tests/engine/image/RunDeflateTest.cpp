// What our own deflater packs, whole or in parts that are joined, zlib inflates back byte for byte.
#include "engine/image/RunDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// runs of one byte, some a few bytes long, some thousands
Bytes Runs(std::size_t n) {
    std::mt19937 chance(4);
    Bytes b;
    while (b.size() < n) b.insert(b.end(), std::min<std::size_t>(n - b.size(), 1 + chance() % 3000), static_cast<uint8_t>(chance()));
    return b;
}

bool Unpack(const Bytes& packed, std::size_t size, Bytes& out) {
    out.assign(size + 1, 0xcd);
    uLongf length = static_cast<uLongf>(out.size());
    const bool ok = uncompress(out.data(), &length, packed.data(), static_cast<uLong>(packed.size())) == Z_OK;
    out.resize(length);
    return ok;
}

TEST(RunDeflate, ZlibReadsItWholeAndInParts) {
    const Bytes original = Runs(250000);
    engine::RunDeflate whole(original.size());
    whole.add(original.data(), original.size());
    Bytes out;
    ASSERT_TRUE(Unpack(whole.finish(), original.size(), out));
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
    ASSERT_TRUE(Unpack(engine::RunDeflate::joinParts(parts, adler), original.size(), out));
    EXPECT_TRUE(out == original);
}

} // namespace
