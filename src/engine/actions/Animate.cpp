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
    const auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->getSpriteFrame() : nullptr;
    if (duration_ <= 0) update(0);
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const auto& frames = animation_->getFrames();
    const float loopUnits = animation_->getTotalDelayUnits();
    // position in units within the current loop; the very end shows the last frame
    const double total = static_cast<double>(t) * animation_->getLoops();
    double within = (total - std::floor(total)) * loopUnits;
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
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite && animation_->getRestoreOriginalFrame() && original_) sprite->setSpriteFrame(original_.get());
    original_.reset();
    ActionInterval::stop();
}

Animate* Animate::clone() const {
    return create(animation_->clone());
}

} // namespace engine
