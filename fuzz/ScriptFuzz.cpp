// The input script from any text: read or refused with the bad line named, and what is read is in
// time order with finite times and points.
#include "FuzzSupport.h"

#include "app/InputScript.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const InputScriptResult result = ParseInputScript(std::string(fuzz::Text(data, size)));
    if (!result.error.empty()) {
        if (result.error.rfind("line ", 0) != 0) fuzz::Broken("an error that names no line");
        return 0;
    }
    double last = 0;
    for (const ScriptCommand& command : result.commands) {
        if (!std::isfinite(command.time) || command.time < last) fuzz::Broken("a command out of time order");
        if (!std::isfinite(command.point.x) || !std::isfinite(command.point.y)) fuzz::Broken("a point off every screen");
        last = command.time;
    }
    return 0;
}
