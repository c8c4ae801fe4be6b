// PngWriter — RGBA pixels written as a PNG quickly: each row filtered against its left neighbour,
// deflated with run-length matching only. Several times faster than a general PNG encoder on
// screens of flat colour, for files a little larger.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// rows top first, 4 bytes a pixel; false when the file cannot be written whole
bool                    writeRgbaPng(const std::string& path, const uint8_t* rgba, int width, int height);

} // namespace engine
