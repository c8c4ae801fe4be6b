// BareReplay — a recorded frame's SDL_RenderGeometry calls issued again with nothing around them:
// the floor any renderer of the same quads is held to.
#pragma once

#include "engine/backend/DrawStats.h"

#include <vector>

namespace engine {
class SdlGraphics;
}

// keeps a copy of every call drawing makes while it is observed, for a replay
struct CallRecorder : engine::DrawObserver {
    explicit            CallRecorder(std::vector<engine::RecordedDraw>& kept) : calls(kept) {}
    void                drawn(const engine::DrawCall& call) override { calls.push_back(engine::RecordedDraw::of(call)); }

    std::vector<engine::RecordedDraw>& calls;
};

// into the screen target, cleared black first, as a frame is
void                    ReplayBare(engine::SdlGraphics& graphics, const std::vector<engine::RecordedDraw>& calls);
// into the window, cleared black, inside the picture's place as the game draws a window no larger
// than the screen, then presented
void                    ReplayBareInWindow(engine::SdlGraphics& graphics, const std::vector<engine::RecordedDraw>& calls);
