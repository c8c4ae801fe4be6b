// Action — something a node does over time, and the base kinds every action builds on.
//
// The action manager calls step(dt) each frame. Timed actions turn elapsed time into a fraction
// t and call update(t); t runs in [0,1] and is exactly 1 on the last step. Composite actions
// drive their parts through update(t) too, so leftover time flows from one part to the next.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // driven by the manager
    virtual void        startWithTarget(Node* target);
    virtual void        stop();
    virtual void        step(float dt) = 0;
    virtual void        update(float t);
    virtual bool        isDone() const { return true; }

    // copies (autoreleased, not started)
    virtual Action*     clone() const = 0;

    // identity
    Node*               getTarget() const { return target_; }
    void                setTag(int tag) { tag_ = tag; }
    int                 getTag() const { return tag_; }

protected:
    Node*               target_ = nullptr;
    int                 tag_ = -1;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    float               getDuration() const { return duration_; }
    void                setDuration(float seconds) { duration_ = seconds; }
    FiniteTimeAction*   clone() const override = 0;

protected:
    float               duration_ = 0;
};

// A timed action: elapsed time becomes t = elapsed / duration.
class ActionInterval : public FiniteTimeAction {
public:
    bool                initWithDuration(float seconds);
    void                startWithTarget(Node* target) override;
    void                step(float dt) override;
    bool                isDone() const override;
    double              getElapsed() const { return elapsed_; }
    ActionInterval*     clone() const override = 0;

protected:
    double              elapsed_ = 0;
};

// An action that happens at once (duration 0): one update(1) on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void                startWithTarget(Node* target) override;
    void                step(float dt) override;
    bool                isDone() const override { return done_; }
    ActionInstant*      clone() const override = 0;

protected:
    bool                done_ = false;
};

// Slack for comparing accumulated frame times with durations and boundaries.
inline constexpr double kActionTimeEpsilon = 1e-5;

} // namespace engine
