// SdlInput — turns SDL mouse, finger and key events into the engine's touches and keys.
//
// Touches are queued on the director's dispatcher in design coordinates, through the stretch of
// the design size onto the window (the director's frame size). The mouse is touch 0.
#pragma once

#include "engine/events/KeyCode.h"

#include <SDL.h>

namespace engine {

class SdlInput {
public:
    // true when the event was input (and is now queued)
    bool                handle(const SDL_Event& event);

    // Escape, Backspace and the Android back key are the Back key
    static KeyCode      keyFor(SDL_Scancode scancode);

private:
    bool                mouseDown_ = false;
};

} // namespace engine
