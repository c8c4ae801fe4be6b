/*
 * Slides a container node behind a clipped window, by finger, by throw or by animation. Touches
 * reach touchBegan, touchMoved and touchEnded through a listener on a topmost proxy child, while a
 * second listener on the view itself swallows what its contents did not take. A drag moves the
 * container directly and records velocity_; its release schedules step, which runs each frame
 * until the content rests. Drags, throws and setContentOffset all pass through moveContainer,
 * which tells the delegate. tracking_ marks a finger being followed and holds step back meanwhile.
 */
#include "engine/scene/ScrollView.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr const char* kMotionKey = "ScrollView.motion";
constexpr float kFriction = 3.5f;      // velocity falls by e^-k per second
constexpr float kSpring = 14.0f;       // how fast an overscroll returns
constexpr float kStopSpeed = 8.0f;     // units per second

EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

// The extra retain keeps the listener alive while it is not registered; the destructor gives it
// back.
EventListenerTouchOneByOne* makeListener(bool swallow) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(swallow);
    return listener;
}

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

ScrollView::ScrollView() {
    // This listener does not swallow, so a button in the container still gets the touch that may
    // turn into a drag.
    dragListener_ = makeListener(false);
    dragListener_->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t); };
    dragListener_->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t); };
    dragListener_->onTouchEnded = [this](Touch*, Event*) { touchEnded(); };
    dragListener_->onTouchCancelled = [this](Touch*, Event*) { touchEnded(); };
    blockListener_ = makeListener(true);
    // Claiming the touch here, with swallowing on, keeps it from nodes below the view. With touch
    // disabled it passes through.
    blockListener_->onTouchBegan = [this](Touch* t, Event*) {
        return touchEnabled_ && containsWorldPoint(t->getLocation());
    };
}

// The listeners' callbacks capture this, so they leave the dispatcher before the view is gone.
ScrollView::~ScrollView() {
    dispatcher().removeEventListener(dragListener_);
    dispatcher().removeEventListener(blockListener_);
    dragListener_->release();
    blockListener_->release();
}

bool ScrollView::init(const Size& viewSize, Node* container) {
    touchProxy_ = Node::create();
    // Node's own addChild is called because the override forwards to container_, which is still
    // null here.
    Node::addChild(touchProxy_, std::numeric_limits<int>::max());
    setViewSize(viewSize);
    setContainer(container);
    return true;
}

void ScrollView::onEnter() {
    Node::onEnter();
    // cleanup drops a node's listeners; a view put back on screen takes touches again
    if (!dragListener_->isRegistered()) dispatcher().addEventListenerWithSceneGraphPriority(dragListener_, touchProxy_);
    if (!blockListener_->isRegistered()) dispatcher().addEventListenerWithSceneGraphPriority(blockListener_, this);
}

void ScrollView::onExit() {
    // The touch's end may not arrive once the view is off screen, and a tracking_ left set would
    // make touchBegan refuse new touches.
    tracking_ = dragging_ = false;
    Node::onExit();
}

// ---- view and container ---------------------------------------------------------

void ScrollView::setContainer(Node* container) {
    if (!container) container = Node::create();
    // Setting the same container again changes nothing, so its offset survives.
    if (container == container_) return;
    if (container_) removeChild(container_);
    container_ = container;
    // With the anchor at the corner, the position is the bottom-left of the content at any scale,
    // as minContainerOffset assumes.
    container_->setAnchorPoint({0, 0});
    container_->setPosition(0, 0);
    Node::addChild(container_, 0);
}

