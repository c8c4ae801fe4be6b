// InputScript — timed input for automated checks, demos and replays, one command a line.
//
//     7.5 tap 300 250          a touch pressed and released at once, at design coordinates
//     8.1 press 120 300        a finger (0, the mouse, unless a number follows) goes down,
//     8.2 move 120 340         moves,
//     8.5 release 120 360      and comes up
//     9 back                   the Back key
//     12 screenshot FILE       the frame now, as a PNG
//     20 background            the app leaves the screen, and comes back
//     25 foreground
//     30 quit
//
// Times are seconds since launch on the program's clock, read to the millisecond; # starts a comment.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind { Tap, Press, Move, Release, Back, Screenshot, Background, Foreground, Quit };

    double                  time = 0;           // seconds since launch on the program's clock
    Kind                    kind = Kind::Tap;
    engine::Vec2            point{};            // tap, press, move, release: in design units
    int                     finger = 0;         // press, move, release
    std::string             file{};             // screenshot
};

// reading: commands sorted by time (those at the same time keep their order); a bad line sets
// error ("line N: ...") and stops
struct InputScriptResult {
    std::vector<ScriptCommand> commands;
    std::string             error;
};
InputScriptResult           ParseInputScript(const std::string& text);

// writing: the command as one line (no line end) that reads back as the same command; points keep
// every bit of their coordinates
std::string                 ScriptLine(const ScriptCommand& command);
