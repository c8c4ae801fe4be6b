// PngChunks — PNG files put together chunk by chunk in tests, so each part of one can be made on
// purpose (or damaged on purpose): chunks with their CRCs, the header, the rows packed by zlib.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace png_test {

using Bytes = std::vector<uint8_t>;

struct Chunk {
    std::string type;
    Bytes data;
};

// PNG stores its numbers most significant byte first: 0x01020304 goes out as 1, 2, 3, 4.
inline void PutWord(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Writes the signature and then the chunks just as given, adding none, so the caller passes IEND
// too, or leaves it out on purpose.
inline Bytes Assemble(const std::vector<Chunk>& chunks) {
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const Chunk& c : chunks) {
        PutWord(file, static_cast<uint32_t>(c.data.size()));
        Bytes typed(c.type.begin(), c.type.end());
        // The CRC covers type and data but not the length, and the length counts the data alone;
        // hence this joined buffer.
        typed.insert(typed.end(), c.data.begin(), c.data.end());
        file.insert(file.end(), typed.begin(), typed.end());
        PutWord(file, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
    }
    return file;
}

// Makes the 13 bytes of IHDR, the two fixed zeros being compression and filter method. Values go
// in unchecked, so a test can build a header that is not valid.
inline Chunk Header(uint32_t w, uint32_t h, int depth, int type, int interlace = 0) {
    Bytes d;
    PutWord(d, w);
    PutWord(d, h);
    d.insert(d.end(), {static_cast<uint8_t>(depth), static_cast<uint8_t>(type), 0, 0, static_cast<uint8_t>(interlace)});
    return {"IHDR", d};
}

struct Packing {
    const char* name;
    int level, strategy;
};
inline const Packing kPackings[] = {
    {"Stored", 0, Z_DEFAULT_STRATEGY}, {"Fastest", 1, Z_DEFAULT_STRATEGY}, {"Best", 9, Z_DEFAULT_STRATEGY},
    {"Fixed", 6, Z_FIXED},             {"Rle", 6, Z_RLE},                  {"HuffmanOnly", 6, Z_HUFFMAN_ONLY},
};

inline Bytes Pack(const Bytes& data, const Packing& p) {
    if (p.strategy == Z_DEFAULT_STRATEGY) {   // as compress2 makes it
        // size goes in as the buffer's capacity and comes back as the bytes used.
        uLongf size = compressBound(static_cast<uLong>(data.size()));
        Bytes out(size);
        EXPECT_EQ(compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), p.level), Z_OK);
        out.resize(size);
        return out;
    }
    z_stream z{};
    // compress2 takes no strategy, so the other packings come here; 15 window bits keep the zlib
    // wrapper PNG needs.
    EXPECT_EQ(deflateInit2(&z, p.level, Z_DEFLATED, 15, 8, p.strategy), Z_OK);
    Bytes out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // One call is enough because deflateBound sized the output for the worst case.
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

} // namespace png_test
