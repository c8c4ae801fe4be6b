/*
 * Builds animations frame by frame and keeps a running sum of their delay units, from which the
 * duration is derived. Frames of 1 and 2 units at 0.1 seconds per unit last 0.3 seconds a loop.
 */
#include "engine/scene/Animation.h"

#include "engine/scene/Create.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    // A zero or negative delay counts as one unit, so each frame adds to the total.
    frames_.push_back({frame, delayUnits > 0 ? delayUnits : 1});
    totalUnits_ += frames_.back().delayUnits;
}

bool Animation::addSpriteFrameWithFile(const std::string& imageFile) {
    SpriteFrame* frame = SpriteFrameCache::shared().getSpriteFrameByName(imageFile);
    addSpriteFrame(frame);
    return frame != nullptr;
}

// The copy has its own frame list but shares the sprite frames, which both lists retain.
Animation* Animation::clone() const {
    Animation* copy = create();
    copy->frames_ = frames_;
    copy->totalUnits_ = totalUnits_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restore_ = restore_;
    return copy;
}

} // namespace engine
