// The PNG reader: any bytes are walked and, when the walk finds a PNG it reads, decoded, without a
// fault; a file found readable either decodes or is refused as malformed, with a reason. Each input
// is read as it is and again with its chunks' CRCs made right, so that damage reaches past the CRC
// checks into the header, the palette and the image data.
#include "FuzzSupport.h"

#include "engine/backend/PngReader.h"

#include <zlib.h>

#include <vector>

namespace {

void Read(const uint8_t* data, size_t size) {
    engine::PngReader reader(data, size);
    if (reader.status() != engine::PngStatus::Ok) {
        if (reader.error().empty()) fuzz::Broken("a file not read gives no reason");
        return;
    }
    if (reader.width() <= 0 || reader.height() <= 0) fuzz::Broken("a readable file of no size");
    // the largest images are left out so each input stays quick; the stated size is all they add
    const std::size_t pixels = static_cast<std::size_t>(reader.width()) * static_cast<std::size_t>(reader.height());
    if (pixels > (std::size_t{1} << 22)) return;
    std::vector<uint8_t> rgba(pixels * 4);
    const engine::PngStatus decoded = reader.decode(rgba.data(), static_cast<std::size_t>(reader.width()) * 4);
    if (decoded == engine::PngStatus::Unsupported) fuzz::Broken("a readable file turned unsupported");
    if (decoded == engine::PngStatus::Malformed && reader.error().empty()) fuzz::Broken("a refusal gives no reason");
}

uint32_t Word(const uint8_t* at) { return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3]; }

// the bytes with each whole chunk's CRC made to hold
std::vector<uint8_t> WithRightCrcs(const uint8_t* data, size_t size) {
    std::vector<uint8_t> fixed(data, data + size);
    for (size_t at = 8; at + 12 <= size;) {
        const size_t length = Word(data + at);
        if (length > size - at - 12) break;
        const uint32_t crc = static_cast<uint32_t>(crc32(0, data + at + 4, static_cast<uInt>(4 + length)));
        for (int i = 0; i < 4; ++i) fixed[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return fixed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Read(data, size);
    const std::vector<uint8_t> fixed = WithRightCrcs(data, size);
    Read(fixed.data(), fixed.size());
    return 0;
}
