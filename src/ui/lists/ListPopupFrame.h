// ListPopupFrame — what the four list popups (friends, balls, stages, shop) share: the frame that
// slides up over the main scene with its title and close button, the scrolling list inside it, and
// the blinking badge of their buttons.
//
// The frame is modal: a touch anywhere outside its list and buttons reaches nothing beneath.
#pragma once

#include "engine/base/Geometry.h"
#include "ui/PopupKit.h"

#include <string>

namespace engine {
class Node;
class Sprite;
}
class ScrollLayer;

namespace ListPopupFrame {

// tags and z-orders inside the frame
constexpr int   kTagFrame = 170;            // the frame on its parent, at PopupKit::kZPopup
constexpr int   kTagScroll = 190;
constexpr int   kZScroll = 3000;
constexpr int   kTagBadge = 192;

// the frame below the screen on the parent, with its close button and localised title; null for a
// null parent. SlideUp then brings it to the origin once its content is built.
engine::Sprite*         Open(engine::Node* parent, const std::string& titleKey, const std::string& titleEnglish,
                             PopupKit::Callback close);
void                    SlideUp(engine::Sprite* frame);

// the list: the frame's old list replaced by a scroll layer around the container (at (0, 2), the
// view size given, vertical, at the offset given); the visible area becomes GameHelper's scroll area
ScrollLayer*            AddList(engine::Sprite* frame, engine::Node* container, const engine::Size& view,
                                const engine::Vec2& offset);

// the badge on a list button: left side, centred in height, fading in and out forever
void                    AddBadge(engine::Node* button);

} // namespace ListPopupFrame
