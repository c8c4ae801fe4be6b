#include "engine/image/PngWriter.h"

#include "engine/base/Beside.h"
#include "engine/image/RunDeflate.h"
#include "engine/store/AtomicFile.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <future>
#include <string>
#include <vector>

namespace engine {

namespace {

// ---- rows ---------------------------------------------------------------------------------------

// a row filtered against its left neighbour: each byte less the byte of the pixel before it
void filterRow(const uint8_t* in, std::size_t stride, uint8_t* out) {
    std::size_t x = 0;
    for (; x < 4 && x < stride; ++x) out[x] = in[x];
#if defined(__SSE2__)
    for (; x + 16 <= stride; x += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x - 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_sub_epi8(here, left));
    }
#endif
    for (; x < stride; ++x) out[x] = static_cast<uint8_t>(in[x] - in[x - 4]);
}

void putWord(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// length, type, data, CRC of type and data
void putChunk(std::string& out, const char* type, const uint8_t* data, std::size_t size) {
    uint8_t head[8], tail[4];
    putWord(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size) crc = crc32(crc, data, static_cast<uInt>(size));
    putWord(tail, static_cast<uint32_t>(crc));
    out.append(reinterpret_cast<const char*>(head), 8);
    if (size) out.append(reinterpret_cast<const char*>(data), size);
    out.append(reinterpret_cast<const char*>(tail), 4);
}

// rows [first, end) filtered and deflated as one part of the stream
struct Part {
    std::vector<uint8_t> bytes;
    uint32_t            adler = 1;
    std::size_t         size = 0;
};

Part deflateRows(const uint8_t* rgba, std::size_t stride, int first, int end, bool last) {
    // row by row, so no copy of the rows is made: filter type 1, then the filtered bytes
    std::vector<uint8_t> row(stride + 1);
    row[0] = 1;
    RunDeflate deflate(row.size() * static_cast<std::size_t>(end - first));
    for (int y = first; y < end; ++y) {
        filterRow(rgba + stride * static_cast<std::size_t>(y), stride, row.data() + 1);
        deflate.add(row.data(), row.size());
    }
    return {deflate.finishPart(last), deflate.adler(), deflate.bytesAdded()};
}

// a screen is deflated in bands of rows at once, each on a thread of its own
constexpr int kRowsPerPart = 128;
constexpr int kMostParts = 8;

} // namespace

bool writeRgbaPng(const std::string& path, const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    const int parts = std::clamp(height / kRowsPerPart, 1, kMostParts);
    std::vector<std::future<Part>> later;
    for (int i = 1; i < parts; ++i)
        later.push_back(runBeside([=] {
            return deflateRows(rgba, stride, height * i / parts, height * (i + 1) / parts, i == parts - 1);
        }));
    std::vector<Part> done;
    done.push_back(deflateRows(rgba, stride, 0, height / parts, parts == 1));
    for (std::future<Part>& part : later) done.push_back(part.get());
    std::vector<std::vector<uint8_t>> blocks;
    uint32_t adler = done.front().adler;
    for (std::size_t i = 0; i < done.size(); ++i) {
        if (i > 0) adler = static_cast<uint32_t>(adler32_combine(adler, done[i].adler, static_cast<z_off_t>(done[i].size)));
        blocks.push_back(std::move(done[i].bytes));
    }
    const std::vector<uint8_t> packed = RunDeflate::joinParts(blocks, adler);

    uint8_t header[13];
    putWord(header, static_cast<uint32_t>(width));
    putWord(header + 4, static_cast<uint32_t>(height));
    const uint8_t format[] = {8, 6, 0, 0, 0};   // 8 bits, RGBA, deflate, filtered rows, not interlaced
    std::memcpy(header + 8, format, sizeof format);
    static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::string file(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    file.reserve(file.size() + 3 * 12 + sizeof header + packed.size());
    putChunk(file, "IHDR", header, sizeof header);
    putChunk(file, "IDAT", packed.data(), packed.size());
    putChunk(file, "IEND", nullptr, 0);
    // as the store is written: a reader, or a crash, never finds half a file
    return writeFileAtomically(path, file);
}

} // namespace engine
