// InputScript — timed input for automated checks and demos, one command a line.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind { Tap, Back, Screenshot, Background, Foreground, Quit };

    double                  time = 0;           // seconds since launch on the program's clock
    Kind                    kind = Kind::Tap;
    engine::Vec2            point;              // tap, in design units
    std::string             file;               // screenshot
};

// parsing: commands sorted by time; a bad line sets error ("line N: ...") and stops
struct InputScriptResult {
    std::vector<ScriptCommand> commands;
    std::string             error;
};
InputScriptResult           ParseInputScript(const std::string& text);
