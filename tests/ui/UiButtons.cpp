/*
 * Searches a node tree depth first for a menu item by its caption and fires its callback directly,
 * so the search takes no account of where the item sits or what covers it.
 */
#include "UiButtons.h"

#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"

engine::MenuItemImage* FindButton(engine::Node* root, const std::string& caption) {
    if (!root) return nullptr;
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(root)) {
        // Just the item's direct children count as its caption, and the text must match exactly.
        for (engine::Node* child : item->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == caption) return item;
    }
    for (engine::Node* child : root->getChildren())
        if (engine::MenuItemImage* found = FindButton(child, caption)) return found;
    return nullptr;
}

bool Press(engine::Node* root, const std::string& caption) {
    engine::MenuItemImage* button = FindButton(root, caption);
    if (!button) return false;
    button->activate();
    return true;
}
