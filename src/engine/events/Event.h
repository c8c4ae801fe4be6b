// Event — what a listener is handed along with its data.
#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard };

    explicit            Event(Type type) : type_(type) {}
    Type                getType() const { return type_; }
    // the node of the listener being called (null for a fixed-priority listener)
    Node*               getCurrentTarget() const { return currentTarget_; }
    void                setCurrentTarget(Node* node) { currentTarget_ = node; }
    // no later listener sees this event
    void                stopPropagation() { stopped_ = true; }
    bool                isStopped() const { return stopped_; }

private:
    Type                type_;
    Node*               currentTarget_ = nullptr;
    bool                stopped_ = false;
};

} // namespace engine
