/*
 * Turns the progress of a timed action into a choice of sprite frame. startWithTarget looks up the
 * sprite and remembers its present frame, update maps progress to a frame by delay units, and stop
 * may put the remembered frame back. On a target that is not a sprite the action runs without
 * effect.
 */
#include "engine/actions/Animate.h"

#include "engine/scene/Animation.h"
#include "engine/scene/Create.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation || animation->getFrames().empty()) return false;
    animation_ = animation;
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    // With no duration, a frame is set at once instead of waiting for the first step.
    if (duration_ <= 0) update(0);
}

void Animate::update(float t) {
    Sprite* const sprite = target_ ? sprite_ : nullptr;
    if (!sprite) return;
    const auto& frames = animation_->getFrames();
    const float loopUnits = animation_->getTotalDelayUnits();
    // position in units within the current loop; the very end shows the last frame
    const double total = static_cast<double>(t) * animation_->getLoops();
    // within the first loop the fraction is the total itself (as floor would make it)
    const double fraction = total >= 0 && total < 1 ? total : total - std::floor(total);
    // With 2 loops of 4 one-unit frames, t = 0.625 gives total 1.25, fraction 0.25 and within 1.0;
    // frame 0 ends there, so frame 1 is picked.
    double within = fraction * loopUnits;
    // At t = 1 the fraction is 0 and would pick the first frame again.
    if (t >= 1) within = loopUnits;
    int index = static_cast<int>(frames.size()) - 1;
    double start = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        start += frames[i].delayUnits;
        if (within < start - 1e-6) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].frame.get());
}

void Animate::stop() {
    Sprite* const sprite = target_ ? sprite_ : nullptr;
    // Must come before the reset below, which drops the remembered frame.
    if (sprite && animation_->getRestoreOriginalFrame() && original_) sprite->setSpriteFrame(original_.get());
    original_.reset();
    sprite_ = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const {
    return create(animation_->clone());
}

} // namespace engine
