// Placeholder for the stage list popup's refresh that the stage rules call. The popup is built in
// the ui folder later; it replaces this file.
#include "state/GameStageManager.h"

void GameStageManager::UpdateStageBlock() {}     // built with the ball and stage list popups
