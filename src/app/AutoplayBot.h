// AutoplayBot — taps for the player, so a run can be watched or checked without hands.
//
// On a steady beat it presses Start while the main scene shows, presses the pass button in a
// tutorial run (which takes no field taps), and otherwise kicks the ball with a tap on the centre
// of the field's right half.
#pragma once

#include "app/GameControls.h"

class AutoplayBot {
public:
    // the beat and where it taps
    static constexpr double kTapInterval = 0.6;
    static constexpr engine::Vec2 kTapPoint{296, 350};
    static constexpr engine::Vec2 kStartPoint{197, 240};   // the main scene's Start button
    static constexpr engine::Vec2 kPassButtonPoint{285, 92};

    // moves the bot's time on by dt seconds of game time, tapping once per whole beat
    void                    Advance(double dt, GameControls& controls);

private:
    static engine::Vec2     Target();

    double                  sinceTap = 0;
};
