/*
 * Gives timed and instant actions their stepping: a step updates the elapsed time or done flag,
 * then passes a fraction to update.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) { target_ = target; }
void Action::stop() { target_ = nullptr; }
void Action::update(float) {}

bool ActionInterval::initWithDuration(float seconds) {
    // Negative and NaN durations both fail the comparison and become 0.
    duration_ = seconds > 0 ? seconds : 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // the last step lands on exactly 1 whatever the rounding of the frame times
    if (isDone()) update(1);
    else update(static_cast<float>(elapsed_ / duration_));
}

// With duration 0 this is true at once, so step calls update(1) and never divides by zero.
bool ActionInterval::isDone() const { return elapsed_ + kActionTimeEpsilon >= duration_; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

} // namespace engine
