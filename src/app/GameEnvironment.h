// GameEnvironment — what the game needs around it before it launches: where its files are, where it
// may write, its seed and clock, how much it logs, whether its journals are kept, and the desktop
// host it talks to (the desktop host, or the Java host on an embedded JVM).
//
// The program and the test harness set it up the same way, so tests boot the game the player runs;
// only the harness keeps the journals it reads.
#pragma once

#include "app/HostKind.h"
#include "engine/backend/SdlPlatform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GameEnvironmentOptions {
    std::string             dataDir{};          // the writable folder; empty: the default one
    std::string             language{};         // empty: from the locale
    std::string             country{};
    std::optional<uint32_t> seed{};             // none: one from the system's entropy
    std::optional<double>   startTime{};        // Unix seconds the engine clock starts at
    bool                    logHost = false;    // every host call on stderr
    bool                    launchUrls = false; // let the host open addresses in a browser
    bool                    verbose = false;    // the debug lines too (every save's record, ...)
    bool                    keepJournals = false;   // host calls, sounds and message boxes kept for tests
    HostKind                host = HostKind::Desktop;
};

// the generated assets, found from the executable (build folder or installed), and the resource
// roots made of them (the overrides of assets/override are copied in by the build)
std::string                 BuiltAssetDir();
std::vector<std::string>    AssetRoots();
// false and a message saying to build first when the generated assets are not in assetDir
bool                        CheckBuiltAssets(const std::string& assetDir, std::string& error);

// the game's name on its window and message boxes, and the folder of the player's data under the
// user's data folder, when no other is given
inline constexpr const char* kGameTitle = "Quorvel";
inline constexpr const char* kDataFolder = "quorvel";

// the window or headless screen the game asks of the platform: its title and design size
engine::PlatformConfig      GamePlatformConfig(bool headless);

// sets everything up; false and a message for the user when the game cannot run
bool                        SetUpGameEnvironment(const GameEnvironmentOptions& options, std::string& error);
