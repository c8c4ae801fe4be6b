/*
 * Runs timed actions on a node frame by frame and checks the values reached at chosen frames. Each
 * test attaches actions with runAction, advances time through the fixture's frames call and then
 * reads the node. A frame lasts a sixtieth of a second unless a second argument gives its length,
 * so 30 frames are half a second. The expected values count on exactly that many frames having
 * passed, so adding or moving a frames call shifts the checks after it.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

#include <vector>

using namespace engine;

using ActionTiming = SceneFixture;

TEST_F(ActionTiming, SweepAndDriftComposeAndAClampBetweenFramesStays) {
    Node* n = addNode({0, 0});
    n->runAction(MoveBy::create(1, {0, 600}));    // sweep up, 10 a frame
    n->runAction(MoveBy::create(2, {120, 0}));    // drift right, 1 a frame
    for (int frame = 1; frame <= 60; ++frame) {
        frames(1);
        // The clamp first bites in frame 31, when the sweep reaches 310, and then in each frame up
        // to 60. The actions have to add their step to the current position: a drift that wrote
        // back its own start height would undo the clamp in frame 61.
        if (n->getPositionY() > 300) n->setPositionY(300);   // the field's edge
    }
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 300, 1e-3);
    frames(1);   // the sweep is over: only the drift moves it now
    EXPECT_NEAR(n->getPositionX(), 61, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 300, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, ToFormsComposeAfterTheyStart) {
    Node* n = addNode({100, 100});
    n->runAction(MoveTo::create(1, {100, 400}));
    // The move has to turn its target into an offset of (0, 300) when it starts; writing absolute
    // positions would wipe out the 60 that the jump adds in x.
    n->runAction(JumpBy::create(1, {60, 0}, 50, 2));
    frames(60);
    EXPECT_NEAR(n->getPositionX(), 160, 1e-3);   // hops end on the line
    EXPECT_NEAR(n->getPositionY(), 400, 1e-3);
    BezierConfig curve{{0, 100}, {100, 100}, {200, 0}};
    n->runAction(BezierTo::create(0.5f, curve));
    frames(15);
    // halfway along a cubic: (p0 + 3 p1 + 3 p2 + p3) / 8 from the start (160, 400)
    const Vec2 start{160, 400};
    // Both control points and the end are absolute positions here. With these numbers mid is (660
    // / 8, 1000 / 8) = (82.5, 125).
    const Vec2 mid = (start + (curve.controlPoint_1) * 3 + curve.controlPoint_2 * 3 + curve.endPosition) * 0.125f;
    EXPECT_NEAR(n->getPositionX(), mid.x, 1e-2);
    EXPECT_NEAR(n->getPositionY(), mid.y, 1e-2);
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 200, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
}

TEST_F(ActionTiming, SequenceHandsLeftoverTimeToTheNextPart) {
    Node* n = addNode();
    std::vector<uint64_t> calls;
    // The callbacks record the frame they run in, so the test sees that each fires in the very
    // frame its move ends, 30 and 60, and not one frame later.
    n->runAction(Sequence::create({MoveBy::create(0.5f, {30, 0}),
                                   CallFunc::create([&] { calls.push_back(director()->getTotalFrames()); }),
                                   MoveBy::create(0.5f, {0, 30}),
                                   CallFunc::create([&] { calls.push_back(director()->getTotalFrames()); })}));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 0, 1e-3);
    frames(15);
    EXPECT_NEAR(n->getPositionY(), 15, 1e-3);
    frames(15);
    EXPECT_NEAR(n->getPositionY(), 30, 1e-3);
    EXPECT_EQ(calls, (std::vector<uint64_t>{30, 60}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);

    // a long frame crosses a boundary: the rest of it already moves the second part
    n->setPosition(0, 0);
    n->runAction(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(1, {0, 10})));
    // The first part uses 0.5 s of this one-second frame and the remaining 0.5 s is half of the
    // second part, hence 10 across and 5 up.
    frames(1, 1.0f);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 5, 1e-3);
}

TEST_F(ActionTiming, SpawnRunsPartsTogetherForTheLongest) {
    Node* n = addNode();
    n->runAction(Spawn::create(MoveBy::create(0.5f, {30, 0}), RotateBy::create(1, 90)));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(n->getRotation(), 45, 1e-3);
    // The move is over by now, but the whole spawn counts as one action and stays until its
    // longest part, the rotation, ends.
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frames(30);
    EXPECT_NEAR(n->getRotation(), 90, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RepeatAndRepeatForeverCarryLeftoverIntoTheNextLoop) {
    Node* a = addNode();
    int loops = 0;
    // One loop is 0.25 s, or 15 frames, so three loops end at frame 45 and the callback has to run
    // once in each.
    a->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}),
                                                 CallFunc::create([&] { ++loops; })), 3));
    Node* b = addNode();
    b->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {0, 30}),
                                                        MoveBy::create(0.5f, {0, -30}))));
    frames(15);
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(a->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(b->getPositionY(), 15, 1e-3);
    frames(30);
    EXPECT_EQ(loops, 3);
    EXPECT_NEAR(a->getPositionX(), 30, 1e-3);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(b->getPositionY(), 15, 1e-3);   // on the way down

    // a 0.7 s frame against 0.5 s halves: one up-and-down loop is 1 s, so 10 frames are 7 loops
    frames(15);   // back to the start of a loop
    EXPECT_NEAR(b->getPositionY(), 0, 1e-3);
    // The first of these frames goes up 30 and then spends its leftover 0.2 s coming down to 18.
    // Dropping the leftover at a boundary would leave the node away from 0 after the ten frames.
    frames(10, 0.7f);
    EXPECT_NEAR(b->getPositionY(), 0, 1e-2);
    frames(1, 0.25f);
    EXPECT_NEAR(b->getPositionY(), 15, 1e-2);
    EXPECT_EQ(b->getNumberOfRunningActions(), 1u);
}

struct EaseCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything.
    ActionInterval* (*make)(ActionInterval*);
    float expectedAtHalf;   // fraction of the way at t = 0.5
    float expectedAtQuarter;
};

class EaseRates : public SceneFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseRates, ReshapeProgressAndStillEndExactly) {
    const EaseCase& c = GetParam();
    Node* n = addNode();
    n->runAction(c.make(MoveBy::create(1, {100, 0})));
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 100 * c.expectedAtQuarter, 1e-2);
    frames(15);
    EXPECT_NEAR(n->getPositionX(), 100 * c.expectedAtHalf, 1e-2);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
}

// The quarter values follow from the rate: 0.25 squared is 0.0625, its square root is 0.5, the
// in-out curve gives half of 0.5 squared, 0.125, and 0.25 cubed is 0.015625. The names become part
// of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Rates, EaseRates,
    ::testing::Values(
        EaseCase{"In2", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }, 0.25f, 0.0625f},
        EaseCase{"Out2", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }, 0.70710678f,
                 0.5f},
        EaseCase{"InOut2", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); }, 0.5f,
                 0.125f},
        EaseCase{"In3", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 3); }, 0.125f,
                 0.015625f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST_F(ActionTiming, SpeedScalesTimeAndCanChangeWhileRunning) {
    Node* n = addNode();
    auto* speed = Speed::create(RepeatForever::create(MoveBy::create(1, {60, 0})), 2);
    n->runAction(speed);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
    // At double speed the first half second counted as one, giving 60. At half speed the next full
    // second counts as 0.5 s and adds 30; the distance already covered must not be rescaled.
    speed->setSpeed(0.5f);
    frames(60);
    EXPECT_NEAR(n->getPositionX(), 90, 1e-3);
}

TEST_F(ActionTiming, StopByTagAndQueries) {
    Node* n = addNode();
    Action* move = n->runAction(MoveBy::create(1, {60, 0}));
    move->setTag(4);
    n->runAction(RotateBy::create(1, 60));
    EXPECT_EQ(n->getActionByTag(4), move);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    frames(10);
    // Both actions advance one unit a frame, so stopping the move after ten frames freezes x at 10
    // while the rotation goes on to 20.
    n->stopActionByTag(4);
    frames(10);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(n->getRotation(), 20, 1e-3);
    EXPECT_EQ(n->getActionByTag(4), nullptr);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}
