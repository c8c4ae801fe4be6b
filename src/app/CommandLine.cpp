/*
 * Turns the program's arguments into a CommandLineResult and builds the help text. The parser
 * walks the arguments once, left to right, and its two helpers fetch an option's value or a number
 * within a range, moving the shared index past what they consume. The first problem fills in the
 * error and ends the walk, so an empty error means that every argument was understood. A repeated
 * option overwrites its earlier value.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

// the whole text a finite number: no NaN, no infinity, nothing after it, no leading space
bool ParseNumber(const std::string& text, double& out) {
    // strtod would skip leading space by itself, so it has to be refused here; the cast keeps
    // isspace defined for bytes above 127.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    // strtod sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    // "5x" stops at the x and fails, "1e999" fails through errno, and "inf" and "nan" parse but
    // fail the last test.
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// a Unix time the clock can hold as whole seconds in 64 bits, and far beyond any real one
constexpr double kLatestTime = 1e15;
// The largest value of 32 bits, which a double holds exactly, so a seed that passes the range
// check fits the cast to uint32_t.
constexpr double kLargestSeed = 4294967295.0;

} // namespace

// Options read before a bad one stay set: "--headless --seed x" returns headless true, no seed and
// an error, so the caller has to look at the error first.
CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLineResult result;
    CommandLine& o = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // an option's value; the next option, or nothing at all, is never taken for one
        auto value = [&](std::string& out) {
            // Only a double dash marks an option, so "--seed --autoplay" lacks a value, while
            // "--seconds -5" takes the -5 and is then refused by the range check.
            if (i + 1 >= argc || argv[i + 1][0] == '\0' || std::string_view(argv[i + 1]).starts_with("--")) {
                result.error = std::string(arg) + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option.
            out = argv[++i];
            return true;
        };
        // a number from low to high (both included)
        auto number = [&](double& out, double low, double high, const char* what) {
            std::string text;
            if (!value(text)) return false;
            if (!ParseNumber(text, out)) { result.error = std::string(arg) + ": not a number: " + text; return false; }
            // Both ends are allowed, and the message quotes the text as typed rather than the
            // parsed number.
            if (out < low || out > high) {
                result.error = std::string(arg) + " must be " + what + ", not " + text;
                return false;
            }
            return true;
        };
        double n = 0;
        if (arg == "--headless") o.headless = true;
        else if (arg == "--fixed-steps") o.fixedSteps = true;
        else if (arg == "--autoplay") o.autoplay = true;
        else if (arg == "--log-host") o.logHost = true;
        else if (arg == "--verbose") o.verbose = true;
        else if (arg == "--help" || arg == "-h") o.help = true;
        else if (arg == "--data-dir") { if (!value(o.dataDir)) break; }
        else if (arg == "--lang") { if (!value(o.language)) break; }
        else if (arg == "--country") { if (!value(o.country)) break; }
        else if (arg == "--screenshot") { if (!value(o.screenshot)) break; }
        else if (arg == "--script") { if (!value(o.script)) break; }
        else if (arg == "--record") { if (!value(o.record)) break; }
        else if (arg == "--host") {
            std::string name;
            if (!value(name)) break;
            const std::optional<HostKind> kind = HostKindNamed(name);
            // An unknown name ends parsing with the host still at its default.
            if (!kind) { result.error = "--host must be desktop or java, not " + name; break; }
            o.host = *kind;
        }
        else if (arg == "--seed") {
            if (!number(n, 0, kLargestSeed, "a whole number from 0 to 4294967295")) break;
            // The range check lets 1.5 through; without this test the cast would quietly cut it to
            // 1.
            if (n != std::floor(n)) { result.error = "--seed must be a whole number"; break; }
            o.seed = static_cast<uint32_t>(n);
        } else if (arg == "--time") {
            if (!number(n, 0, kLatestTime, "a Unix time in seconds from 0 to 1e15")) break;
            o.startTime = n;
        } else if (arg == "--seconds") {
            // Infinity has already been refused by ParseNumber, so with this upper bound only
            // negative numbers fail here.
            if (!number(n, 0, std::numeric_limits<double>::max(), "zero or more")) break;
            o.seconds = n;
        } else {
            result.error = "unknown option: " + std::string(arg);
            break;
        }
    }
    return result;
}

// Only the program's name is filled in; the rest is fixed text, so a new or changed option in the
// parser needs its line edited here by hand, and so do the ranges and defaults it mentions.
std::string CommandLineHelp(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "Quorvel: pass the ball, dodge the stream, keep the gauge up.\n"
           "\n"
           "  --headless          run without a window (draws only the frames it captures)\n"
           "  --fixed-steps       in a window too, every frame is 1/60 s of game time and clock, as\n"
           "                      headless, so a scripted session repeats there\n"
           "  --data-dir DIR      keep saves and other written files in DIR\n"
           "  --lang CODE         language, e.g. en or ko (default: from the locale)\n"
           "  --country CODE      country, e.g. US or DE (default: from the locale)\n"
           "  --seed N            seed the random numbers for a repeatable run (default: a new game every\n"
           "                      launch, from the system's entropy)\n"
           "  --time T            start the game clock at Unix time T (headless it then moves with game\n"
           "                      time, in a window with the real time that passes)\n"
           "  --seconds N         run N seconds of game time, then leave as if sent to the background\n"
           "  --screenshot FILE   save the last frame as a PNG at exit\n"
           "  --autoplay          let the bot play: it dodges and passes, answers every popup, spends and\n"
           "                      starts the next run, through taps like a player's (the same game for a\n"
           "                      fixed seed)\n"
           "  --script FILE       play timed input, one command a line, at seconds since launch on the\n"
           "                      program's clock: \"7.5 tap 300 250\" (design units), \"8 press 120 300\",\n"
           "                      \"8.2 move 120 340\", \"8.5 release 120 360\" (the mouse, or the finger whose\n"
           "                      number follows), \"9 back\", \"12 screenshot F\", \"20 background\",\n"
           "                      \"25 foreground\", \"30 quit\"; # starts a comment\n"
           "  --record FILE       write every input of the session to FILE as such a script; --script\n"
           "                      FILE with the same --seed, --time, --lang, --country and data folder\n"
           "                      plays the session again (its first lines say how it was started)\n"
           "  --log-host          print every host call as one JSON line on standard error\n"
           "  --host NAME         the host the game talks to: desktop (the default, in this program) or\n"
           "                      java (the Java host activity on an embedded JVM, as on a phone)\n"
           "  --verbose           print the debug lines too (what every save writes, ...)\n"
           "  --help              show this text\n";
}
