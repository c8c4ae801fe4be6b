/*
 * Reads the running scene's node tree for what a player could see and press: buttons, popups,
 * pictures and numbers. Each query walks the tree afresh and keeps nothing between calls, so an
 * answer holds for the moment it was taken. Buttons and pictures are told apart by the file name
 * of their texture, popups by their tag. Button searches pass over whatever is hidden or disabled,
 * while picture and number searches take hidden nodes too. Searches run depth first, a parent
 * before its children, so the first match is the earliest in child order.
 */
#include "app/AutoplayScreen.h"

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/PopupKit.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace AutoplayScreen {

namespace {

// The directory is dropped, so callers compare bare names; a missing sprite or texture gives an
// empty name.
std::string FileName(const engine::Sprite* sprite) {
    const engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    return texture ? std::filesystem::path(texture->getPath()).filename().string() : std::string();
}

// a menu's items take presses only while the menu does
bool TakesPresses(const engine::MenuItemImage* item) {
    if (!item->isEnabled()) return false;
    const auto* menu = dynamic_cast<const engine::Menu*>(item->getParent());
    // An item whose parent is no menu depends on its own flag alone.
    return !menu || menu->isEnabled();
}

void Collect(engine::Node* node, std::vector<Button>& found) {
    // A hidden node hides all below it, so the descent stops here.
    if (!node->isVisible()) return;
    // The descent sees only visibility from the root down; Shown also checks the ancestors above
    // the root and that the item is running.
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(node); item && TakesPresses(item) && Shown(item))
        found.push_back({item, ImageOf(item), WorldRect(item)});
    for (engine::Node* child : node->getChildren()) Collect(child, found);
}

engine::Node* FindSprite(engine::Node* node, const std::string& image) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && FileName(sprite) == image)
        return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = FindSprite(child, image)) return found;
    return nullptr;
}

// the first number in a text: digits with grouping commas and a decimal point; a postfix letter
// ("B", "T", "aa" ...) means more than all the digits could say
std::optional<double> ReadNumber(const std::string& text) {
    std::string digits;
    std::size_t i = 0;
    while (i < text.size() && !std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // "1,234.5" gathers "1234.5"; the first character that is no digit, point or comma ends the
    // number and leaves i on it.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') digits += c;
        else if (c != ',') break;
    }
    if (digits.empty()) return std::nullopt;
    double value = std::strtod(digits.c_str(), nullptr);
    // Only a letter directly after the number scales it: "1.5B" gives 1.5e9, but "3 left" stops at
    // the space and stays 3.
    if (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) value *= 1e9;
    return value;
}

// Each label adds one number at most, and a label without digits adds none.
void CollectNumbers(const engine::Node* node, std::vector<double>& numbers) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node))
        if (const auto value = ReadNumber(label->getString())) numbers.push_back(*value);
    for (const engine::Node* child : node->getChildren()) CollectNumbers(child, numbers);
}

bool IsPopupTag(int tag) {
    return tag == PopupKit::kTagGamesPopup || tag == PopupKit::kTagSetting || tag == PopupKit::kTagPause ||
           tag == PopupKit::kTagKitPopup || tag == ListPopupFrame::kTagFrame;
}

} // namespace

engine::Scene* Running() { return engine::Director::getInstance()->getRunningScene(); }

// Looks at the scene's direct children only, and gives null for a null scene.
engine::Node* FirstChildWhere(engine::Scene* scene, bool (*matches)(engine::Node*)) {
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (matches(child)) return child;
    return nullptr;
}

engine::Rect WorldRect(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

bool Shown(const engine::Node* node) {
    if (!node || !node->isRunning()) return false;
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

std::string ImageOf(const engine::MenuItemImage* item) { return item ? FileName(item->getNormalImage()) : ""; }

std::vector<Button> Buttons(engine::Node* root) {
    std::vector<Button> found;
    if (root) Collect(root, found);
    return found;
}

std::optional<Button> Find(engine::Node* root, const std::string& image) {
    for (const Button& button : Buttons(root))
        if (button.image == image) return button;
    return std::nullopt;
}

// With lists nested in one another, the centre must show in every one of them; a button in no list
// passes.
bool InsideItsLists(const Button& button) {
    const engine::Vec2 centre = button.Centre();
    for (const engine::Node* n = button.item->getParent(); n; n = n->getParent()) {
        const auto* list = dynamic_cast<const engine::ScrollView*>(n);
        if (!list) continue;
        // A 200 by 100 view, for example, counts from (4, 4) to (196, 96) in the list's own space,
        // before the transform to world space.
        const engine::Size view = list->getViewSize();
        // a margin, so the press is not on the very edge of what shows
        const engine::Rect shown =
            list->getNodeToWorldTransform().applyToRect({4, 4, view.width - 8, view.height - 8});
        if (!shown.containsPoint(centre)) return false;
    }
    return true;
}

// Only direct children of the layer count, and a hidden popup is passed over for the next one
// beneath it.
engine::Node* FrontPopup(const engine::Node* layer) {
    if (!layer) return nullptr;
    // children are kept in drawing order: the last one with a popup tag is on top
    const std::vector<engine::Node*>& children = layer->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (IsPopupTag((*it)->getTag()) && (*it)->isVisible()) return *it;
    return nullptr;
}

engine::Node* FindImage(engine::Node* root, const std::string& image) {
    return root ? FindSprite(root, image) : nullptr;
}

std::vector<double> NumbersIn(const engine::Node* root) {
    std::vector<double> numbers;
    if (root) CollectNumbers(root, numbers);
    return numbers;
}

std::optional<double> NumberIn(const engine::Node* root) {
    const std::vector<double> numbers = NumbersIn(root);
    return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

} // namespace AutoplayScreen
