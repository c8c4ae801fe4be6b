// GamesService — the games service's reports by this game's keys: achievements and leaderboards,
// sent to the host under the ids of the configuration.
#pragma once

#include <string>

namespace GamesService {

// the service knows achievements and leaderboards by id; a key outside the table sends an empty id
std::string             ServiceId(const char* table, const std::string& key);

// reports repeat freely: the service keeps an unlocked achievement unlocked
void                    AchievementsClear(const std::string& key);
void                    RecordScore(const std::string& score, const std::string& key);

} // namespace GamesService
