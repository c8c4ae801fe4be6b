// Placeholders for the list popups the main scene opens; the hero, ball, stage and shop list
// popups replace this file. The two SceneSteps already names are passed on to it.
#include "ui/MainListPopups.h"

#include "engine/scene/Node.h"
#include "ui/SceneSteps.h"

namespace MainListPopups {

void ShowHeroListPopup(engine::Node* /*parent*/) {}                  // built with the hero list popup
void ShowBallListPopup(engine::Node* /*parent*/) {}                  // built with the ball list popup
void ShowStageListPopup(engine::Node* /*parent*/) {}                 // built with the stage list popup
void ShowShopListPopup(engine::Node* parent) { SceneSteps::Get().openShop(parent); }

void CloseHeroListPopup(engine::Ref* sender) { SceneSteps::Get().closeHeroList(dynamic_cast<engine::Node*>(sender)); }
void CloseBallListPopup(engine::Ref* /*sender*/) {}                  // built with the ball list popup
void CloseStageListPopup(engine::Ref* /*sender*/) {}                 // built with the stage list popup
void CloseShopListPopup(engine::Ref* /*sender*/) {}                  // built with the shop popup

} // namespace MainListPopups
