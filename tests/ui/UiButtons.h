// Finding and pressing the buttons of a popup by their caption, as a player would.
#pragma once

#include <string>

namespace engine {
class MenuItemImage;
class Node;
}

// the first menu item under the node whose caption (a label child) reads the text; null when none
engine::MenuItemImage*  FindButton(engine::Node* root, const std::string& caption);
// fires the item's callback the way a release inside it does; false when there is no such button
bool                    Press(engine::Node* root, const std::string& caption);