void ScrollView::addChild(Node* child) { addChild(child, child ? child->getLocalZOrder() : 0); }
void ScrollView::addChild(Node* child, int localZ) { container_->addChild(child, localZ); }
void ScrollView::addChild(Node* child, int localZ, int tag) { container_->addChild(child, localZ, tag); }
void ScrollView::addChild(Node* child, int localZ, const std::string& name) {
    container_->addChild(child, localZ, name);
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    // The override would resize the container instead of the view.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    if (container_) container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return container_->getContentSize(); }

// ---- offset -------------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// The offset at which the content's top-right corner meets the view's. A view 300 high over
// content 1000 high gives -700; content 200 high gives +100, which is above the maximum of 0.
Vec2 ScrollView::minContainerOffset() const {
    const Size& content = container_->getContentSize();
    return {viewSize_.width - content.width * container_->getScaleX(),
            viewSize_.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

Vec2 ScrollView::clamp(Vec2 offset) const {
    // content smaller than the view rests at its top-left corner, where a list starts
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    // With a 300 x 300 view and 200 x 200 content, lo is (100, 100) and the result (0, 100): x
    // falls to the left edge because min is applied last, y takes lo.y so the tops meet.
    return {std::min(std::max(offset.x, lo.x), hi.x), lo.y > hi.y ? lo.y : std::min(std::max(offset.y, lo.y), hi.y)};
}

// Drops movement along axes that do not scroll. touchMoved also measures the drag threshold with
// it, so a sideways swipe on a vertical view does not start a drag.
Vec2 ScrollView::allowed(Vec2 delta) const {
    switch (direction_) {
    case Direction::NONE: return {};
    case Direction::HORIZONTAL: return {delta.x, 0};
    case Direction::VERTICAL: return {0, delta.y};
    case Direction::BOTH: break;
    }
    return delta;
}

// The delegate hears only of real changes, and hears after the move, so it reads the new offset.
void ScrollView::moveContainer(Vec2 offset) {
    if (offset == container_->getPosition()) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// The offset is used as given, without clamping. Clearing velocity_ ends a throw in progress,
// which would otherwise carry on from the new place.
void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    velocity_ = {};
    if (!animated) {
        animating_ = false;
        moveContainer(offset);
        return;
    }
    animating_ = true;
    animTarget_ = offset;
    startMotion();
}

// ---- touches ----------------------------------------------------------------------------

bool ScrollView::containsWorldPoint(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) tracking_ = dragging_ = false;
}

bool ScrollView::touchBegan(Touch* touch) {
    // A second finger is refused while one is tracked.
    if (!touchEnabled_ || tracking_ || !containsWorldPoint(touch->getLocation())) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    tracking_ = true;
    // touchMoved_ keeps its value after the release until the next touch, so a later handler can
    // still tell a drag from a tap.
    dragging_ = touchMoved_ = false;
    animating_ = false;
    velocity_ = {};
    lastMoveTime_ = Director::getInstance()->getTotalTime();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!tracking_) return;
    if (!dragging_) {
        // Measured from where the touch began, so slow movement adds up: 5 units and then 4 more
        // the same way make 9 and start the drag. The distance covered before that is not made up;
        // only the current delta is applied.
        if (allowed(touch->getLocation() - touch->getStartLocation()).length() < kDragThreshold) return;
        dragging_ = touchMoved_ = true;
    }
    const Vec2 delta = allowed(touch->getDelta());
    Vec2 next = getContentOffset() + delta;
    if (!(clamp(next) == next)) {
        // past the edge the content follows at half the finger's pace, or not at all
        next = bounceable_ ? getContentOffset() + delta * 0.5f : clamp(next);
    }
    moveContainer(next);
    const double now = Director::getInstance()->getTotalTime();
    // The floor keeps two moves with the same time from dividing by zero; a delta of 10 then
    // counts as 1200 units per second at most.
    const float dt = static_cast<float>(std::max(now - lastMoveTime_, 1.0 / 120));
    velocity_ = delta * (1.0f / dt);
    lastMoveTime_ = now;
}

void ScrollView::touchEnded() {
    if (!tracking_) return;
    tracking_ = false;
    // A tap ends here without starting a motion. If step was still scheduled when the finger came
    // down, it resumes now.
    if (!dragging_) return;
    dragging_ = false;
    // a finger that stopped before lifting throws nothing
    if (Director::getInstance()->getTotalTime() - lastMoveTime_ > 0.1) velocity_ = {};
    // Needed even with no velocity, since content dragged past its edge has to spring back.
    startMotion();
}

// ---- motion after release ------------------------------------------------------------------

void ScrollView::startMotion() {
    // Throws and animations share one scheduled entry, and step picks between them by animating_.
    if (!isScheduled(kMotionKey)) schedule([this](float dt) { step(dt); }, kMotionKey);
}

void ScrollView::step(float dt) {
    if (tracking_) return;
    Vec2 offset = getContentOffset();
    if (animating_) {
        // At 60 frames per second this covers about 23% of the remaining distance each frame. The
        // cap at 1 keeps a long frame from overshooting the target.
        const float k = std::min(1.0f, dt * kSpring);
        offset = offset + (animTarget_ - offset) * k;
        // The approach only gets ever closer, so the last half unit is closed in one jump.
        if ((animTarget_ - offset).length() < 0.5f) {
            offset = animTarget_;
            animating_ = false;
        }
        moveContainer(offset);
        // Checked again because the delegate may have begun a new animation during moveContainer,
        // which then still needs the schedule.
        if (!animating_) unschedule(kMotionKey);
        return;
    }
    offset = offset + velocity_ * dt;
    // The exponential makes the decay depend on time and not on frame count: about 3% of the speed
    // is left after a second, and a throw at 700 units per second glides roughly 200 units.
    velocity_ = velocity_ * std::exp(-kFriction * dt);
    const Vec2 inside = clamp(offset);
    if (!(inside == offset)) {
        // outside the content: brake hard and spring back
        velocity_ = velocity_ * std::exp(-kSpring * dt);
        offset = offset + (inside - offset) * std::min(1.0f, dt * kSpring);
    }
    const bool slow = velocity_.length() < kStopSpeed;
    // Being slow is not enough: content still past its edge goes on springing until it is within
    // half a unit.
    if (slow && (clamp(offset) - offset).length() < 0.5f) {
        offset = clamp(offset);
        velocity_ = {};
        // Unscheduled before the delegate is told, so an animation it starts from there is
        // scheduled afresh.
        unschedule(kMotionKey);
    }
    moveContainer(offset);
}

// ---- drawing -------------------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    const AffineTransform toWorld = parentToWorld.after(getNodeToParentTransform());
    // The clip is pushed in world coordinates and encloses the whole visit of the children. Each
    // push needs its pop, so the return for a hidden view comes before it.
    renderer.pushClip(toWorld.applyToRect({0, 0, viewSize_.width, viewSize_.height}));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

} // namespace engine
