// Placeholders for the hero list popup's refreshes that the rules above call. The popup is built
// in the ui folder later; it replaces this file.
#include "state/GameHeroManager.h"

void GameHeroManager::ShowHeroListPopup(engine::Node* /*parent*/) {}       // built with the hero list popup
void GameHeroManager::CloseHeroListPopup(engine::Ref* /*sender*/) {}       // built with the hero list popup
void GameHeroManager::MakeTopAutoCoinArea() {}   // built with the hero list popup
void GameHeroManager::UpdateHeroList() {}        // built with the hero list popup
void GameHeroManager::UpdateHeroNoti() {}        // built with the hero list popup
void GameHeroManager::UpdateAutoCoin() {}        // built with the hero list popup
