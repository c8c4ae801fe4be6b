/*
 * Keeps a tree of retained children sorted for drawing, and ties each node's actions, timers and
 * listeners to its place in the running scene. insertChild and detachChild are the two ends of a
 * child's stay: the one retains, places and enters it, the other exits, cleans up, erases and
 * releases it. onEnter and onExit pass down the tree and set running_, which applyPauseState
 * combines with paused_ to freeze or wake the node in the Director's scheduler and action manager.
 * Transforms are computed from the stored geometry on each request, and visit relies on the child
 * order to draw back to front.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// One counter serves every parent, so a later number means a later arrival whichever node the
// child is added to. It starts at 1; 0 is the field's value in a node that was not added yet.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

Scheduler&       scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager&   actions() { return *Director::getInstance()->getActionManager(); }
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

} // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::Node() = default;

Node::~Node() {
    // the managers keep no pointer to a node that is gone
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllActionsFromTarget(this);
    dispatcher().removeEventListenersForTarget(this);
    // A child that someone else also retains outlives this node, so its parent pointer is cleared
    // before the release.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// ---- geometry and looks ---------------------------------------------------

void Node::setPosition(const Vec2& position) { position_ = position; }
void Node::setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
// The anchor as a point inside the content: (0.5, 0.5) of a 100 by 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}
void Node::setContentSize(const Size& size) { contentSize_ = size; }
// Goes through the two virtual setters, so a subclass that overrides them sees uniform scaling
// too.
void Node::setScale(float scale) { setScaleX(scale); setScaleY(scale); }
void Node::setScale(float scaleX, float scaleY) { setScaleX(scaleX); setScaleY(scaleY); }
void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setFlippedX(bool flipped) { flippedX_ = flipped; }
void Node::setFlippedY(bool flipped) { flippedY_ = flipped; }
void Node::setVisible(bool visible) { visible_ = visible; }
void Node::setColor(const Color3B& color) { color_ = color; }
void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }

void Node::setLocalZOrder(int z) {
    // The arrival number is kept, unlike in reorderChild: a child moved from z 0 to z 1 and back
    // returns to its old place among its siblings.
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) parent_->moveIntoOrder(this);
}

// ---- children ---------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ) {
    // A child that still has a parent is ignored without a message; it must be removed from there
    // first.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child || child->parent_ || child == this) return;
    // Set after the guard, so a refused child keeps its old tag.
    child->tag_ = tag;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (!child || child->parent_ || child == this) return;
    child->name_ = name;
    insertChild(child, localZ);
}

void Node::insertChild(Node* child, int localZ) {
    // Balanced by the release in detachChild or in the destructor.
    child->retain();
    child->localZ_ = localZ;
    // The newest number sorts last within its z, which agrees with the place upper_bound finds
    // below. Both must hold, or a later sort would shuffle siblings.
    child->orderOfArrival_ = nextArrival();
    child->parent_ = this;
    // after every sibling of the same or lower z: the stable order
    const auto at = std::upper_bound(children_.begin(), children_.end(), localZ,
                                     [](int z, const Node* n) { return z < n->localZ_; });
    // With siblings at z -1, 0, 0, 2, a new child at z 0 goes in at index 3.
    children_.insert(at, child);
    // When this node is not running yet, the child is entered later by this node's own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::sortChildren() {
    // Insertion sort: the list is sorted but for the one child that changed, so this is linear and,
    // unlike std::stable_sort, allocates nothing (games re-order depths every frame).
    const auto before = [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    };
    for (std::size_t i = 1; i < children_.size(); ++i) {
        Node* const moving = children_[i];
        std::size_t j = i;
        for (; j > 0 && before(moving, children_[j - 1]); --j) children_[j] = children_[j - 1];
        children_[j] = moving;
    }
}

// the others are in order: only the one child walks to its place
void Node::moveIntoOrder(Node* child) {
    const auto before = [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    };
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end()) return;
    std::size_t i = static_cast<std::size_t>(at - children_.begin());
    // At most one of the two loops moves anything. With z values 0, 5, 2, 3 and the 5 just
    // changed, the first loop stops at once and the second shifts 2 and 3 left, leaving the child
    // at index 3.
    for (; i > 0 && before(child, children_[i - 1]); --i) children_[i] = children_[i - 1];
    for (; i + 1 < children_.size() && before(children_[i + 1], child); ++i) children_[i] = children_[i + 1];
    children_[i] = child;
}

void Node::reorderChild(Node* child, int localZ) {
    if (!child || child->parent_ != this) return;
    // A fresh number puts the child last among those of its z, even when the z itself is
    // unchanged. This is how to bring a child to the front of its equals.
    child->orderOfArrival_ = nextArrival();
    child->localZ_ = localZ;
    sortChildren();
}

// Looks at direct children only and returns the first match in draw order. Tags start as -1, so
// asking for -1 finds the first untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// The child keeps its parent and its place in the list while the exit hooks and cleanup run, so
// they can still use both. The release comes last because it may destroy the child.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // onExit or cleanup code may have moved the list
    const auto it = std::find(children_.begin(), children_.end(), child);
    // Code run above has already taken the child out and released it; a second release would
    // unbalance the count.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

// An unknown tag gives a null child, which removeChild ignores.
void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }
void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

// Works from the back, so erasing shifts nothing, and tests the list anew each time, so a child
// added by an exit hook is removed as well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Stops the work of the whole subtree but leaves its children attached, so a node removed with
// cleanup can be added again with its children, though without its old actions and timers.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    dispatcher().removeEventListenersForTarget(this);
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) child->cleanup();
}

// ---- running ----------------------------------------------------------------

void Node::onEnter() {
    // Set before applyPauseState, which reads it, and before the children are entered: a child
    // added from one of their hooks is then entered by insertChild, and the snapshot does not
    // enter it a second time.
    running_ = true;
    applyPauseState();
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared first, so that applyPauseState freezes the node and a child added from an exit hook
    // is not entered.
    running_ = false;
    applyPauseState();
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onExit();
}

void Node::pause() {
    // Kept apart from running_, so a paused node that leaves the scene and enters again is still
    // paused.
    paused_ = true;
    applyPauseState();
}

void Node::resume() {
    paused_ = false;
    applyPauseState();
}

void Node::applyPauseState() {
    // nothing of a node outside the running scene advances
    if (paused_ || !running_) {
        scheduler().pauseTarget(this);
        actions().pauseTarget(this);
    } else {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
    // Listeners follow paused_ alone; being outside the running scene does not pause them here.
    if (paused_) dispatcher().pauseEventListenersForTarget(this);
    else dispatcher().resumeEventListenersForTarget(this);
}

// ---- transforms -------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    // p' = position + R * S * (p - anchor); clockwise rotation in a y-up space
    // most nodes never turn: no trigonometry for them (cos 0 and sin 0 are exact anyway)
    float cs = 1, sn = 0;
    if (rotation_ != 0) {
        const double radians = rotation_ * std::numbers::pi / 180.0;
        cs = static_cast<float>(std::cos(radians));
        sn = static_cast<float>(std::sin(radians));
    }
    AffineTransform t;
    // At 90 degrees and scale 1, cs is 0 and sn is 1, so the point (1, 0) goes to (0, -1): from
    // right to down, which is clockwise with y up.
    t.a = cs * scaleX_;
    t.b = -sn * scaleX_;
    t.c = sn * scaleY_;
    t.d = cs * scaleY_;
    const Vec2 anchor = getAnchorPointInPoints();
    // Chosen so that the anchor lands exactly on the position. At position (100, 50), anchor point
    // (20, 10), scale 2 and no rotation, tx is 60 and ty is 30, and the anchor maps to 2 * 20 + 60
    // = 100 and 2 * 10 + 30 = 50.
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Climbs to the root, applying each parent's transform after those below it. Nothing is
    // cached, so the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().after(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Covers the node's own content size only; children that reach outside it are not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---- drawing ----------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returns before the children, so hiding a node hides its whole subtree.
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld.after(getNodeToParentTransform());
    std::size_t i = 0;
    // The index carries on into the second loop, so each child is visited once. This depends on
    // the list being sorted: a negative z behind a non-negative one would be drawn over the node.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// ---- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action started before the node enters the scene begins frozen; onEnter wakes it through
    // applyPauseState.
    actions().addAction(action, this, paused_ || !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// ---- timers -----------------------------------------------------------------

void Node::scheduleUpdate() {
    // The timer holds a bare pointer to the node, which is why the destructor must unschedule it.
    scheduler().scheduleUpdate(this, 0, paused_ || !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, paused_ || !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // A repeat of 0 means a single firing, after the delay.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

} // namespace engine
