// Ease actions — reshape another action's progress with a power curve of a given rate.
//
// EaseIn starts slow (t^rate), EaseOut ends slow (t^(1/rate)), EaseInOut does both halves.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// the shared part: wraps an inner timed action of the same duration
class EaseRateAction : public ActionInterval {
public:
    bool                init(ActionInterval* action, float rate);
    void                startWithTarget(Node* target) override;
    void                stop() override;
    void                update(float t) override;
    float               getRate() const { return rate_; }
                        ~EaseRateAction() override;

protected:
    virtual float       ease(float t) const = 0;

    ActionInterval*     inner_ = nullptr;   // retained
    float               rate_ = 1;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn*      create(ActionInterval* action, float rate);
    EaseIn*             clone() const override;

protected:
    float               ease(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut*     create(ActionInterval* action, float rate);
    EaseOut*            clone() const override;

protected:
    float               ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut*   create(ActionInterval* action, float rate);
    EaseInOut*          clone() const override;

protected:
    float               ease(float t) const override;
};

} // namespace engine
