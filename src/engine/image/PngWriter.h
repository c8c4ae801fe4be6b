// PngWriter — RGBA pixels written as a PNG quickly: each row filtered against its left neighbour,
// then deflated by RunDeflate. On screens of flat colour it is several times faster than zlib's
// quickest setting, for files a few percent larger.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// rows top first, 4 bytes a pixel, written as the store is (a temporary file renamed over the path);
// false when the file cannot be written whole
bool                    writeRgbaPng(const std::string& path, const uint8_t* rgba, int width, int height);

} // namespace engine
