#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    struct Slot {
        Action*          action;             // retained; null once removed
        bool             armed;              // false for an action added during this frame's step
    };
    Node*                target = nullptr;   // retained while the entry lives
    std::vector<Slot>    actions;
    bool                 paused = false;
    bool                 holes = false;      // some slots are null
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    const auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        target->retain();
        index_[target] = entry;
    }
    entry->paused = paused;
    action->retain();
    entry->actions.push_back({action, !updating_});
    addedWhileUpdating_ = addedWhileUpdating_ || updating_;
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index].action;
    entry.actions[index].action = nullptr;
    entry.holes = removed_ = true;
    action->stop();
    // the action being stepped stays alive until its step returns
    if (action == stepping_) steppingDetached_ = true;
    else action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& entry : entries_) {
        if (!entry) continue;
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i].action == action) {
                detach(*entry, i);
                if (!updating_) compact();
                return;
            }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i].action && entry->actions[i].action->getTag() == tag) {
            detach(*entry, i);
            break;
        }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i].action) detach(*entry, i);
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : entries_)
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i].action) detach(*entry, i);
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target))
        for (const Entry::Slot& slot : entry->actions)
            if (slot.action && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const Entry::Slot& slot) { return slot.action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // actions added during the loop are appended and first step in the next frame; entries stay
    // where they are until the loop ends, though a step may add to any entry's list
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        Entry& entry = *entries_[e];
        for (std::size_t i = 0; i < entry.actions.size() && !entry.paused; ++i) {
            const Entry::Slot slot = entry.actions[i];
            if (!slot.action || !slot.armed) continue;
            stepping_ = slot.action;
            slot.action->step(dt);
            stepping_ = nullptr;
            if (steppingDetached_) {
                // removed by its own step: its slot is already empty
                steppingDetached_ = false;
                slot.action->release();
            } else if (slot.action->isDone()) {
                detach(entry, i);
            }
        }
    }
    updating_ = false;
    // most frames add and finish nothing: then there is nothing to tidy
    if (addedWhileUpdating_)
        for (auto& entry : entries_)
            for (Entry::Slot& slot : entry->actions) slot.armed = true;
    addedWhileUpdating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!removed_) return;
    removed_ = false;
    // the list is taken out while targets are released, should a release call back in
    std::vector<Node*> released = std::move(released_);
    released.clear();
    bool emptied = false;
    for (auto& entry : entries_) {
        if (!entry->holes) continue;
        entry->holes = false;
        std::erase_if(entry->actions, [](const Entry::Slot& slot) { return slot.action == nullptr; });
        if (entry->actions.empty()) {
            index_.erase(entry->target);
            released.push_back(entry->target);
            entry.reset();
            emptied = true;
        }
    }
    if (emptied) std::erase(entries_, nullptr);
    // last: a target may be destroyed here, and its destructor calls back in
    for (Node* target : released) target->release();
    released.clear();
    if (released_.capacity() < released.capacity()) released_ = std::move(released);
}

} // namespace engine
