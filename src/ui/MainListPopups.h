// MainListPopups — the list popups the main scene opens on itself and closes from its Back key:
// friends (heroes), balls, stages and the shop.
//
// They belong with their managers' list popups; until those are built, MainListPopupsStubs.cpp
// holds placeholders (the shop and the hero list close go through SceneSteps).
#pragma once

namespace engine {
class Node;
class Ref;
}

namespace MainListPopups {

// opening on the node given, as tag 170
void ShowHeroListPopup(engine::Node* parent);
void ShowBallListPopup(engine::Node* parent);
void ShowStageListPopup(engine::Node* parent);
void ShowShopListPopup(engine::Node* parent);

// closing, with the main layer as sender
void CloseHeroListPopup(engine::Ref* sender);
void CloseBallListPopup(engine::Ref* sender);
void CloseStageListPopup(engine::Ref* sender);
void CloseShopListPopup(engine::Ref* sender);

} // namespace MainListPopups
