/*
 * Turns script text into timed commands, and a command back into a line of that text. The parser
 * cuts comments, reads a time and a verb, lets ReadArguments take what the verb needs, and sorts
 * the commands once every line has been read. Both directions look verbs up in one table, so a
 * word is spelled the same when written and when read.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

constexpr std::size_t kLongestEcho = 200;   // of a bad line, in an error

struct Verb {
    const char*             word;
    ScriptCommand::Kind     kind;
};
// Every Kind needs a row here: ScriptLine uses the entry it finds without testing for a miss. The
// array's size must grow with the rows.
constexpr std::array<Verb, 9> kVerbs = {{
    {"tap", ScriptCommand::Kind::Tap},
    {"press", ScriptCommand::Kind::Press},
    {"move", ScriptCommand::Kind::Move},
    {"release", ScriptCommand::Kind::Release},
    {"back", ScriptCommand::Kind::Back},
    {"screenshot", ScriptCommand::Kind::Screenshot},
    {"background", ScriptCommand::Kind::Background},
    {"foreground", ScriptCommand::Kind::Foreground},
    {"quit", ScriptCommand::Kind::Quit},
}};

bool IsFinger(ScriptCommand::Kind kind) {
    return kind == ScriptCommand::Kind::Press || kind == ScriptCommand::Kind::Move ||
           kind == ScriptCommand::Kind::Release;
}

// what follows the verb; false when it is missing or malformed
bool ReadArguments(std::istringstream& words, ScriptCommand& command) {
    if (command.kind == ScriptCommand::Kind::Screenshot) return static_cast<bool>(words >> command.file);
    // The remaining verbs take no arguments, and whatever follows them on the line is not looked
    // at.
    if (command.kind != ScriptCommand::Kind::Tap && !IsFinger(command.kind)) return true;
    double x = 0, y = 0;
    if (!(words >> x >> y)) return false;
    // a point beyond what a float holds would become an infinite one
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Reading as double first makes this test possible: 1e39 fits a double but is past the float
    // limit of about 3.4e38, so the line is refused.
    if (std::fabs(x) > kLargest || std::fabs(y) > kLargest) return false;
    command.point = {static_cast<float>(x), static_cast<float>(y)};
    if (!IsFinger(command.kind)) return true;
    std::string finger;
    if (!(words >> finger)) return true;   // the mouse
    // The whole word has to be a number: "2" is accepted, "2x" stops early and is refused, and
    // "-1" parses but fails the sign test.
    const auto [end, error] = std::from_chars(finger.data(), finger.data() + finger.size(), command.finger);
    return error == std::errc() && end == finger.data() + finger.size() && command.finger >= 0;
}

// a coordinate in its shortest form that reads back as the same float
std::string Coordinate(float value) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : "0";
}

} // namespace

InputScriptResult ParseInputScript(const std::string& text) {
    InputScriptResult result;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cut before parsing, so a line holding only a comment becomes blank and is skipped below.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        ScriptCommand command;
        // A blank line also fails to give a time, so the two cases are told apart here. The \r
        // covers files with Windows line ends. Skipped lines still count, which keeps the number
        // in an error equal to the line in the file.
        if (!(words >> command.time)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            result.error = "line " + std::to_string(number) + ": expected a time in seconds";
            return result;
        }
        std::string word;
        // With no verb the word stays empty, matches no row and makes the line a bad one.
        words >> word;
        const auto verb = std::find_if(kVerbs.begin(), kVerbs.end(), [&](const Verb& v) { return word == v.word; });
        bool ok = verb != kVerbs.end();
        if (ok) {
            command.kind = verb->kind;
            ok = ReadArguments(words, command);
        }
        if (!ok || command.time < 0) {
            // a line of a file that is no script can be a whole file long: its start is enough to find it
            const bool cut = line.size() > kLongestEcho;
            // Commands read before the bad line stay in the result, unsorted, so a caller has to
            // look at error before using them.
            result.error = "line " + std::to_string(number) + ": cannot read \"" + line.substr(0, kLongestEcho) +
                           (cut ? "...\" (" + std::to_string(line.size()) + " characters)" : "\"");
            return result;
        }
        result.commands.push_back(command);
    }
    // Stability matters for a press and a release at the same time: swapped, the finger would come
    // up before it went down.
    std::stable_sort(result.commands.begin(), result.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return result;
}

std::string ScriptLine(const ScriptCommand& command) {
    // to the millisecond, which the player allows for
    std::array<char, 400> time{};
    // The largest double has 309 digits before the point, so with the point and three decimals it
    // fits the buffer. A time of 12.34567 is written as 12.346.
    const auto written = std::to_chars(time.data(), time.data() + time.size(), command.time, std::chars_format::fixed, 3);
    const auto verb = std::find_if(kVerbs.begin(), kVerbs.end(), [&](const Verb& v) { return v.kind == command.kind; });
    std::string line = std::string(time.data(), written.ptr) + " " + verb->word;
    if (command.kind == ScriptCommand::Kind::Tap || IsFinger(command.kind))
        line += " " + Coordinate(command.point.x) + " " + Coordinate(command.point.y);
    // Finger 0 is left out because the parser falls back to it when no number follows.
    if (IsFinger(command.kind) && command.finger != 0) line += " " + std::to_string(command.finger);
    if (command.kind == ScriptCommand::Kind::Screenshot) line += " " + command.file;
    return line;
}
