// PngFile — what a test can check of a PNG file: that it is one and its size, without decoding it;
// decoded, how far two pictures differ.
#pragma once

#include <optional>
#include <string>

struct PngSize {
    int                     width = 0;
    int                     height = 0;
};

// the pixel size from the file's header; nothing when the file is not a PNG
std::optional<PngSize>      ReadPngSize(const std::string& path);

// how far two pictures of one size differ: the mean difference of their colour channels, 0 to 255;
// nothing when either cannot be read or their sizes differ
std::optional<double>       PngDifference(const std::string& path, const std::string& otherPath);
