/*
 * Keeps the registered listeners and brings touches and keys to them. Queued input waits in queue_
 * until dispatchQueued replays it, in arrival order, through the same dispatchTouch and
 * dispatchKey that direct delivery uses. A touch's began is offered down the ordered listeners,
 * and those that accept it are stored in claims_ under the touch id; its later phases go to these
 * claimers alone. Keys have no such memory and are ordered afresh for each event. Callbacks may
 * add or remove listeners while an event is delivered, because the loops run over retained copies
 * and check each listener's state just before calling it.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/events/Event.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// ---- registering ----------------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A registered listener is ignored, so it can't be listed twice; to move it to another node or
    // priority, remove it first.
    if (!listener || !node || listener->isRegistered()) return;
    listener->attach(node, 0);
    // Takes over the node's present state, so a listener added to a paused node stays silent until
    // it is resumed.
    listener->setPaused(node->isPaused());
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->isRegistered()) return;
    // priority 0 belongs to node listeners; treat it as "just after them"
    listener->attach(nullptr, priority == 0 ? 1 : priority);
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    RefPtr<EventListener> keep = *it;   // erase must not end it before detach
    listeners_.erase(it);
    keep->detach();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Matches are gathered first because removeEventListener erases from listeners_, which would
    // invalidate a loop running over it.
    std::vector<RefPtr<EventListener>> removed;
    for (auto& l : listeners_)
        if (l->getSceneGraphNode() == node) removed.push_back(l);
    for (auto& l : removed) removeEventListener(l.get());
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
}

void EventDispatcher::removeAllEventListeners() {
    const std::vector<RefPtr<EventListener>> all = std::move(listeners_);
    listeners_.clear();
    // Detaching clears the registered flag, which makes a delivery already under way skip these
    // listeners although its own copy still holds them.
    for (auto& l : all) l->detach();
    claims_.clear();
    touches_.clear();
    queue_.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    for (auto& l : listeners_)
        if (l->getSceneGraphNode() == node) l->setPaused(true);
    if (recursive)
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    for (auto& l : listeners_)
        if (l->getSceneGraphNode() == node) l->setPaused(false);
    if (recursive)
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
}

// ---- order ------------------------------------------------------------------------

namespace {

using ByNode = std::unordered_map<const Node*, std::vector<EventListener*>>;

// nodes in draw order, skipping hidden subtrees; each node's listeners in registration order,
// reversed so that the final reversal puts them back
void collectDrawOrder(const Node* node, const ByNode& byNode, std::vector<EventListener*>& out) {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // The split relies on children being sorted by local z order. With children at -1, 0 and 2 the
    // order is -1, the node itself, 0, 2; once reversed, the child at 2 is asked first and the one
    // at -1 last.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], byNode, out);
    if (const auto it = byNode.find(node); it != byNode.end())
        out.insert(out.end(), it->second.rbegin(), it->second.rend());
    for (; i < children.size(); ++i) collectDrawOrder(children[i], byNode, out);
}

} // namespace

// Builds a retained snapshot of one listener type, so a listener added by a callback waits for the
// next event. Fixed priorities 3, -1, -5 and 1 plus some node listeners come out as -5, -1, the
// node listeners, 1, 3; the stable sort keeps equal priorities in registration order. Node
// listeners outside the root's tree or in a hidden subtree are left out.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(int type) const {
    std::vector<EventListener*> before, after;
    ByNode byNode;
    for (const auto& l : listeners_) {
        if (static_cast<int>(l->getType()) != type) continue;
        if (l->getSceneGraphNode()) byNode[l->getSceneGraphNode()].push_back(l.get());
        else (l->getFixedPriority() < 0 ? before : after).push_back(l.get());
    }
    const auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->getFixedPriority() < b->getFixedPriority();
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    std::vector<EventListener*> drawn;
    const Node* root = root_ ? root_ : Director::getInstance()->getRunningScene();
    // Without a root the node listeners are dropped, while those with a fixed priority are still
    // returned.
    if (root && !byNode.empty()) collectDrawOrder(root, byNode, drawn);
    std::reverse(drawn.begin(), drawn.end());   // top-most first

    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(before.size() + drawn.size() + after.size());
    for (auto* list : {&before, &drawn, &after})
        for (EventListener* l : *list) ordered.emplace_back(l);
    return ordered;
}

// Asked again before each call rather than once per event, since an earlier callback may have
// disabled, paused or removed this listener or stopped its node.
bool EventDispatcher::canReceive(const EventListener& listener) const {
    if (!listener.isRegistered() || !listener.isEnabled() || listener.isPaused()) return false;
    const Node* node = listener.getSceneGraphNode();
    return !node || node->isRunning();
}

// ---- touches ------------------------------------------------------------------------

void EventDispatcher::dispatchTouch(Phase phase, int id, Vec2 point) {
    Event event(Event::Type::Touch);
    if (phase == Phase::Began) {
        RefPtr<Touch> touch(new Touch());
        touch->release();   // the RefPtr holds the only reference
        touch->begin(id, point);
        touches_[id] = touch;
        // A began for an id whose last touch never ended starts afresh, without the old claimers.
        claims_.erase(id);
        for (const auto& l : orderedListeners(static_cast<int>(EventListener::Type::TouchOneByOne))) {
            if (event.isStopped()) break;
            if (!canReceive(*l)) continue;
            auto& touchListener = static_cast<EventListenerTouchOneByOne&>(*l);
            if (!touchListener.onTouchBegan) continue;
            event.setCurrentTarget(l->getSceneGraphNode());
            if (!touchListener.onTouchBegan(touch.get(), &event)) continue;
            // The claim is stored before the loop can stop, so a listener that calls
            // stopPropagation and returns true still gets the rest of the touch. If A claims
            // without swallowing, B claims and swallows, and C comes after them, the claimers are
            // A and B, and C is not asked.
            claims_[id].push_back(l);
            if (touchListener.isSwallowTouches()) break;
        }
        return;
    }

    const auto touchIt = touches_.find(id);
    if (touchIt == touches_.end()) return;   // a move or end without a began
    // This reference keeps the touch alive for the callbacks after the map entry is erased below.
    RefPtr<Touch> touch = touchIt->second;
    touch->moveTo(point);
    // Iterating over a copy lets a callback change claims_, for instance by dispatching another
    // touch, without breaking this loop.
    std::vector<RefPtr<EventListener>> claimers;
    if (const auto it = claims_.find(id); it != claims_.end()) claimers = it->second;
    // The records go before the callbacks run, so a callback that begins a new touch with the same
    // id doesn't have it erased afterwards.
    if (phase != Phase::Moved) {
        touches_.erase(id);
        claims_.erase(id);
    }
    for (const auto& l : claimers) {
        if (event.isStopped()) break;
        // Looser than canReceive: neither the node's running state nor its visibility is checked,
        // so a claimer whose node was hidden in mid-touch still hears of the end.
        if (!l->isRegistered() || !l->isEnabled() || l->isPaused()) continue;
        auto& touchListener = static_cast<EventListenerTouchOneByOne&>(*l);
        const auto& callback = phase == Phase::Moved   ? touchListener.onTouchMoved
                               : phase == Phase::Ended ? touchListener.onTouchEnded
                                                       : touchListener.onTouchCancelled;
        if (!callback) continue;
        event.setCurrentTarget(l->getSceneGraphNode());
        callback(touch.get(), &event);
    }
}

void EventDispatcher::dispatchTouchBegan(int id, Vec2 p) { dispatchTouch(Phase::Began, id, p); }
void EventDispatcher::dispatchTouchMoved(int id, Vec2 p) { dispatchTouch(Phase::Moved, id, p); }
void EventDispatcher::dispatchTouchEnded(int id, Vec2 p) { dispatchTouch(Phase::Ended, id, p); }
void EventDispatcher::dispatchTouchCancelled(int id, Vec2 p) { dispatchTouch(Phase::Cancelled, id, p); }

// ---- keys ---------------------------------------------------------------------------

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    Event event(Event::Type::Keyboard);
    // A release is not tied to its press: it may reach a listener that was added or shown in
    // between and never saw the key go down.
    for (const auto& l : orderedListeners(static_cast<int>(EventListener::Type::Keyboard))) {
        if (event.isStopped()) break;
        if (!canReceive(*l)) continue;
        auto& keyListener = static_cast<EventListenerKeyboard&>(*l);
        const auto& callback = pressed ? keyListener.onKeyPressed : keyListener.onKeyReleased;
        if (!callback) continue;
        event.setCurrentTarget(l->getSceneGraphNode());
        callback(key, &event);
    }
}

// ---- the queue ------------------------------------------------------------------------

void EventDispatcher::queueTouchBegan(int id, Vec2 p) { queue_.push_back({Phase::Began, id, p, KeyCode::None}); }
void EventDispatcher::queueTouchMoved(int id, Vec2 p) { queue_.push_back({Phase::Moved, id, p, KeyCode::None}); }
void EventDispatcher::queueTouchEnded(int id, Vec2 p) { queue_.push_back({Phase::Ended, id, p, KeyCode::None}); }
void EventDispatcher::queueTouchCancelled(int id, Vec2 p) {
    queue_.push_back({Phase::Cancelled, id, p, KeyCode::None});
}
void EventDispatcher::queueKey(KeyCode key, bool pressed) {
    queue_.push_back({pressed ? Phase::KeyDown : Phase::KeyUp, 0, {}, key});
}

void EventDispatcher::dispatchQueued() {
    // input queued by a listener waits for the next frame
    std::vector<Queued> batch;
    batch.swap(queue_);
    for (const Queued& q : batch) {
        if (q.phase == Phase::KeyDown || q.phase == Phase::KeyUp) dispatchKey(q.key, q.phase == Phase::KeyDown);
        else dispatchTouch(q.phase, q.id, q.point);
    }
}

} // namespace engine
