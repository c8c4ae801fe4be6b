/*
 * Checks actions that take no time of their own, mostly placed in sequences between timed ones,
 * along with tint, fade, rotation and scale. The tests step up to the frame where a change is due
 * and then read the node's state.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

using namespace engine;

using InstantActions = SceneFixture;

TEST_F(InstantActions, LooksAndFlagsChangeAtTheirMoment) {
    Node* n = addNode();
    n->runAction(Sequence::create({DelayTime::create(0.5f), Hide::create(), FlipX::create(true),
                                   Place::create({7, 8}), TintTo::create(0.5f, 0, 100, 200),
                                   FadeOut::create(0.5f), ToggleVisibility::create()}));
    frames(29);
    EXPECT_TRUE(n->isVisible());
    frames(1);
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(n->isFlippedX());
    EXPECT_EQ(n->getPosition(), Vec2(7, 8));
    frames(15);
    // Halfway from white the channels are 127.5, 177.5 and 227.5, and each is rounded up.
    EXPECT_EQ(n->getColor(), (Color3B{128, 178, 228}));
    frames(15);
    EXPECT_EQ(n->getColor(), (Color3B{0, 100, 200}));
    frames(15);
    EXPECT_NEAR(n->getOpacity(), 127.5, 1);
    frames(15);
    EXPECT_EQ(n->getOpacity(), 0);
    // The closing toggle undoes the earlier hide, so the node counts as visible although its
    // opacity is 0.
    EXPECT_TRUE(n->isVisible());
}

TEST_F(InstantActions, RemoveSelfInASequenceEndsItAndTheNodeCleanly) {
    Node* n = addNode();
    bool after = false;
    n->runAction(Sequence::create(MoveBy::create(0.1f, {6, 0}), RemoveSelf::create(),
                                  CallFunc::create([&] { after = true; })));
    frames(6);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after);   // cleanup stopped the rest of the sequence
    // Further frames show that the loop keeps running after an action removed its own node.
    frames(5);
}

TEST_F(InstantActions, CallFuncNGetsItsNodeAndRotateToTakesTheShortWay) {
    Node* n = addNode();
    n->setRotation(350);
    Node* seen = nullptr;
    n->runAction(Sequence::create(RotateTo::create(0.5f, 10), CallFuncN::create([&](Node* who) { seen = who; })));
    frames(15);
    // From 350 to 10 the short way is 20 forward, not 340 back. The angle is not wrapped, so it
    // passes 360 and ends at 370.
    EXPECT_NEAR(n->getRotation(), 360, 1e-3);
    frames(15);
    EXPECT_NEAR(n->getRotation(), 370, 1e-3);
    EXPECT_EQ(seen, n);
}

TEST_F(InstantActions, ScaleByMultipliesTheStartAndClonesRunAlone) {
    Node* a = addNode();
    a->setScale(2);
    auto* grow = ScaleBy::create(0.5f, 1.5f);
    a->runAction(grow);
    Node* b = addNode();
    b->runAction(grow->clone());
    frames(30);
    // The factor applies to each node's own start: 2 * 1.5 and 1 * 1.5.
    EXPECT_NEAR(a->getScaleX(), 3, 1e-4);
    EXPECT_NEAR(b->getScaleY(), 1.5, 1e-4);
}
