// HostPanels — the plain pieces the desktop host draws its own screens with (the games service's
// pages, the video in front of the app): flat boxes and system-font text, no game art.
#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
}

namespace HostPanels {

// a box of one colour, anchored at its bottom-left; null without a graphics device
engine::Sprite*             MakeBox(float width, float height, engine::Color3B colour);
// text added to the node at z 1, anchored at (anchorX, 0.5) on `at`; null for empty text
engine::Label*              AddText(engine::Node* in, const std::string& text, const std::string& font, float size,
                                    engine::Color4B colour, engine::Vec2 at, float anchorX);

} // namespace HostPanels
