// ScriptPlayer — plays an input script's commands as the program's clock reaches their times.
#pragma once

#include "app/GameControls.h"
#include "app/InputScript.h"

#include <cstddef>
#include <vector>

class ScriptPlayer {
public:
    // a script's times are read to the millisecond: a command is due up to this much before its time
    static constexpr double kTimeSlack = 0.001;

    explicit                ScriptPlayer(std::vector<ScriptCommand> commands);

    // plays, in script order, every command due at `now` (seconds since launch) or before
    void                    Advance(double now, GameControls& controls);
    bool                    IsDone() const { return next >= commands.size(); }

private:
    const std::vector<ScriptCommand> commands;
    std::size_t             next = 0;
};
