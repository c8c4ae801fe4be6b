// Speed — runs another action faster or slower; the rate can change while it runs.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Speed : public Action {
public:
    static Speed*       create(ActionInterval* action, float speed);
    bool                init(ActionInterval* action, float speed);
    void                startWithTarget(Node* target) override;
    void                stop() override;
    void                step(float dt) override;
    bool                isDone() const override;
    Speed*              clone() const override;

    // the rate
    void                setSpeed(float speed) { speed_ = speed; }
    float               getSpeed() const { return speed_; }
    ActionInterval*     getInnerAction() const { return inner_; }

                        ~Speed() override;

private:
    ActionInterval*     inner_ = nullptr;   // retained
    float               speed_ = 1;
};

} // namespace engine
