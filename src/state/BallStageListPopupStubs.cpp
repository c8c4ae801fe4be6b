// Placeholders for the ball and stage list popups that the main scene opens and the stage rules
// refresh. The popups are built in the ui folder later; they replace this file.
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"

void GameStageManager::UpdateStageBlock() {}     // built with the ball and stage list popups
void GameStageManager::ShowStageListPopup(engine::Node* /*parent*/) {}     // built with the ball and stage list popups
void GameStageManager::CloseStageListPopup(engine::Ref* /*sender*/) {}     // built with the ball and stage list popups
void GameBallManager::ShowBallListPopup(engine::Node* /*parent*/) {}       // built with the ball and stage list popups
void GameBallManager::CloseBallListPopup(engine::Ref* /*sender*/) {}       // built with the ball and stage list popups
