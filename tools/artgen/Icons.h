// Icons — the small pictograms of the game (coin, gem, gear, trophy, lock ...), drawn in a square box so
// the same icon serves a standalone image, a button face and a bar.
#pragma once

#include "Colour.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace artgen {

// draws the named icon centred on (cx, cy) in a box of side size; false for an unknown name
bool drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double size);

// the names drawIcon knows
const std::vector<std::string>& iconNames();

} // namespace artgen
