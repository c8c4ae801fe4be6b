// HostPlayer — the games-service player of an install, kept in the host's games-service file.
//
// An install keeps one player for good, also when its data folder is copied elsewhere (a recorded
// session replays in a fresh folder): the id is made once, from the session's seed, and written to
// the file. A folder used before ids were kept holds the id its path always gave, and keeps it.
#pragma once

#include <cstdint>
#include <string>

// the id the folder's file holds; else made now (from the folder's path when the folder holds
// earlier data, else from the seed) and written to the file; an empty folder is the engine's
std::string                 SettlePlayerId(const std::string& writableFolder, uint32_t seed);

// the ids as they are made: "g" and 17 digits (the path as the host names it, ending with '/')
std::string                 PlayerIdOfPath(const std::string& writablePath);
std::string                 PlayerIdOfSeed(uint32_t seed);
