/*
 * Blends a node's colour or opacity between two values as progress runs from 0 to 1. The start
 * value is read from the target in startWithTarget, so that call has to come before update, and a
 * restarted action goes on from the node's current look. Without a target, update does nothing.
 */
#include "engine/actions/ColorActions.h"

#include "engine/base/Round.h"
#include "engine/scene/Create.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

// Blends in float and clamps after rounding, so an end outside 0..255 is allowed: from 200 to 300
// gives 250 at t = 0.5 and 255 at t = 1.
uint8_t channel(float from, float to, float t) {
    return static_cast<uint8_t>(std::clamp(roundHalfAway(from + (to - from) * t), 0L, 255L));
}

} // namespace

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) { return create(duration, Color3B{r, g, b}); }

TintTo* TintTo::create(float duration, const Color3B& color) { return createAutoreleased<TintTo>(duration, color); }

bool TintTo::init(float duration, const Color3B& color) {
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({channel(start_.r, end_.r, t), channel(start_.g, end_.g, t), channel(start_.b, end_.b, t)});
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return createAutoreleased<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(float duration, int16_t dr, int16_t dg, int16_t db) {
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getColor();
}

// The end is start plus shift, summed as int so it cannot wrap. Run twice in a row, a shift of +50
// on a channel at 0 ends at 100, since the second start reads the first result.
void TintBy::update(float t) {
    if (!target_) return;
    target_->setColor({channel(start_.r, start_.r + dr_, t), channel(start_.g, start_.g + dg_, t),
                       channel(start_.b, start_.b + db_, t)});
}

TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(channel(start_, end_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

// Only the end is fixed; the fade begins at whatever opacity the node has, not at 0.
FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration, uint8_t{255}); }
// The inherited clone would return a plain FadeTo.
FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration, uint8_t{0}); }
FadeOut* FadeOut::clone() const { return create(duration_); }

} // namespace engine
