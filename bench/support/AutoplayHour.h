// AutoplayHour — the shared game played by the autoplay bot a step at a time, as the program's own
// loop plays it (the bot's turn, then the platform's step), and the memory read at the marks of an
// hour of it.
#pragma once

#include "app/AutoplayBot.h"
#include "app/ProgramControls.h"

#include <vector>

class Scorecard;
namespace engine {
class SdlPlatform;
}

// what one step was
struct AutoplayStep {
    bool                inGame = false;     // the game scene ran it
    bool                playing = false;    // a run was under way, from its kick-off to its hit
    bool                leftGame = false;   // it went from the game scene back to the main scene
};

class AutoplayLoop {
public:
    static constexpr double kHour = 3600;
    static constexpr double kStep = 1.0 / 60;

    explicit            AutoplayLoop(engine::SdlPlatform& platform);

    // one step of the bot and the game; false once the program stops
    bool                step(AutoplayStep& out);
    double              gameTime() const;
    bool                hourPlayed() const { return gameTime() + 1e-9 >= kHour; }

private:
    engine::SdlPlatform& platform_;
    ProgramControls     controls_;
    AutoplayBot         bot_{7};   // seeded like the game
    double              lastStep_;
};

// The resident and anonymous memory over an hour: after a minute, five, ten and the hour; back in
// the main scene (the same state each time, a second after the return, once what the run left is
// given back), whose median from the tenth minute on is the steady figure; and the anonymous
// memory read every second for its highest. Judged against the bare program's floor
// (MemoryFloor, measured beside the hour) and the growth from the tenth minute, when every kind of
// frame has been drawn, to the hour.
struct MemoryFloor;

class MemoryMarks {
public:
    void                after(double gameTime, const AutoplayStep& step);   // reads the marks due
    // at the hour's end: the figures against their targets, the marks beside them
    void                report(Scorecard& card, const MemoryFloor& floor) const;

private:
    double              afterMinute_ = 0;
    double              afterFive_ = 0;
    double              afterTen_ = 0;
    double              anonymousPeak_ = 0;
    double              nextAnonymousRead_ = 0;
    std::vector<double> mainResident_;       // each return from the tenth minute on
    std::vector<double> mainAnonymous_;
    double              returnedAt_ = -1;   // the last return to the main scene not yet read
};
