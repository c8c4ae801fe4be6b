/*
 * Wraps a timed action and bends its progress through a power curve. The wrapper has the inner
 * action's duration, passes start and stop on to it, and in update feeds it the value of the
 * subclass's ease. The inner action is retained from init until destruction.
 */
#include "engine/actions/EaseActions.h"

#include "engine/scene/Create.h"

#include <cmath>

namespace engine {

bool EaseRateAction::init(ActionInterval* action, float rate) {
    if (!action) return false;
    inner_ = action;
    inner_->retain();
    rate_ = rate;
    return initWithDuration(action->getDuration());
}

EaseRateAction::~EaseRateAction() {
    if (inner_) inner_->release();
}

void EaseRateAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseRateAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// ease is called only for t strictly between 0 and 1.
void EaseRateAction::update(float t) {
    // the ends stay exact so the inner action still lands on 1
    inner_->update(t <= 0 ? 0 : t >= 1 ? 1 : ease(t));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createAutoreleased<EaseIn>(action, rate); }
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
// Rate 2 turns t = 0.5 into 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createAutoreleased<EaseOut>(action, rate); }
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
// Rate 2 takes the square root, so t = 0.25 gives 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
// Each half is scaled to its own 0..1 run, the second mirrored, and they meet at 0.5. With rate 2,
// t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float EaseInOut::ease(float t) const {
    const float u = t * 2;
    if (u < 1) return 0.5f * std::pow(u, rate_);
    return 1 - 0.5f * std::pow(2 - u, rate_);
}

} // namespace engine
