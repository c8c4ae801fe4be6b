// AutoplayScreen — what the bot sees: the layers of the running scene, the buttons a finger could
// press and where they are on the screen, the popup in front, the numbers the labels show.
//
// Reading only: nothing here changes the scene.
#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItemImage;
class Node;
class Scene;
}

namespace AutoplayScreen {

// a button that would take a press now: shown, enabled, in an enabled menu (or a list's own button)
struct Button {
    engine::MenuItemImage*  item = nullptr;
    std::string             image;              // its normal image's file name
    engine::Rect            world;              // on the screen, in design units
    engine::Vec2            Centre() const { return {world.getMidX(), world.getMidY()}; }
};

// the scene and its layers: the running scene; its first child of the kind
engine::Scene*              Running();
template <class Kind>
Kind*                       LayerOf(engine::Scene* scene);

// where a node is: its content rectangle on the screen; shown means running and visible all the way up
engine::Rect                WorldRect(const engine::Node* node);
bool                        Shown(const engine::Node* node);

// a button's normal image file name
std::string                 ImageOf(const engine::MenuItemImage* item);
// the buttons under a node, parents before children; the first one with that image, or none
std::vector<Button>         Buttons(engine::Node* root);
std::optional<Button>       Find(engine::Node* root, const std::string& image);
// inside every scrolling list it sits in: a list button fires only on a tap within the visible list
bool                        InsideItsLists(const Button& button);

// the popup in front on a scene layer: the highest of the popup tags present, or null
engine::Node*               FrontPopup(const engine::Node* layer);
// a sprite showing that image under the node, or null
engine::Node*               FindImage(engine::Node* root, const std::string& image);

// the numbers the labels under the node show, in order ("1,250" reads 1250); the first one, if any
std::vector<double>         NumbersIn(const engine::Node* root);
std::optional<double>       NumberIn(const engine::Node* root);

// ---- templates ----------------------------------------------------------------------------------

engine::Node*               FirstChildWhere(engine::Scene* scene, bool (*matches)(engine::Node*));

template <class Kind>
Kind* LayerOf(engine::Scene* scene) {
    return static_cast<Kind*>(
        FirstChildWhere(scene, [](engine::Node* node) { return dynamic_cast<Kind*>(node) != nullptr; }));
}

} // namespace AutoplayScreen
