// ActionManager — runs every node's actions each frame.
//
// It retains an action while it runs and the target while that target has actions. Actions
// may be added or removed while a step is under way. Paused targets do not advance.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    // adding and removing
    void                addAction(Action* action, Node* target, bool paused);
    void                removeAction(Action* action);
    void                removeActionByTag(int tag, Node* target);
    void                removeAllActionsFromTarget(Node* target);
    void                removeAllActions();

    // queries
    Action*             getActionByTag(int tag, const Node* target) const;
    std::size_t         getNumberOfRunningActionsInTarget(const Node* target) const;

    // pausing
    void                pauseTarget(Node* target);
    void                resumeTarget(Node* target);

    // one frame
    void                update(float dt);

                        ActionManager();
                        ~ActionManager();
                        ActionManager(const ActionManager&) = delete;
    ActionManager&      operator=(const ActionManager&) = delete;

private:
    struct Entry;
    Entry*              find(const Node* target) const;
    void                detach(Entry& entry, std::size_t index);
    void                compact();

    std::vector<std::unique_ptr<Entry>> entries_;   // in order of first action
    std::unordered_map<const Node*, Entry*> index_;
    std::vector<Node*>  released_;                  // kept for its capacity: compact's list of done targets
    Action*             stepping_ = nullptr;        // the action whose step is under way
    bool                steppingDetached_ = false;  // ... and it was removed: released once its step returns
    bool                updating_ = false;
    bool                addedWhileUpdating_ = false;   // some actions wait for the next frame
    bool                removed_ = false;              // some entries have empty slots
};

} // namespace engine
