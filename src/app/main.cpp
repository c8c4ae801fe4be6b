// quorvel — the game on a desktop: a window, or headless for checks and demos.
#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameEnvironment.h"
#include "app/InputScript.h"
#include "app/ProgramControls.h"
#include "app/ScriptPlayer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/store/FileUtils.h"
#include "engine/store/FolderLock.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr double kSlack = 1e-9;   // game time is a sum of frame steps

int Usage(const std::string& program, const std::string& error) {
    std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), error.c_str(), CommandLineHelp(program).c_str());
    return kExitUsage;
}

int Failed(const std::string& program, const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return kExitFailed;
}

// the script's commands, or an error for the user
std::optional<std::vector<ScriptCommand>> ReadScript(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    InputScriptResult parsed = ParseInputScript(text);
    if (!parsed.error.empty()) {
        error = path + ": " + parsed.error;
        return std::nullopt;
    }
    return std::move(parsed.commands);
}

} // namespace

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "quorvel";

    // --- parse options ---------------------------------------------------------------------------
    const CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) return Usage(program, parsed.error);
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(CommandLineHelp(program).c_str(), stdout);
        return kExitOk;
    }
    std::string error;
    std::optional<ScriptPlayer> script;
    if (!options.script.empty()) {
        auto commands = ReadScript(options.script, error);
        if (!commands) return Usage(program, error);
        script.emplace(std::move(*commands));
    }

    // --- set up folders and resources, install the desktop host ----------------------------------
    const GameEnvironmentOptions environment{.dataDir = options.dataDir, .language = options.language,
                                             .country = options.country, .seed = options.seed,
                                             .startTime = options.startTime, .logHost = options.logHost,
                                             .launchUrls = !options.headless, .verbose = options.verbose};
    if (!SetUpGameEnvironment(environment, error)) return Failed(program, error);
    // one program at a time on a data folder: two would overwrite each other's saves
    const engine::FolderLock dataLock(engine::FileUtils::shared().getWritablePath());
    if (!dataLock.isHeld()) return Failed(program, dataLock.error());

    // --- start the platform ----------------------------------------------------------------------
    engine::SdlPlatform platform(engine::PlatformConfig{.headless = options.headless});
    if (!platform.open()) return Failed(program, "cannot open a window or a headless screen (see the log above)");
    GameApp* const app = GameApp::getInstance();
    if (!platform.launch(*app)) return Failed(program, "the game did not launch");

    // --- run until the window closes, the script quits, the quit panel closes the app (the host
    // ends the engine's loop) or the time is up; the program's clock is game time, and keeps
    // running while the app is away ---------------------------------------------------------------
    ProgramControls controls(platform);
    AutoplayBot bot(options.seed.value_or(std::random_device{}()));
    double lastStep = 0;
    while (!platform.isQuitting()) {
        const double now = platform.gameTime();
        if (options.seconds && now + kSlack >= *options.seconds) break;
        if (script) script->Advance(now, controls);
        if (options.autoplay && !platform.isInBackground()) bot.Advance(now - lastStep, controls);
        lastStep = now;
        if (!platform.step()) break;
    }

    // --- leave: the last frame, then through the background handler so nothing is lost ------------
    const bool shotWritten = options.screenshot.empty() || platform.saveFrame(options.screenshot);
    platform.enterBackground();
    if (!shotWritten) return Failed(program, "cannot write the screenshot " + options.screenshot);
    return kExitOk;
}
