/*
 * Puts in place what the game needs before launch and stops at the first step that fails, leaving
 * a message for the user. SetUpGameEnvironment sets the logging, finds the assets, settles the
 * writable folder, then seeds the random numbers and sets the clock. The host comes last because
 * it is given the folder and the seed that the earlier steps settled.
 */
#include "app/GameEnvironment.h"

#include "app/GameApp.h"
#include "host/ProgramFiles.h"

#include "common/GameConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/FileUtils.h"
#include "host/DesktopHost.h"
#if QUORVEL_JAVA_HOST
#include "host/JavaHost.h"
#endif

#include <filesystem>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// the images are drawn by the build (blank.png is the one every missing image falls back to)
constexpr const char* kAssetProbe = "hd/blank.png";
} // namespace

std::string BuiltAssetDir() {
    // The search runs once per process: assets that appear or move after the first call do not
    // change the answer.
    static const std::string folder = FirstHolding(AssetFolderCandidates(ExecutableFolder()), kAssetProbe);
    return folder;
}

std::vector<std::string> AssetRoots() { return {BuiltAssetDir()}; }

bool CheckBuiltAssets(const std::string& assetDir, std::string& error) {
    std::error_code ec;
    const fs::path probe = fs::path(assetDir) / kAssetProbe;
    if (!fs::is_regular_file(probe, ec)) {
        error = "The game's assets are not built (" + probe.string() + " is missing). Build the game first: "
                "./scripts/play, or cmake --build <build folder>.";
        return false;
    }
    return true;
}

namespace {

bool SetUpResources(std::string& error) {
    // The check's own message names a single folder, so it is replaced below by one that lists
    // each candidate.
    if (!CheckBuiltAssets(BuiltAssetDir(), error)) {
        // every place looked in, so a moved or half-installed program says where its files should be
        std::string looked;
        // With candidates a and b the text becomes "a/hd/blank.png nor b/hd/blank.png", which the
        // message puts after "neither".
        for (const std::string& folder : AssetFolderCandidates(ExecutableFolder()))
            looked += (looked.empty() ? "" : " nor ") + (fs::path(folder) / kAssetProbe).string();
        error = "The game's assets are not found (neither " + looked + " exists). Build the game first: "
                "./scripts/play, or cmake --build <build folder>; an installed game keeps them in "
                "<prefix>/share/quorvel.";
        return false;
    }
    engine::FileUtils::shared().setResourceRoots(AssetRoots());
    return true;
}

bool SetUpWritableFolder(const std::string& dataDir, std::string& error) {
    engine::FileUtils& files = engine::FileUtils::shared();
    // A folder given by the caller wins. The default can itself come back empty, which is why the
    // test below follows both cases.
    const std::string dir = dataDir.empty() ? engine::FileUtils::defaultWritablePath(kDataFolder) : dataDir;
    if (dir.empty()) {
        error = "Cannot find a data folder: neither HOME nor XDG_DATA_HOME names a folder. Set one of them, "
                "or choose a folder with --data-dir.";
        return false;
    }
    // Tested before anything is created, so a refused folder is left untouched.
    if (engine::FileUtils::isSystemFolder(dir)) {
        error = "Cannot use the data folder " + dir + ": it is a system folder. Choose a folder of its own with "
                "--data-dir.";
        return false;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::error_code kind;
    // Success is judged by whether a folder is there now, not by the result of creating it, so an
    // existing folder passes. The reason shown is the creation error if there was one, then the
    // error of this check, and otherwise that something other than a folder holds the name.
    if (!fs::is_directory(dir, kind)) {
        const std::string why = ec ? ec.message() : kind ? kind.message() : "something else is there";
        error = "Cannot use the data folder " + dir + ": it cannot be created (" + why + ").";
        return false;
    }
    // Set only once the folder is known to exist; the host options read it back from here.
    files.setWritablePath(dir);
    return true;
}

} // namespace

bool SetUpGameEnvironment(const GameEnvironmentOptions& options, std::string& error) {
    engine::setLogVerbose(options.verbose);
    // memory stays flat over a long session: nothing keeps what only tests read
    engine::setJournalsKept(options.keepJournals);
    // The assets are checked first, and a failure there skips the second call, so no data folder
    // is created for a game that cannot start.
    if (!SetUpResources(error) || !SetUpWritableFolder(options.dataDir, error)) return false;
    // unseeded, every session plays a game of its own; the seed is kept for its record
    engine::seedRandom(options.seed.value_or(engine::entropySeed()));
    if (options.startTime) engine::Clock::shared().set(*options.startTime);

    DesktopHostOptions host;
    host.language = options.language;
    host.country = options.country;
    host.writablePath = engine::FileUtils::shared().getWritablePath();
    // Read back from the engine rather than from the options, so the host gets the seed in use
    // whether it was chosen or drawn.
    host.seed = engine::randomSeed();
    host.launchUrls = options.launchUrls;
    host.logCalls = options.logHost;
    host.keepJournal = options.keepJournals;
    if (options.host == HostKind::Desktop) {
        // Moving from host is fine here because this branch returns; the Java branch below still
        // needs it whole.
        HostBridge::Install(std::make_unique<DesktopHost>(std::move(host)));
        return true;
    }
#if QUORVEL_JAVA_HOST
    std::unique_ptr<JavaHost> java =
        JavaHost::Start(host, AssetRoots(), error, GameConfig::Get().String("host.activity_class"));
    if (!java) return false;
    HostBridge::Install(std::move(java));
    return true;
#else
    // A request for the Java host fails here rather than quietly running on the desktop one.
    error = "This build has no Java host: configure it with -DQUORVEL_JAVA=ON (./scripts/setup java installs "
            "the JDK it needs).";
    return false;
#endif
}

engine::PlatformConfig GamePlatformConfig(bool headless) {
    // These are the constants the app gives the director as its design resolution, so the window
    // and the layouts agree on one size.
    return engine::PlatformConfig{.headless = headless,
                                  .designSize = {GameApp::kDesignWidth, GameApp::kDesignHeight},
                                  .title = kGameTitle};
}
