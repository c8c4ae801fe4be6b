// BareReplay — a recorded frame's SDL_RenderGeometry calls issued again with nothing around them:
// the floor any renderer of the same quads is held to.
#pragma once

#include "engine/backend/DrawStats.h"

#include <vector>

namespace engine {
class SdlGraphics;
}

// into the screen target, cleared black first, as a frame is
void                    ReplayBare(engine::SdlGraphics& graphics, const std::vector<engine::RecordedDraw>& calls);
