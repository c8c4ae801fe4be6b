// Composite actions — waiting, and actions built from other actions: in a row, together, looped.
//
// Parts are driven from the composite's own clock, so time one part does not use goes to the
// next within the same step, and loops carry their leftover time into the next round.
#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime*   create(float duration);
    bool                init(float duration) { return initWithDuration(duration); }
    DelayTime*          clone() const override { return create(duration_); }
};

// one part after another; null parts are skipped
class Sequence : public ActionInterval {
public:
    static Sequence*    create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Sequence*    create(FiniteTimeAction* first, Rest... rest) { return create({first, rest...}); }
    bool                init(const std::vector<FiniteTimeAction*>& actions);
    void                startWithTarget(Node* target) override;
    void                stop() override;
    void                update(float t) override;
    Sequence*           clone() const override;
                        ~Sequence() override;

private:
    std::vector<FiniteTimeAction*> actions_;   // retained
    std::vector<double> starts_;               // start time of each part
    std::size_t         current_ = 0;
    bool                currentStarted_ = false;
};

// all parts at once; it lasts as long as the longest
class Spawn : public ActionInterval {
public:
    static Spawn*       create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Spawn*       create(FiniteTimeAction* first, Rest... rest) { return create({first, rest...}); }
    bool                init(const std::vector<FiniteTimeAction*>& actions);
    void                startWithTarget(Node* target) override;
    void                stop() override;
    void                update(float t) override;
    Spawn*              clone() const override;
                        ~Spawn() override;

private:
    std::vector<FiniteTimeAction*> actions_;   // retained
    std::vector<char>   finished_;
};

class Repeat : public ActionInterval {
public:
    static Repeat*      create(FiniteTimeAction* action, unsigned times);
    bool                init(FiniteTimeAction* action, unsigned times);
    void                startWithTarget(Node* target) override;
    void                stop() override;
    void                update(float t) override;
    Repeat*             clone() const override;
                        ~Repeat() override;

private:
    FiniteTimeAction*   inner_ = nullptr;   // retained
    unsigned            times_ = 0;
    unsigned            loops_ = 0;
};

// never done; runs on its own clock
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool                init(ActionInterval* action);
    void                startWithTarget(Node* target) override;
    void                stop() override;
    void                step(float dt) override;
    bool                isDone() const override { return false; }
    RepeatForever*      clone() const override;
                        ~RepeatForever() override;

private:
    ActionInterval*     inner_ = nullptr;   // retained
    double              innerElapsed_ = 0;
};

} // namespace engine
