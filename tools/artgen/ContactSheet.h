// ContactSheet — every generated image of the manifest in one grid, each over a checkerboard (so transparent
// pixels show) with its file name beneath, for a quick look at the whole art set.
#pragma once

#include "Manifest.h"

#include <string>
#include <vector>

namespace artgen {

struct SheetOptions {
    std::string imageDir;       // where the PNGs are
    std::string outFile;
    std::string only;           // empty: all; otherwise names containing this text
    int         columns = 16;
    int         cell    = 120;  // pixels of a thumbnail's box
};

// false with reasons (a missing image is listed but does not stop the sheet)
bool writeContactSheet(const Manifest& manifest, const SheetOptions& options, std::vector<std::string>& errors);

} // namespace artgen
