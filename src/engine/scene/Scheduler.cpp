/*
 * Runs each frame in two passes, first the per-target updates in priority order, then the timers
 * of each target. Callbacks may change the lists being walked, so while updating_ is set entries
 * are only marked dead, new updates wait in pendingUpdates_, and new timers are appended unarmed.
 * compact() then drops the dead and merges the waiting updates, at the end of the frame or at once
 * when a change comes from outside one. untidy_ tells it whether there is anything to do.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// accumulated float frame times run a hair short of a whole interval now and then
constexpr double kEpsilon = 1e-6;
}

// One scheduled callback, identified by its key within a target. The fields from fired on are
// running state.
struct Scheduler::Timer {
    std::string key;
    Callback    callback;
    double      interval = 0;
    double      delay = 0;
    unsigned    repeat = 0;
    unsigned    fired = 0;
    // Time gathered towards the delay while waitingForDelay is set, and towards the next interval
    // after that.
    double      elapsed = 0;
    bool        waitingForDelay = false;
    bool        armed = true;    // false until the frame it was added in is over
    bool        dead = false;
};

// The timers of one target, which share a single paused flag. compact() drops the record once its
// last timer is gone.
struct Scheduler::TargetTimers {
    const void* target = nullptr;
    bool        paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
};

// A target's per-frame call. It carries its own paused flag because a target may have an update
// and no timers.
struct Scheduler::Update {
    const void* target = nullptr;
    int         priority = 0;
    uint64_t    order = 0;
    Callback    callback;
    bool        paused = false;
    bool        dead = false;
};

// Defined here because destroying the unique_ptr lists needs the complete Timer, TargetTimers and
// Update types, which the header only declares.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetTimers* Scheduler::findTarget(const void* target) const {
    for (const auto& t : targets_)
        if (t->target == target) return t.get();
    return nullptr;
}

// ---- per-frame updates --------------------------------------------------------

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    // Retires an earlier update first, so a target has at most one live update.
    unscheduleUpdate(target);
    auto entry = std::make_unique<Update>();
    entry->target = target;
    entry->priority = priority;
    entry->order = nextOrder_++;
    entry->callback = std::move(callback);
    entry->paused = paused;
    // Inserting into updates_ now would shift the entries under the index in update(), and one
    // could be called twice. Setting untidy_ makes compact() run and merge the entry.
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
        untidy_ = true;
        return;
    }
    // upper_bound lands behind equal priorities, which keeps scheduling order: a new 0 among 0, 0,
    // 5 goes in third.
    const auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& u : *list)
            if (u->target == target) u->dead = untidy_ = true;
    // During a frame the entry must outlive this call, since its own callback may be the one
    // running.
    if (!updating_) compact();
}

// ---- timers -------------------------------------------------------------------

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    TargetTimers* owner = findTarget(target);
    if (!owner) {
        targets_.push_back(std::make_unique<TargetTimers>());
        owner = targets_.back().get();
        owner->target = target;
        // The paused argument counts only for a target without timers; an existing record keeps
        // its own state.
        owner->paused = paused;
    }
    // scheduling a key again starts it over
    for (auto& t : owner->timers)
        if (t->key == key) t->dead = untidy_ = true;
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    timer->armed = !updating_;
    owner->timers.push_back(std::move(timer));
    if (!updating_) compact();
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (TargetTimers* owner = findTarget(target))
        for (auto& t : owner->timers)
            if (t->key == key) t->dead = untidy_ = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (TargetTimers* owner = findTarget(target))
        for (auto& t : owner->timers) t->dead = untidy_ = true;
    // Also tidies up the timers marked above, as it ends in compact() outside a frame.
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (auto& owner : targets_)
        for (auto& t : owner->timers) t->dead = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& u : *list) u->dead = true;
    untidy_ = true;
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    if (const TargetTimers* owner = findTarget(target))
        for (const auto& t : owner->timers)
            if (!t->dead && t->key == key) return true;
    return false;
}

// ---- pausing ------------------------------------------------------------------

void Scheduler::pauseTarget(const void* target) {
    // Only existing entries are flagged, so pausing a target with nothing scheduled leaves no
    // trace.
    if (TargetTimers* owner = findTarget(target)) owner->paused = true;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& u : *list)
            if (u->target == target) u->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (TargetTimers* owner = findTarget(target)) owner->paused = false;
    for (auto* list : {&updates_, &pendingUpdates_})
        for (auto& u : *list)
            if (u->target == target) u->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    if (const TargetTimers* owner = findTarget(target)) return owner->paused;
    for (const auto& u : updates_)
        if (u->target == target && !u->dead) return u->paused;
    return false;
}

// ---- one frame ----------------------------------------------------------------

void Scheduler::fire(Timer& timer, float dt) {
    // Counted before the call, so on its last firing a timer is already dead when the callback
    // runs. With repeat 2, the third call makes fired 3 and ends it.
    ++timer.fired;
    if (timer.repeat != kRepeatForever && timer.fired > timer.repeat) timer.dead = untidy_ = true;
    // the callback may reschedule its own key: the old timer stays, dead, until the frame's tidy-up
    timer.callback(dt);
}

// Advances one timer. With delay 1, interval 0.5 and a frame of 1.6, the delay fires with dt 1 and
// leaves 0.6, then one interval fires and 0.1 is carried over.
void Scheduler::tick(TargetTimers& owner, Timer& timer, double dt) {
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed + kEpsilon < timer.delay) return;
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
        timer.waitingForDelay = false;
        fire(timer, static_cast<float>(timer.delay));
        // Returning here keeps an interval of 0 from firing a second time in the frame that ends
        // its delay.
        if (timer.interval <= 0) {
            timer.elapsed = 0;
            return;
        }
    }
    if (timer.interval <= 0) {
        timer.elapsed = 0;
        if (!timer.dead) fire(timer, static_cast<float>(dt));
        return;
    }
    // one call per whole interval, the remainder carried to the next frame
    while (!timer.dead && !owner.paused && timer.elapsed + kEpsilon >= timer.interval) {
        // The tolerance can let a timer fire slightly early, so the remainder is clamped to keep
        // it from going negative.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        fire(timer, static_cast<float>(timer.interval));
    }
}

void Scheduler::update(float dt) {
    updating_ = true;
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Update& u = *updates_[i];
        if (u.dead || u.paused) continue;
        // an update unscheduled by its own call stays, dead, until the frame's tidy-up
        u.callback(dt);
    }
    // targets and timers added during this loop sit at the end and are not armed yet
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        for (std::size_t j = 0; j < targets_[i]->timers.size(); ++j) {
            // Looked up again on each pass, so a callback that pauses its own target stops that
            // target's remaining timers in this frame.
            TargetTimers& owner = *targets_[i];
            if (owner.paused) break;
            Timer& timer = *owner.timers[j];
            if (timer.dead || !timer.armed) continue;
            tick(owner, timer, dt);
        }
    }
    // Must be cleared before compact(), so that scheduler calls made by dying callbacks tidy up
    // after themselves.
    updating_ = false;
    for (auto& owner : targets_)
        for (auto& t : owner->timers) t->armed = true;
    compact();
}

void Scheduler::compact() {
    if (!untidy_) return;
    // Cleared before any work, so a nested call that marks something new sets it again and gets
    // its own pass.
    untidy_ = false;
    // dead entries are moved out first and destroyed last: their callbacks may own objects
    // whose destruction calls back into the scheduler
    std::vector<std::unique_ptr<Timer>> deadTimers;
    std::vector<std::unique_ptr<Update>> deadUpdates;
    std::vector<std::unique_ptr<TargetTimers>> deadTargets;
    for (auto& owner : targets_) {
        auto& timers = owner->timers;
        for (auto& t : timers)
            if (t->dead) deadTimers.push_back(std::move(t));
        std::erase(timers, nullptr);
    }
    for (auto& owner : targets_)
        if (owner->timers.empty()) deadTargets.push_back(std::move(owner));
    std::erase(targets_, nullptr);
    for (auto& u : updates_)
        if (u->dead) deadUpdates.push_back(std::move(u));
    std::erase(updates_, nullptr);
    for (auto& u : pendingUpdates_) {
        if (u->dead) {
            deadUpdates.push_back(std::move(u));
            continue;
        }
        const int priority = u->priority;
        // Waiting updates are taken in scheduling order, and each goes behind its equals, so the
        // order matches that of direct insertion.
        const auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                         [](int p, const std::unique_ptr<Update>& e) { return p < e->priority; });
        updates_.insert(at, std::move(u));
    }
    pendingUpdates_.clear();
}

} // namespace engine
