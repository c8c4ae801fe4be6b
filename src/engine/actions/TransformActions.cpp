/*
 * Drives a node's rotation and scale from progress t. RotateTo, ScaleTo and ScaleBy record the
 * node's value at the start and write that value plus a share of the change, so they overwrite
 * what others set meanwhile; RotateBy adds just its change since the last update. startWithTarget
 * has to run before update, as it sets these starting values.
 */
#include "engine/actions/TransformActions.h"

#include "engine/scene/Create.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

// ---- rotation -------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    start_ = target->getRotation();
    // fmod keeps the sign and leaves a value between -360 and 360; the next two lines bring it
    // within -180 to 180. Going from 350 to 10 gives -340, which becomes a turn of 20.
    float diff = std::fmod(end_ - start_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = 0;
}

void RotateBy::update(float t) {
    if (!target_) return;
    const float turned = delta_ * t;
    target_->setRotation(target_->getRotation() + (turned - previous_));
    previous_ = turned;
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

// ---- scale ----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* action = createAutoreleased<ScaleBy>(duration, factorX, factorY);
    // The init inherited from ScaleTo puts the factors into the end fields, which startWithTarget
    // overwrites, so they are also kept here for later starts and for clone.
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Relies on the base call having just read the node's scale: a start of 1.5 and a factor of 2
    // end at 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

} // namespace engine
