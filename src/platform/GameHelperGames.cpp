// GameHelper's games-service calls. Only what the managers call exists so far.
#include "ui/GameHelper.h"

void GameHelper::AchievementsClear(const std::string& /*key*/) {}   // built with the play games services
