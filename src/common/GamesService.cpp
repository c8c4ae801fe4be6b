/*
 * Turns this game's keys into the configured service ids and hands each report to the host as a
 * call without a result, so a caller gets no word on whether it arrived.
 */
#include "common/GamesService.h"

#include "common/GameConfig.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"

namespace GamesService {

// The parts join into one dotted path: table "achievements" with key "first" reads
// "games_service.achievements.first".
std::string ServiceId(const char* table, const std::string& key) {
    return GameConfig::Get().String(std::string("games_service.") + table + "." + key, "");
}

void AchievementsClear(const std::string& key) {
    HostCallVoid(HostMethods::AchievementsClear, {ServiceId("achievements", key)});
}

void RecordScore(const std::string& score, const std::string& key) {
    HostCallVoid(HostMethods::RecordScore, {score, ServiceId("leaderboards", key)});
}

} // namespace GamesService
