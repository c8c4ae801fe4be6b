// AutoplayAction — one thing the bot's hands do: a tap, a drag, the Back key, or nothing yet; then
// how long it leaves the screen alone, as a player waits to see what a press did.
#pragma once

#include "engine/base/Geometry.h"

struct AutoplayAction {
    enum class Kind { Wait, Tap, Drag, Back };

    Kind                    kind = Kind::Wait;
    engine::Vec2            at{};               // the tap, or where a drag starts
    engine::Vec2            to{};               // where a drag ends
    double                  settle = 0;         // seconds to watch before the next look

    static AutoplayAction   Waiting(double seconds) { return {Kind::Wait, {}, {}, seconds}; }
    static AutoplayAction   TapAt(engine::Vec2 point, double seconds) { return {Kind::Tap, point, {}, seconds}; }
    static AutoplayAction   DragFrom(engine::Vec2 from, engine::Vec2 to, double seconds) {
        return {Kind::Drag, from, to, seconds};
    }
    static AutoplayAction   BackKey(double seconds) { return {Kind::Back, {}, {}, seconds}; }
};
