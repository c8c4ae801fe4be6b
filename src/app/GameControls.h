// GameControls — what a player (or a script, or the bot) can do to the running game.
//
// The program drives the real window and loop through it; tests record what was asked.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

class GameControls {
public:
    virtual                 ~GameControls() = default;

    // input on the field, in design units: a tap is a press and a release at once; a finger (0 is
    // the mouse) can also be pressed, moved and released over several frames, as in a drag
    virtual void            Tap(const engine::Vec2& point) = 0;
    virtual void            Press(const engine::Vec2& point, int finger) = 0;
    virtual void            Move(const engine::Vec2& point, int finger) = 0;
    virtual void            Release(const engine::Vec2& point, int finger) = 0;
    virtual void            Back() = 0;

    // the app as the system sees it
    virtual void            Screenshot(const std::string& file) = 0;
    virtual void            Background() = 0;
    virtual void            Foreground() = 0;
    virtual void            Quit() = 0;
};
