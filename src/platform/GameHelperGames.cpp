// GameHelper's games-service calls. Only what other scenes call exists so far.
#include "ui/GameHelper.h"

#include "common/GameConfig.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"

void GameHelper::AchievementsClear(const std::string& /*key*/) {}   // built with the play games services

void GameHelper::RecordScore(const std::string& score, const std::string& key) {
    // the service knows leaderboards by id; a key outside the configured list sends an empty id
    const std::string id = GameConfig::Get().String("games_service.leaderboards." + key, "");
    HostCallVoid(HostMethods::RecordScore, {score, id});
}
