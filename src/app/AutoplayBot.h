// AutoplayBot — plays the game for the player, through the same input a person gives: taps at
// points of the screen, drags, the Back key.
//
// Each frame it looks at the running scene and does one thing: answers the popup in front
// (AutoplayPopups), plays the run — dodging and passing on the field, pressing the buttons a
// tutorial asks for (AutoplayField) — or, between runs, spends and starts the next one
// (AutoplaySpending). Its choices come from its own random numbers, seeded like the game's, so a
// fixed seed plays the same game every time.
#pragma once

#include "app/AutoplayAction.h"
#include "app/AutoplayField.h"
#include "app/AutoplayPopups.h"
#include "app/AutoplaySpending.h"
#include "app/GameControls.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <random>

class Game;

class AutoplayBot {
public:
    // its finger: a touch id past those of a window's mouse and fingers
    static constexpr int    kFinger = 1000001;

    explicit                AutoplayBot(uint32_t seed);
                            ~AutoplayBot();

    // moves the bot's time on by dt seconds of game time and does what it would do now
    void                    Advance(double dt, GameControls& controls);

private:
    void                    PlayRun(Game& game, double dt, GameControls& controls);
    void                    PressTutorialButton(Game& game, GameControls& controls);
    void                    Act(const AutoplayAction& action, GameControls& controls);
    void                    StepDrag(GameControls& controls);

    std::mt19937            chance;
    AutoplayField           field;
    AutoplayPopups          popups;
    AutoplaySpending        spending;
    double                  clock = 0;              // seconds of game time it has played
    double                  waitLeft = 0;           // before it looks again

    // the run it plays
    engine::RefPtr<Game>    run;                    // held: a new run cannot take its place in memory
    bool                    runCounted = false;
    double                  sinceTutorialPress = 0;
    bool                    pressTurnNext = false;

    // a drag under way: pressed, moving a step a frame, held still, released
    struct Drag {
        bool                active = false;
        engine::Vec2        from{}, to{};
        int                 frame = 0;
        double              settle = 0;
    };
    Drag                    drag;
};
