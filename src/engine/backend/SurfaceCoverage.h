// SurfaceCoverage — what an image's pixels hold, read once when it is loaded: the box around every
// pixel that is not fully transparent, the tallest band of rows that is fully opaque, and whether
// every pixel is the same colour.
#pragma once

#include "engine/scene/Texture.h"

#include <SDL.h>

namespace engine {

// the default coverage (anything, nothing known opaque) for pixel layouts it does not read
TextureCoverage         coverageOf(const SDL_Surface* surface);

} // namespace engine
