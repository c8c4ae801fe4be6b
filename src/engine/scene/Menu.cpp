/*
 * Follows one touch at a time from press to release and activates the item under it. The menu's
 * listener passes touches to touchBegan, which stores a retained item in pressed_; later events
 * act on that item until touchEnded or touchCancelled clears it. Visibility, the enabled flag and
 * enclosing scroll views are checked again at release, as they may change during the press.
 * Registration happens on entering the scene.
 */
#include "engine/scene/Menu.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ScrollView.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItemImage*>& items) { return createAutoreleased<Menu>(items); }

Menu::Menu() {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    // The callbacks hold a bare this, so the destructor must take the listener out of the
    // dispatcher before the menu goes.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { touchEnded(t); };
    listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
}

Menu::~Menu() {
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
    if (pressed_) pressed_->release();
}

bool Menu::init(const std::vector<MenuItemImage*>& items) {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
    for (MenuItemImage* item : items)
        if (item) addChild(item);
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    // cleanup drops the listeners of a node; a menu put back on screen takes touches again
    if (!listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void Menu::onExit() {
    // Leaving the scene in mid-press would otherwise keep the item held and showing its selected
    // image.
    touchCancelled();
    Node::onExit();
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) touchCancelled();
}

// ---- touches ------------------------------------------------------------------

bool Menu::canTakeTouches() const {
    if (!enabled_) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Menu::insideScrollViews(Vec2 worldPoint) const {
    // With nested scroll views the point must lie in all of them, so an item scrolled out of sight
    // cannot be pressed.
    for (const Node* n = getParent(); n; n = n->getParent())
        if (const auto* view = dynamic_cast<const ScrollView*>(n); view && !view->containsWorldPoint(worldPoint))
            return false;
    return true;
}

bool Menu::scrollViewDragging() const {
    for (const Node* n = getParent(); n; n = n->getParent())
        if (const auto* view = dynamic_cast<const ScrollView*>(n); view && view->isDragging()) return true;
    return false;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    // Item rectangles are relative to the menu, so the point is brought into the same space.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& children = getChildren();
    // the top-most item wins
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while an item is held. Returning false leaves the touch
    // unclaimed.
    if (pressed_ || !canTakeTouches() || !insideScrollViews(touch->getLocation())) return false;
    MenuItemImage* item = itemAt(touch->getLocation());
    if (!item) return false;
    pressed_ = item;
    // Keeps the item alive if it is removed from the menu during the press.
    pressed_->retain();
    pressed_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!pressed_) return;
    if (scrollViewDragging()) {
        touchCancelled();   // the list moves instead
        return;
    }
    // Asking itemAt() again also unselects an item that was hidden, disabled or covered meanwhile.
    // Sliding back on selects it again.
    if (itemAt(touch->getLocation()) == pressed_) pressed_->selected();
    else pressed_->unselected();
}

void Menu::touchEnded(Touch* touch) {
    if (!pressed_) return;
    MenuItemImage* item = pressed_;
    // Cleared before activate(), because the handler may disable the menu or take it off screen,
    // and touchCancelled() would then release the item a second time. The reference is held until
    // the handler returns.
    pressed_ = nullptr;
    item->unselected();
    if (canTakeTouches() && !scrollViewDragging() && itemAt(touch->getLocation()) == item) item->activate();
    item->release();
}

// Ends a press without activating; with nothing pressed it does nothing, so callers need not
// check.
void Menu::touchCancelled() {
    if (!pressed_) return;
    MenuItemImage* item = pressed_;
    pressed_ = nullptr;
    item->unselected();
    item->release();
}

// ---- layout and looks -------------------------------------------------------------

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding leaves gaps only between items. Heights 40 and 20 with padding
    // 5 make 65, so y starts at 32.5 and the items land at 12.5 and -22.5, first child on top.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Runs left to right: widths 60 and 40 with padding 10 make 110, so x starts at -55 and the
    // items land at -25 and 35.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::setColor(const Color3B& color) {
    Node::setColor(color);
    // Replaces the children's own colours instead of blending with them.
    for (Node* child : getChildren()) child->setColor(color);
}

void Menu::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

} // namespace engine
