// WindowFit — the design picture in a window of any shape, and the window's first size.
//
// The picture keeps its shape: one scale for both axes, the largest that fits, centred, with bars
// on the sides it leaves. A point of the window reaches the design through the same place, and a
// point on a bar reaches nothing. Sizes are in any one unit (window points or pixels).
#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace engine {

struct Placement {
    float               x = 0, y = 0;                          // the picture's top-left corner in the window
    float               width = 0, height = 0;
};

// placing: the picture of `picture`'s shape in a window of `window`'s size
Placement               placePicture(Size window, Size picture);

// mapping: a point of the window (top-down) in design units (bottom-up); none on a bar. `clamped`
// brings a point outside the picture to its edge, for a touch that began inside it
std::optional<Vec2>     windowToDesign(Vec2 point, Size window, Size design);
Vec2                    windowToDesignClamped(Vec2 point, Size window, Size design);

// opening: the largest window of the design's shape, in whole pixels, that leaves the share of
// the usable area (inside the desktop's panels) that a window's frame takes
Size                    openingWindowSize(Size usable, Size design);

} // namespace engine
