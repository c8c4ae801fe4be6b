#include "app/InputScript.h"

#include <algorithm>
#include <sstream>

InputScriptResult ParseInputScript(const std::string& text) {
    InputScriptResult result;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        ScriptCommand command;
        std::string verb;
        if (!(words >> command.time)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            result.error = "line " + std::to_string(number) + ": expected a time in seconds";
            return result;
        }
        words >> verb;
        bool ok = true;
        if (verb == "tap") {
            command.kind = ScriptCommand::Kind::Tap;
            ok = static_cast<bool>(words >> command.point.x >> command.point.y);
        } else if (verb == "back") {
            command.kind = ScriptCommand::Kind::Back;
        } else if (verb == "screenshot") {
            command.kind = ScriptCommand::Kind::Screenshot;
            ok = static_cast<bool>(words >> command.file);
        } else if (verb == "background") {
            command.kind = ScriptCommand::Kind::Background;
        } else if (verb == "foreground") {
            command.kind = ScriptCommand::Kind::Foreground;
        } else if (verb == "quit") {
            command.kind = ScriptCommand::Kind::Quit;
        } else {
            ok = false;
        }
        if (!ok || command.time < 0) {
            result.error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return result;
        }
        result.commands.push_back(command);
    }
    std::stable_sort(result.commands.begin(), result.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return result;
}
