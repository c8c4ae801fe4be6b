// SdlInput — turns SDL mouse, finger and key events into the engine's touches and keys.
//
// Touches are queued on the director's dispatcher in design coordinates, through the place the
// picture takes in the window (the director's frame size, see WindowFit): a touch that begins on
// a bar beside the picture reaches nothing. The mouse is touch 0.
#pragma once

#include "engine/events/KeyCode.h"

#include <SDL.h>

#include <set>

namespace engine {

class SdlInput {
public:
    // true when the event was input (and is now queued)
    bool                handle(const SDL_Event& event);

    // Escape, Backspace and the Android back key are the Back key
    static KeyCode      keyFor(SDL_Scancode scancode);

private:
    bool                mouseDown_ = false;
    std::set<int>       fingers_;                               // those that began on the picture
};

} // namespace engine
