// Placeholders for the shop popup the main scene and the shop nudge open. The popup is built in
// the ui folder later; it replaces this file.
#include "state/MoneyManager.h"

void MoneyManager::ShowShopListPopup(engine::Node* /*parent*/) {}      // built with the shop popup
void MoneyManager::CloseShopListPopup(engine::Ref* /*sender*/) {}      // built with the shop popup
