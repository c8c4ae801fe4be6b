// PopupKit — the pieces GameHelper's popups are built from: localised texts, labels, buttons with
// a centred caption, the dimmer with its panel, rows of buttons and the animated pair and ball.
//
// Every node made here has the anchor (0, 0), so positions are bottom-left corners.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItemImage;
class Node;
class Ref;
class Sprite;
}

namespace PopupKit {

// tags and z-orders that scene layers leave to the popups
constexpr int   kTagDismissPaused = 1;      // a dismiss button of a popup that paused the engine
constexpr int   kTagGamesPopup = 3;         // the games-service popup
constexpr int   kTagSetting = 4;
constexpr int   kTagPause = 5;
constexpr int   kTagKitPopup = 6;           // dimmer and its panel
constexpr int   kTagToast = 7;
constexpr int   kTagStopMark = 8;
constexpr int   kZPopup = 9000;
constexpr int   kZTop = 10000;
constexpr float kButtonY = 18.5f;

using Callback = std::function<void(engine::Ref*)>;

// texts: the localised text of a key with its English default
std::string             Text(const std::string& key, const std::string& english);

// the buttons' click, at full volume unless a screen asks for less
void                    PlayButtonSound(float volume = 1.0f);

// labels in the text or number font at GetFontSize(size); a box centres the text both ways
engine::Label*          MakeLabel(const std::string& text, float size, bool numberFont = false,
                                  const engine::Size& box = engine::Size());
// a sprite of the image with the anchor (0, 0)
engine::Sprite*         MakeSprite(const std::string& file);

// placing: bottom-left corner at (W / 2 - w / 2, y) of its parent; centred both ways; a row's start
void                    CentreX(engine::Node* child, const engine::Node* in, float y);
void                    Centre(engine::Node* child, const engine::Node* in);
float                   RowStart(float width, const std::vector<float>& widths, float gap);
// two nodes side by side, `gap` apart, the pair centred across `in` (its start cut to a whole unit
// where asked): widths as drawn, at their scale; a missing one takes no room. Add... adds both.
void                    PlaceSideBySide(const engine::Node* in, engine::Node* left, engine::Node* right, float gap,
                                        float leftY, float rightY, bool wholeStart = false);
void                    AddSideBySide(engine::Node* in, engine::Node* left, engine::Node* right, float gap,
                                      float leftY, float rightY, int z = 0, bool wholeStart = false);

// buttons: a menu item with its images and callback; a caption centred in it
engine::MenuItemImage*  MakeButton(const std::string& normal, const std::string& pressed, Callback callback,
                                   int tag = 0);
engine::Label*          AddCaption(engine::MenuItemImage* button, const std::string& text, float size, bool black);
// one menu at (0, 0) of the node, holding the items
void                    AddMenu(engine::Node* in, const std::vector<engine::MenuItemImage*>& items);
// the caller's button and a Cancel button (ClosePopup, the tag given) side by side at y 18.5, in one menu
void                    AddWithCancel(engine::Node* panel, engine::MenuItemImage* first, int cancelTag);

// the kit popup's start: removes the parent's tag-6 child, adds the dimmer and its panel
engine::Sprite*         AddDimmerPanel(engine::Node* parent, int panelZ);
// the title and message of the notify and select popups
void                    AddTitleAndMessage(engine::Sprite* panel, const std::string& text, float titleY);

// the dismiss button of a popup that paused the engine, anywhere inside the node; null when none
engine::Node*           FindPausedDismiss(engine::Node* node);
// the dimmer of the kit popup that holds the node (or is it); null when the node is on none
engine::Node*           KitPopupAround(engine::Node* node);

// a sprite showing its images in turn, forever
void                    RunFrames(engine::Sprite* sprite, const std::vector<std::string>& files,
                                  float secondsPerFrame);

// the run-end pictures: the selected pair running, and the best ball of the stage bobbing
void                    AddPair(engine::Node* panel, int heroId, float gap, float y);
void                    AddBobbingBall(engine::Node* panel);

} // namespace PopupKit
