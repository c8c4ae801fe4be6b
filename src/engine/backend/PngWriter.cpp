/*
 * Builds a whole PNG in memory, then writes it to disk in one go. The rows are filtered into one
 * buffer, deflated in a single call and wrapped in chunks behind the signature. The output file is
 * opened only after that, so a failure while packing leaves a file already at the path untouched.
 */
#include "engine/backend/PngWriter.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace engine {

namespace {

// Most significant byte first, as PNG stores its numbers: 258 goes out as 0, 0, 1, 2.
void putWord(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// length, type, data, CRC of type and data
void putChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, std::size_t size) {
    putWord(out, static_cast<uint32_t>(size));
    // Taken after the length is written, since the CRC leaves the length out.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    putWord(out, static_cast<uint32_t>(crc));
}

} // namespace

bool writeRgbaPng(const std::string& path, const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // each row: filter type 1 (each byte less the byte of the pixel to its left)
    std::vector<uint8_t> rows((stride + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = rgba + stride * static_cast<std::size_t>(y);
        uint8_t* out = rows.data() + (stride + 1) * static_cast<std::size_t>(y);
        out[0] = 1;
        for (std::size_t x = 0; x < 4 && x < stride; ++x) out[1 + x] = in[x];
        // The difference wraps modulo 256 and the reader's sum wraps back: 5 after 250 is stored
        // as 11, and 250 + 11 gives 5.
        for (std::size_t x = 4; x < stride; ++x) out[1 + x] = static_cast<uint8_t>(in[x] - in[x - 4]);
    }
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
    // Room for the worst case, so one Z_FINISH call can reach the stream's end.
    std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>(rows.size())));
    z.next_in = rows.data();
    z.avail_in = static_cast<uInt>(rows.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    const bool deflated = deflate(&z, Z_FINISH) == Z_STREAM_END;
    packed.resize(z.total_out);
    deflateEnd(&z);
    if (!deflated) return false;

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putWord(header, static_cast<uint32_t>(width));
    putWord(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, filtered rows, not interlaced
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", packed.data(), packed.size());
    putChunk(file, "IEND", nullptr, 0);

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // fclose comes first so the file is closed even after a short write; its flush can fail too.
    return std::fclose(out) == 0 && written;
}

} // namespace engine
