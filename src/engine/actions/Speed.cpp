/*
 * Wraps one interval action, passes start, stop and the done check through to it, and scales only
 * the time of each step, so progress is kept by the inner action alone.
 */
#include "engine/actions/Speed.h"

#include "engine/scene/Create.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) { return createAutoreleased<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
    if (!action) return false;
    inner_ = action;
    inner_->retain();
    speed_ = speed;
    return true;
}

Speed::~Speed() {
    // inner_ stays null when init refused a null action.
    if (inner_) inner_->release();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

} // namespace engine
