// Scheduler — per-frame updates and timers, per target.
//
// A repeating timer fires once for each whole interval of elapsed time (several times in a long
// frame, each with the interval as dt) and carries the remainder; interval 0 fires every frame.
// Timers may be added or removed from inside any callback; those added during a frame start
// counting on the next one. Paused targets do not advance.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    // per-frame updates, lower priority first, then in order of scheduling
    void                scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void                unscheduleUpdate(const void* target);

    // timers: fires repeat + 1 times (kRepeatForever: until unscheduled); the first after `delay`
    // when delay > 0, otherwise after one interval
    void                schedule(Callback callback, const void* target, float interval, unsigned repeat,
                                 float delay, bool paused, const std::string& key);
    void                unschedule(const std::string& key, const void* target);
    void                unscheduleAllForTarget(const void* target);   // its timers and its update
    void                unscheduleAll();
    bool                isScheduled(const std::string& key, const void* target) const;

    // pausing
    void                pauseTarget(const void* target);
    void                resumeTarget(const void* target);
    bool                isTargetPaused(const void* target) const;

    // one frame
    void                update(float dt);

                        Scheduler();
                        ~Scheduler();
                        Scheduler(const Scheduler&) = delete;
    Scheduler&          operator=(const Scheduler&) = delete;

private:
    struct Timer;
    struct TargetTimers;
    struct Update;

    TargetTimers*       findTarget(const void* target) const;
    void                tick(TargetTimers& owner, Timer& timer, double dt);
    void                fire(Timer& timer, float dt);
    void                compact();

    std::vector<std::unique_ptr<TargetTimers>> targets_;
    std::vector<std::unique_ptr<Update>>       updates_;
    std::vector<std::unique_ptr<Update>>       pendingUpdates_;   // scheduled during a frame
    uint64_t            nextOrder_ = 0;
    bool                updating_ = false;
    bool                untidy_ = false;   // something is dead, or waits to join the updates
};

} // namespace engine
