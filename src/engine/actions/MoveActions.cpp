/*
 * Turns progress t into small position changes. startWithTarget clears the remembered offset and,
 * for paths to a fixed point, works out the relative path from where the node stands; update then
 * adds the difference between the new offset and the last. Fixed goals have their own fields,
 * because each start on a node rewrites the relative ones.
 */
#include "engine/actions/MoveActions.h"

#include "engine/scene/Create.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

void PathAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Otherwise a second run would first subtract the last offset of the previous one.
    previous_ = {};
}

void PathAction::update(float t) {
    if (!target_) return;
    const Vec2 offset = offsetAt(t);
    // With a straight delta of (100, 0), going from t = 0.2 to 0.5 adds 50 - 20 = 30 to x,
    // wherever the node is by then.
    target_->setPosition(target_->getPosition() + (offset - previous_));
    previous_ = offset;
}

// ---- straight -------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The delta depends on where the node starts: from (30, 0) to an end of (100, 0) it is (70,
    // 0).
    if (target) delta_ = end_ - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

// ---- jumps ----------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // With 0 jumps the phase in offsetAt stays 0, which leaves the plain straight line.
    jumps_ = jumps > 0 ? jumps : 0;
    return initWithDuration(duration);
}

Vec2 JumpBy::offsetAt(float t) const {
    // each hop is a parabola of the given height; the hops end on the straight line
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // phase * (1 - phase) peaks at 0.25, so the factor 4 makes the top equal height_. With 2
    // jumps, t = 0.25 gives phase 0.5, the top of the first hop.
    const float hop = height_ * 4 * phase * (1 - phase);
    return {delta_.x * t, delta_.y * t + hop};
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    return JumpBy::init(duration, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    if (target) delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

// ---- Bézier ---------------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

Vec2 BezierBy::offsetAt(float t) const {
    const float u = 1 - t;
    // The curve starts at offset zero, so the u * u * u term drops out. At t = 0.5 the weights are
    // 0.375, 0.375 and 0.125; at t = 1 only b3 counts.
    const float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    return config_.controlPoint_1 * b1 + config_.controlPoint_2 * b2 + config_.endPosition * b3;
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    absolute_ = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    if (!target) return;
    const Vec2 start = target->getPosition();
    config_ = {absolute_.controlPoint_1 - start, absolute_.controlPoint_2 - start, absolute_.endPosition - start};
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

} // namespace engine
