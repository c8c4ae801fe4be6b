// quorvel — the game on a desktop: a window, or headless for checks and demos.
#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/GameApp.h"
#include "app/GameEnvironment.h"
#include "app/InputScript.h"
#include "app/OutputPaths.h"
#include "app/ProgramControls.h"
#include "app/ScriptPlayer.h"
#include "app/SessionRecorder.h"
#include "data/GameData.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/store/FileUtils.h"
#include "engine/store/FolderLock.h"
#include "engine/store/UserDefault.h"
#include "host/DesktopHost.h"
#if QUORVEL_JAVA_HOST
#include "host/JavaHost.h"
#endif

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr double kSlack = 1e-9;   // game time is a sum of frame steps

// one line: what is wrong and where the options are told (a page of help would bury it)
int Usage(const std::string& program, const std::string& error) {
    std::fprintf(stderr, "%s: %s (see --help)\n", program.c_str(), error.c_str());
    return kExitUsage;
}

// a refusal to write where progress lives or onto what is no file: a usage error, without the whole usage
int Refused(const std::string& program, const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    return kExitUsage;
}

// in a window the player may have started it from a menu, with no terminal to read: a box says it too
int Failed(const std::string& program, const std::string& error, bool inWindow) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
    if (inWindow) engine::SdlPlatform::showErrorBox(kGameTitle, error);
    return kExitFailed;
}

// the script's commands, or an error for the user
std::optional<std::vector<ScriptCommand>> ReadScript(const std::string& path, std::string& error) {
    std::string text;
    std::string why;
    if (!engine::FileUtils::readText(path, text, why)) {
        error = "cannot read the script " + path + ": " + why;
        return std::nullopt;
    }
    InputScriptResult parsed = ParseInputScript(text);
    if (!parsed.error.empty()) {
        error = path + ": " + parsed.error;
        return std::nullopt;
    }
    return std::move(parsed.commands);
}

