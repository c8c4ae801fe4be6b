// ScriptPlayer — plays an input script's commands as the program's clock reaches their times.
#pragma once

#include "app/GameControls.h"
#include "app/InputScript.h"

#include <cstddef>
#include <vector>

class ScriptPlayer {
public:
    explicit                ScriptPlayer(std::vector<ScriptCommand> commands);

    // plays, in script order, every command due at or before `now` (seconds since launch)
    void                    Advance(double now, GameControls& controls);
    bool                    IsDone() const { return next >= commands.size(); }

private:
    const std::vector<ScriptCommand> commands;
    std::size_t             next = 0;
};
