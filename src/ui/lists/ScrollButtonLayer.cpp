/*
 * Turns raw touches into taps for a button that lies in a scrolling list. Entering the scene
 * registers a listener. A press must begin on the button and inside GameHelper's rectScroll, a
 * move beyond the slop drops it, and the lift calls the callback only if the press still stands.
 * bPressed carries that state from one touch handler to the next; cancelling, switching touches
 * off and leaving the scene all end it through Unpress.
 */
#include "ui/lists/ScrollButtonLayer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"

namespace {

engine::EventDispatcher& Dispatcher() { return *engine::Director::getInstance()->getEventDispatcher(); }

} // namespace

ScrollButtonLayer* ScrollButtonLayer::buttonWithFile(const std::string& normal, const std::string& selected,
                                                     const std::string& disabled, const Callback& callback) {
    auto* button = new ScrollButtonLayer();
    if (!button->initWithFile(normal, selected, disabled, callback)) {
        button->release();
        return nullptr;
    }
    // The pool now owns the only reference, so the caller has to add the button to a parent or
    // retain it to keep it.
    button->autorelease();
    return button;
}

bool ScrollButtonLayer::initWithFile(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const Callback& callback) {
    if (!init(normal, selected, disabled, callback)) return false;
    setAnchorPoint({0, 0});
    fnCallback = callback;
    bPressed = false;
    bTouchEnable = true;
    return true;
}

ScrollButtonLayer::~ScrollButtonLayer() {
    // Covers a button that dies while it still holds its listener: the listener's lambdas capture
    // this and would otherwise call into a destroyed object.
    if (pTouchListener) Dispatcher().removeEventListener(pTouchListener.get());
}

void ScrollButtonLayer::SetTouchEnable(bool enabled) {
    bTouchEnable = enabled;
    // Drops a press in progress too, so the coming lift does not fire, even if touches are
    // switched on again before it.
    if (!enabled) Unpress();
}

// ---- hit tests ----------------------------------------------------------------------------

engine::Rect ScrollButtonLayer::rect() const {
    const engine::Sprite* normal = getNormalImage();
    // The size is taken unscaled because containsTouchLocation first converts the touch into the
    // button's own space. Without a normal image the node's own size stands in.
    const engine::Size size = normal ? normal->getContentSize() : getContentSize();
    return {0, 0, size.width, size.height};
}

bool ScrollButtonLayer::containsTouchLocation(const engine::Touch* touch) const {
    // the rectangle starts at the button's corner whatever its anchor
    return touch && rect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool ScrollButtonLayer::CheckScrollButtonEnable(const engine::Touch* touch) const {
    // Compares world coordinates directly with rectScroll, so whoever sets that rectangle must
    // give it in the same space.
    return touch && GameHelper::getInstance()->rectScroll.containsPoint(touch->getLocation());
}

// ---- the scene ------------------------------------------------------------------------------

void ScrollButtonLayer::onEnter() {
    engine::MenuItemImage::onEnter();
    if (!pTouchListener) {
        // not swallowing: the same touch drives the scroll view under the button
        pTouchListener = engine::EventListenerTouchOneByOne::create();
        pTouchListener->setSwallowTouches(false);
        pTouchListener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return TouchBegan(t); };
        pTouchListener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { TouchMoved(t); };
        pTouchListener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { TouchEnded(t); };
        pTouchListener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { Unpress(); };
    }
    if (!pTouchListener->isRegistered()) Dispatcher().addEventListenerWithSceneGraphPriority(pTouchListener.get(), this);
}

void ScrollButtonLayer::onExit() {
    if (pTouchListener) Dispatcher().removeEventListener(pTouchListener.get());
    // Dropping the listener makes the next onEnter build and register a new one.
    pTouchListener.reset();
    Unpress();
    engine::MenuItemImage::onExit();
}

// ---- tap recognition --------------------------------------------------------------------------

bool ScrollButtonLayer::TouchBegan(engine::Touch* touch) {
    // the part of the list under the frame is hidden: no press there
    if (!bTouchEnable || !isEnabled() || !CheckScrollButtonEnable(touch) || !containsTouchLocation(touch))
        return false;
    selected();
    bPressed = true;
    // Kept as the fixed point for the slop: TouchMoved measures from here, not from the previous
    // move.
    ptTouchStart = touch->getLocation();
    return true;
}

void ScrollButtonLayer::TouchMoved(engine::Touch* touch) {
    // Moves outside the visible list are not measured; TouchEnded turns down a lift out there by
    // its own check. Inside, a start at (100, 200) and a move to (106, 208) give a distance of 10
    // and keep the press, while one point more ends it for good, even if the finger comes back.
    if (!CheckScrollButtonEnable(touch)) return;
    // a drag of exactly the slop is still a tap
    if (ptTouchStart.distance(touch->getLocation()) > kTapSlop) Unpress();
}

void ScrollButtonLayer::TouchEnded(engine::Touch* touch) {
    // Read before Unpress, which clears bPressed.
    const bool fire = bPressed && bTouchEnable && CheckScrollButtonEnable(touch);
    Unpress();
    if (!fire || !fnCallback) return;
    // the callback may close the list and with it this button
    engine::RefPtr<ScrollButtonLayer> keep(this);
    // The call runs on a copy, so the function object stays intact even if fnCallback is replaced
    // meanwhile.
    const Callback callback = fnCallback;
    callback(this);
}

void ScrollButtonLayer::Unpress() {
    bPressed = false;
    unselected();
}