// how the session started, for whoever replays its record
std::vector<std::string> RecordHeader(const CommandLine& options, uint32_t seed, double startTime) {
    const DesktopHost* host = DesktopHost::Installed();
#if QUORVEL_JAVA_HOST
    const JavaHost* java = JavaHost::Installed();
#else
    const DesktopHost* java = nullptr;   // a build without the Java host has only the desktop one
#endif
    // the start time as it reads back exactly
    std::array<char, 64> time{};
    const auto written = std::to_chars(time.data(), time.data() + time.size(), startTime);
    std::string started = "started with --seed " + std::to_string(seed) + " --time " +
                          std::string(time.data(), written.ptr);
    if (host) started += " --lang " + host->language() + " --country " + host->country();
    if (java) started += " --lang " + java->language() + " --country " + java->country() + " --host java";
    if (options.headless) started += " --headless";
    return {"quorvel session record: every input, at seconds since launch on the program's clock",
            started,
            "replay it with --script and those options on a copy of the data folder as it was at the start"};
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
    std::optional<std::vector<ScriptCommand>> commands;
    if (!options.script.empty()) {
        commands = ReadScript(options.script, error);
        if (!commands) return Usage(program, error);
    }
    const bool inWindow = !options.headless;

    // --- set up folders and resources, install the host ----------------------------------------
    const GameEnvironmentOptions environment{.dataDir = options.dataDir, .language = options.language,
                                             .country = options.country, .seed = options.seed,
                                             .startTime = options.startTime, .logHost = options.logHost,
                                             .launchUrls = !options.headless, .verbose = options.verbose,
                                             .host = options.host};
    if (!SetUpGameEnvironment(environment, error)) return Failed(program, error, inWindow);
    // what it is asked to write never lands on progress, nor on a device or a link
    const std::string& dataFolder = engine::FileUtils::shared().getWritablePath();
    std::vector<std::pair<std::string, std::string>> outputs = {{options.record, "record"},
                                                                {options.screenshot, "screenshot"}};
    if (commands)
        for (const ScriptCommand& command : *commands)
            if (command.kind == ScriptCommand::Kind::Screenshot) outputs.emplace_back(command.file, "screenshot");
    for (const auto& [path, what] : outputs)
        if (!path.empty() && !CheckOutputPath(path, dataFolder, what, error)) return Refused(program, error);
    std::optional<ScriptPlayer> script;
    if (commands) script.emplace(std::move(*commands));
    // one program at a time on a data folder: two would overwrite each other's saves
    const engine::FolderLock dataLock(dataFolder);
    if (!dataLock.isHeld()) return Failed(program, dataLock.error(), inWindow);
    // a store that cannot be read may hold all the progress: playing on would save over it
    if (const std::string& unreadable = engine::UserDefault::shared().readError(); !unreadable.empty())
        return Failed(program, "cannot start: " + unreadable, inWindow);

    // --- start the platform ----------------------------------------------------------------------
    engine::PlatformConfig platformConfig = GamePlatformConfig(options.headless);
    platformConfig.fixedSteps = options.fixedSteps;
    platformConfig.iconPath = BuiltAssetDir() + "/hd/game_icon.png";
    engine::SdlPlatform platform(platformConfig);
    if (!platform.open())
        // no box when the display itself is what cannot be reached
        return Failed(program, platform.openError().empty()
                                   ? "cannot open a window or a headless screen (see the log above)"
                                   : platform.openError(),
                      inWindow && platform.openError().empty());
    // the session's seed, given or drawn: the record names it, and the bot plays from it too
    const uint32_t seed = engine::randomSeed();
    SessionRecorder recorder;
    const bool recording = !options.record.empty();
    if (recording &&
        !recorder.Start(options.record, RecordHeader(options, seed, engine::Clock::shared().now()), error))
        return Failed(program, error, inWindow);
    GameApp* const app = GameApp::getInstance();
    if (!platform.launch(*app)) return Failed(program, "the game did not launch", inWindow);

    // --- run until the window closes, the script quits, the quit panel closes the app (the host
    // ends the engine's loop) or the time is up; the program's clock is game time, and keeps
    // running while the app is away ---------------------------------------------------------------
    ProgramControls controls(platform);
    AutoplayBot bot(seed);
    double lastStep = 0;
    const auto turn = [&]() -> bool {
        if (platform.isQuitting()) return false;
        const double now = platform.gameTime();
        if (options.seconds && now + kSlack >= *options.seconds) return false;
        if (recording) recorder.BeginTurn(now, platform.isInBackground());
        if (script) script->Advance(now, controls);
        if (options.autoplay && !platform.isInBackground()) bot.Advance(now - lastStep, controls);
        lastStep = now;
        if (recording) recorder.BeforeFrame(platform.isInBackground());
        const bool going = platform.step();
        if (recording) recorder.AfterFrame(platform.isInBackground());
        return going;
    };

    // --- leave: the last frame, then through the background handler so nothing is lost ------------
    const auto leave = [&]() -> int {
        std::string recordError;
        const bool recordWritten = !recording || recorder.Finish(platform.gameTime(), recordError);
        const bool shotWritten = options.screenshot.empty() || platform.saveFrame(options.screenshot);
        platform.enterBackground();
        // a window is made by the first frame: one that could not be is no success
        if (!platform.graphics().ok())
            return Failed(program, "cannot open a window or a headless screen (see the log above)", false);
        if (!recordWritten) return Failed(program, recordError, false);
        if (!shotWritten) return Failed(program, "cannot write the screenshot " + options.screenshot, false);
        // the last save is what the next start finds: say so when it did not land
        if (const int error = GameData::getInstance()->GetSaveError())
            return Failed(program, "progress could not be saved in " + engine::FileUtils::shared().getWritablePath() +
                                       ": " + std::strerror(error), !options.headless);
        return kExitOk;
    };
    return RunFrames(platform, controls, turn, leave);
}
