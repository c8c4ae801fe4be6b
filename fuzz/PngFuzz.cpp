// The PNG reader: any bytes are walked and, when the walk finds a PNG it reads, decoded both ways
// (into rows, and in place where it can), without a fault; a file found readable either decodes or
// is refused as malformed, with a reason. Each input
// is read as it is and again with its chunks' CRCs made right, so that damage reaches past the CRC
// checks into the header, the palette and the image data.
#include "FuzzSupport.h"

#include "engine/image/PngReader.h"

#include <libdeflate.h>

#include <algorithm>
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
    if (decoded != engine::PngStatus::Ok && decoded != engine::PngStatus::Malformed) fuzz::Broken("a readable file turned unreadable");
    if (decoded == engine::PngStatus::Malformed && reader.error().empty()) fuzz::Broken("a refusal gives no reason");
    // in place, in a buffer of exactly the size it asks for, so the address checks see its edges
    engine::PngReader again(data, size);
    if (const std::size_t room = again.inPlaceSize()) {
        std::vector<uint8_t> buffer(room);
        const engine::PngStatus inPlace = again.decodeInPlace(buffer.data(), room);
        if (inPlace != decoded) fuzz::Broken("decoding in place and into rows disagree");
        if (inPlace == engine::PngStatus::Ok && !std::equal(rgba.begin(), rgba.end(), buffer.begin()))
            fuzz::Broken("decoding in place gives other pixels");
    }
}

uint32_t Word(const uint8_t* at) { return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3]; }

// the bytes with each whole chunk's CRC made to hold
std::vector<uint8_t> WithRightCrcs(const uint8_t* data, size_t size) {
    std::vector<uint8_t> fixed(data, data + size);
    for (size_t at = 8; at + 12 <= size;) {
        const size_t length = Word(data + at);
        if (length > size - at - 12) break;
        const uint32_t crc = libdeflate_crc32(0, data + at + 4, 4 + length);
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
