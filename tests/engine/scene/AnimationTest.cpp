// An animation's length follows its frames' delay units, in the animation and in its copies.
#include "engine/actions/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct PlainTexture : Texture {
    PlainTexture() : Texture(4, 4) {}
};

TEST(AnimationTest, TheLengthIsTheFramesUnitsTimesTheDelayInCopiesToo) {
    RefPtr<Texture> texture(new PlainTexture);
    texture->release();   // the RefPtr's reference is the only one
    Animation* animation = Animation::create();
    const struct {
        float given, counted;
    } frames[] = {{1, 1}, {2.5f, 2.5f}, {0, 1}, {-3, 1}};
    float units = 0;
    for (const auto& f : frames) {
        animation->addSpriteFrame(SpriteFrame::createWithTexture(texture.get()), f.given);
        units += f.counted;
        EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), units) << "a frame given " << f.given;
    }
    animation->addSpriteFrame(nullptr, 5);   // no frame, no units
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 5.5f);
    animation->setDelayPerUnit(0.2f);
    animation->setLoops(3);
    EXPECT_FLOAT_EQ(animation->getDuration(), 1.1f);

    Animation* copy = animation->clone();
    EXPECT_FLOAT_EQ(copy->getTotalDelayUnits(), 5.5f);
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.1f);
    copy->addSpriteFrame(SpriteFrame::createWithTexture(texture.get()), 2);
    EXPECT_FLOAT_EQ(copy->getTotalDelayUnits(), 7.5f);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 5.5f) << "the copy's frames are its own";

    // an animate lasts all the loops of its animation, a copy's too
    EXPECT_FLOAT_EQ(Animate::create(animation)->getDuration(), 3.3f);
    EXPECT_FLOAT_EQ(Animate::create(animation)->clone()->getDuration(), 3.3f);
    AutoreleasePool::shared().drain();
}

} // namespace
