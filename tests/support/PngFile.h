// PngFile — what a test can check of a PNG file without decoding it: that it is one, and its size.
#pragma once

#include <optional>
#include <string>

struct PngSize {
    int                     width = 0;
    int                     height = 0;
};

// the pixel size from the file's header; nothing when the file is not a PNG
std::optional<PngSize>      ReadPngSize(const std::string& path);
