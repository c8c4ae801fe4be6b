// Animate — plays an Animation's frames on a sprite, for all its loops.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate*     create(Animation* animation);    // null for a null or empty animation
    bool                init(Animation* animation);

    void                startWithTarget(Node* target) override;
    void                update(float t) override;
    void                stop() override;
    Animate*            clone() const override;

    Animation*          getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation>   animation_;
    Sprite*             sprite_ = nullptr;               // the target, when it is a sprite
    RefPtr<SpriteFrame> original_;
    int                 shown_ = -1;                     // frame index last set on the sprite
};

} // namespace engine
