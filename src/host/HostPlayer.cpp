/*
 * Settles which player id an install uses: one already in the games-service file wins, otherwise
 * one is derived from the folder path or the seed and stored. Both derivations end in the same
 * formatting step, so the ids look alike.
 */
#include "host/HostPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/store/FileUtils.h"
#include "host/HostFiles.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace {

constexpr const char* kGamesServiceFile = "games_service.json";
constexpr const char* kPlayerKey = "player_id";
// what an install that has been played holds besides the host's file
constexpr const char* kStoreFile = "UserDefault.json";

std::string IdOfNumber(uint64_t number) {
    char id[32];
    // The remainder keeps the number within 17 digits and the format pads it with zeros: 42 gives
    // "g00000000000000042".
    std::snprintf(id, sizeof id, "g%017llu", static_cast<unsigned long long>(number % 100000000000000000ull));
    return id;
}

} // namespace

std::string PlayerIdOfPath(const std::string& writablePath) {
    // FNV-1a over the path's bytes
    uint64_t hash = 1469598103934665603ull;
    // The product wraps at 64 bits, as the hash expects. Other constants would give another id for
    // the same path.
    for (const char c : writablePath) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return IdOfNumber(hash);
}

std::string PlayerIdOfSeed(uint32_t seed) {
    // a generator of its own: the game's draws stay as the seed gives them
    std::mt19937_64 maker(seed);
    return IdOfNumber(maker());
}

std::string SettlePlayerId(const std::string& writableFolder, uint32_t seed) {
    std::string writablePath = writableFolder.empty() ? engine::FileUtils::shared().getWritablePath() : writableFolder;
    // The slash is part of the hashed bytes, so "/data" and "/data/" must become one path to give
    // one id.
    if (!writablePath.empty() && writablePath.back() != '/') writablePath += '/';
    const std::string path = writablePath + kGamesServiceFile;
    engine::RefPtr<engine::Dictionary> file = ReadJsonFile(path);
    if (const auto* kept = dynamic_cast<const engine::String*>(file->objectForKey(kPlayerKey)))
        if (!kept->getString().empty()) return kept->getString();
    std::error_code ec;
    // This has to be asked before WriteJsonFile below, which creates the very file it looks for.
    const bool playedBefore = std::filesystem::exists(path, ec) || std::filesystem::exists(writablePath + kStoreFile, ec);
    const std::string id = playedBefore ? PlayerIdOfPath(writablePath) : PlayerIdOfSeed(seed);
    file->setObject(engine::String::create(id), kPlayerKey);
    if (!WriteJsonFile(path, file.get())) engine::log("host: the player id %s is kept for this session only", id.c_str());
    return id;
}
