#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    Node*                target = nullptr;   // retained while the entry lives
    std::vector<Action*> actions;            // retained; null once removed
    std::vector<bool>    armed;              // false for actions added during this frame's step
    bool                 paused = false;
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
    entry->actions.push_back(action);
    entry->armed.push_back(!updating_);
    addedWhileUpdating_ = addedWhileUpdating_ || updating_;
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    entry.actions[index] = nullptr;
    removed_ = true;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& entry : entries_) {
        if (!entry) continue;
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i] == action) {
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
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            detach(*entry, i);
            break;
        }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i]) detach(*entry, i);
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : entries_)
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i]) detach(*entry, i);
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target))
        for (Action* a : entry->actions)
            if (a && a->getTag() == tag) return a;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<std::size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                                  [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // actions added during the loop are appended and first step in the next frame
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        for (std::size_t i = 0; i < entries_[e]->actions.size(); ++i) {
            Entry& entry = *entries_[e];
            if (entry.paused) break;
            Action* action = entry.actions[i];
            if (!action || !entry.armed[i]) continue;
            action->retain();   // a step may remove it
            action->step(dt);
            if (entries_[e]->actions[i] == action && action->isDone()) detach(*entries_[e], i);
            action->release();
        }
    }
    updating_ = false;
    // most frames add and finish nothing: then there is nothing to tidy
    if (addedWhileUpdating_)
        for (auto& entry : entries_) std::fill(entry->armed.begin(), entry->armed.end(), true);
    addedWhileUpdating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!removed_) return;
    removed_ = false;
    std::vector<Node*> released;
    for (auto& entry : entries_) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entry->actions.size(); ++i)
            if (entry->actions[i]) {
                entry->actions[kept] = entry->actions[i];
                entry->armed[kept] = entry->armed[i];
                ++kept;
            }
        entry->actions.resize(kept);
        entry->armed.resize(kept);
        if (entry->actions.empty()) {
            index_.erase(entry->target);
            released.push_back(entry->target);
            entry.reset();
        }
    }
    std::erase(entries_, nullptr);
    // last: a target may be destroyed here, and its destructor calls back in
    for (Node* target : released) target->release();
}

} // namespace engine
