// Generator — draws every image of a manifest into a folder as PNG at the content scale, on a few threads.
// A language form goes under the same name into a folder of its language code (hd/ko/Name.png). An image
// of the same name in the override folder (or its language folder) is copied instead of drawn; one whose
// size is not the manifest's is named, as the layouts are made for that size.
#pragma once

#include "Canvas.h"
#include "Manifest.h"

#include <optional>
#include <string>
#include <vector>

namespace artgen {

struct GenerateOptions {
    std::string outDir;
    std::string overrideDir;     // empty: no overrides
    std::string only;            // empty: all; otherwise images whose name contains this text
    int         threads = 2;
};

struct GenerateResult {
    int                      drawn = 0;
    int                      copied = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;    // what was made but may not look right (an override's size)
    bool                     ok() const { return errors.empty(); }
};

// one image drawn in memory (tests and the contact sheet use it); errors say why it is unusable
std::optional<Canvas> renderImage(const ImageEntry& entry, const Manifest& manifest, std::vector<std::string>& errors,
                                  double scale = kContentScale);

GenerateResult generateAll(const Manifest& manifest, const GenerateOptions& options);

} // namespace artgen
