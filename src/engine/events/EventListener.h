// EventListener — the common part of every listener: kind, owner node, state.
//
// A listener is attached either to a node (called in order of what is drawn on top) or with a
// fixed priority (negative: before all node listeners, positive: after them, lower first).
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    // reading
    Type                getType() const { return type_; }
    Node*               getSceneGraphNode() const { return node_; }
    int                 getFixedPriority() const { return fixedPriority_; }
    bool                isRegistered() const { return registered_; }

    // switching
    void                setEnabled(bool enabled) { enabled_ = enabled; }
    bool                isEnabled() const { return enabled_; }
    void                setPaused(bool paused) { paused_ = paused; }
    bool                isPaused() const { return paused_; }

    // set by the dispatcher
    void                attach(Node* node, int fixedPriority) { node_ = node; fixedPriority_ = fixedPriority; registered_ = true; }
    void                detach() { node_ = nullptr; registered_ = false; }

protected:
    explicit            EventListener(Type type) : type_(type) {}

private:
    Type                type_;
    Node*               node_ = nullptr;
    int                 fixedPriority_ = 0;
    bool                enabled_ = true;
    bool                paused_ = false;
    bool                registered_ = false;
};

} // namespace engine
