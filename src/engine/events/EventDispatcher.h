// EventDispatcher — delivers touches and keys to listeners.
//
// Node listeners are asked in order of what is drawn on top (reverse draw order), and only
// while their node is running, visible with all its ancestors, and not paused. Input from the
// window is queued and delivered at the start of the next frame; tests may dispatch directly.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"
#include "engine/events/Touch.h"

#include <map>
#include <vector>

namespace engine {

class Node;

class EventDispatcher {
public:
    // registering (the dispatcher retains each listener)
    void                addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void                addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void                removeEventListener(EventListener* listener);
    void                removeEventListenersForTarget(Node* node, bool recursive = false);
    void                removeAllEventListeners();
    void                pauseEventListenersForTarget(Node* node, bool recursive = false);
    void                resumeEventListenersForTarget(Node* node, bool recursive = false);

    // queued input, delivered by dispatchQueued at the start of a frame
    void                queueTouchBegan(int id, Vec2 designPoint);
    void                queueTouchMoved(int id, Vec2 designPoint);
    void                queueTouchEnded(int id, Vec2 designPoint);
    void                queueTouchCancelled(int id, Vec2 designPoint);
    void                queueKey(KeyCode key, bool pressed);
    void                dispatchQueued();

    // direct delivery
    void                dispatchTouchBegan(int id, Vec2 designPoint);
    void                dispatchTouchMoved(int id, Vec2 designPoint);
    void                dispatchTouchEnded(int id, Vec2 designPoint);
    void                dispatchTouchCancelled(int id, Vec2 designPoint);
    void                dispatchKey(KeyCode key, bool pressed);

    // the root whose tree orders node listeners (the director's running scene when unset)
    void                setSceneRoot(Node* root) { root_ = root; }

                        EventDispatcher() = default;
                        ~EventDispatcher();
                        EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher&    operator=(const EventDispatcher&) = delete;

private:
    enum class Phase { Began, Moved, Ended, Cancelled, KeyDown, KeyUp };
    struct Queued {
        Phase   phase;
        int     id;
        Vec2    point;
        KeyCode key;
    };

    std::vector<RefPtr<EventListener>> orderedListeners(int type) const;
    bool                canReceive(const EventListener& listener) const;
    void                dispatchTouch(Phase phase, int id, Vec2 point);

    std::vector<RefPtr<EventListener>> listeners_;            // in order of registration
    std::map<int, RefPtr<Touch>>       touches_;              // by id, while down
    std::map<int, std::vector<RefPtr<EventListener>>> claims_;   // touch id -> claimers in order
    std::vector<Queued>                queue_;
    Node*               root_ = nullptr;
};

} // namespace engine
