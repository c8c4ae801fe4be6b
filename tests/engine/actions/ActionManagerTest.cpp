// The action manager's bookkeeping: actions removed from inside a step, actions added during a
// frame, finished actions and the targets they held.
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

#include <functional>

using namespace engine;

namespace {

// an action that counts its steps and its destruction, and may do something in its step
struct Probe : ActionInterval {
    // The probe is handed out autoreleased: unless something retains it, the next drain of the
    // pool frees it. The destruction counter belongs to the test, since it is read when the probe
    // is gone.
    static Probe* make(float duration, int* destroyed, std::function<void(Probe&)> onStep = {}) {
        auto* probe = new Probe;
        probe->initWithDuration(duration);
        probe->destroyed = destroyed;
        probe->onStep = std::move(onStep);
        probe->autorelease();
        return probe;
    }
    void update(float) override {
        // Counted before the callback, so that inside its first step a probe already sees steps as
        // 1.
        ++steps;
        if (onStep) onStep(*this);
    }
    // A clone shares the counter and the callback of its source, so the destruction of either one
    // adds to the same number.
    Probe* clone() const override { return make(duration_, destroyed, onStep); }
    ~Probe() override { ++*destroyed; }

    int* destroyed = nullptr;
    std::function<void(Probe&)> onStep;
    int steps = 0;
};

using ActionManagerTest = SceneFixture;

// how a step takes its own action away, and whether the next action of the node still steps
struct RemovalCase {
    const char* name;
    std::function<void(Node*, Probe&)> remove;
    // False where the removal takes the node's other action away as well.
    bool nextSteps;
};

class StepRemovesItself : public SceneFixture, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(StepRemovesItself, TheActionLivesUntilItsStepReturnsAndIsFreedOnce) {
    Node* n = addNode();
    int destroyed = 0, nextDestroyed = 0;
    bool aliveAfterRemoval = false;
    Probe* first = Probe::make(1, &destroyed, [&](Probe& self) {
        GetParam().remove(n, self);
        // still in its own step: the object must be whole
        aliveAfterRemoval = destroyed == 0;
        // Writes to the object after its removal, so the step really depends on the manager still
        // holding it and not just on the counter.
        self.setTag(self.getTag());
    });
    first->setTag(7);
    // Started after the first, so it comes later in the same frame. Removing the action before it
    // must not make the loop skip it.
    Probe* next = Probe::make(1, &nextDestroyed);
    n->runAction(first);
    n->runAction(next);
    frames(1);
    // The pool still has its own reference from make. Only after the drain does the counter show
    // whether the manager has let go too.
    AutoreleasePool::shared().drain();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    if (GetParam().nextSteps) {
        // Only read in this branch: when the whole node was stopped, next is already freed and
        // just its counter may be looked at.
        EXPECT_EQ(next->steps, 1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    } else {
        EXPECT_EQ(nextDestroyed, 1);
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
    // Another frame would bring out a removed action that the manager still steps or releases a
    // second time.
    frames(1);
    EXPECT_EQ(destroyed, 1) << "freed once, never again";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StepRemovesItself,
    ::testing::Values(RemovalCase{"ByPointer", [](Node* n, Probe& self) { n->stopAction(&self); }, true},
                      RemovalCase{"ByTag", [](Node* n, Probe&) { n->stopActionByTag(7); }, true},
                      RemovalCase{"AllOfItsNode", [](Node* n, Probe&) { n->stopAllActions(); }, false}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(ActionManagerTest, AnActionRemovedAndRunAgainInItsOwnStepKeepsRunningAndIsFreedOnce) {
    Node* n = addNode();
    int destroyed = 0;
    bool again = true;
    Probe* probe = Probe::make(1, &destroyed, [&](Probe& self) {
        if (!again) return;
        // Cleared before the restart, otherwise the second step would stop and run the action once
        // more.
        again = false;
        n->stopAction(&self);
        n->runAction(&self);   // started anew; it first steps in the next frame
    });
    n->runAction(probe);
    frames(1);
    AutoreleasePool::shared().drain();
    // The drain has taken the pool's reference, so the probe lives only because the new run holds
    // it. A removal put off to the end of the step must not hit this new run.
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(probe->steps, 1);
    frames(1);
    EXPECT_EQ(probe->steps, 2);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    n->stopAllActions();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionManagerTest, ActionsAddedDuringAFrameFirstStepInTheNext) {
    Node* a = addNode();
    Node* b = addNode();
    int destroyed = 0;
    Probe* late = Probe::make(1, &destroyed);
    Probe* sameNode = Probe::make(1, &destroyed);
    // one starts on a node the loop has not reached, one on the node whose action is stepping
    a->runAction(Probe::make(1, &destroyed, [&](Probe& self) {
        // Only the first step adds the two; in the second frame they are already running.
        if (self.steps != 1) return;
        b->runAction(late);
        a->runAction(sameNode);
    }));
    frames(1);
    // Node b was created after a, so a loop that picked up new entries at once could still reach
    // it in this frame. Neither addition may step yet.
    EXPECT_EQ(late->steps, 0);
    EXPECT_EQ(sameNode->steps, 0);
    frames(1);
    EXPECT_EQ(late->steps, 1);
    EXPECT_EQ(sameNode->steps, 1);
}

TEST_F(ActionManagerTest, AFinishedActionLetsGoOfItsNodeAndTheOthersRunOn) {
    Node* quick = addNode();
    Node* slow = addNode();
    Node* alsoQuick = addNode();
    // Empties the pool first, so that its pending releases do not fall between the two counts and
    // distort the comparison.
    AutoreleasePool::shared().drain();
    const unsigned held = quick->getReferenceCount();
    quick->runAction(MoveBy::create(0.1f, {6, 0}));
    slow->runAction(RepeatForever::create(MoveBy::create(0.1f, {0, 6})));
    alsoQuick->runAction(Sequence::create(DelayTime::create(0.05f), MoveBy::create(0.05f, {3, 0})));
    alsoQuick->runAction(RotateBy::create(1, 90));
    EXPECT_EQ(quick->getReferenceCount(), held + 1) << "the manager holds the node while it has actions";
    // Six frames of a sixtieth of a second make 0.1 s: just enough for the move, and for the
    // sequence of 0.05 s delay and 0.05 s move.
    frames(6);
    AutoreleasePool::shared().drain();
    EXPECT_EQ(quick->getReferenceCount(), held);
    EXPECT_EQ(quick->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(quick->getPositionX(), 6);
    EXPECT_EQ(alsoQuick->getNumberOfRunningActions(), 1u) << "its other action runs on";
    EXPECT_FLOAT_EQ(alsoQuick->getPositionX(), 3);
    // At 0.2 s in all, the repeated move has run twice, 6 + 6 = 12, and the rotation of 90 degrees
    // a second has reached 18. Both carry on although actions around them were removed.
    frames(6);
    EXPECT_NEAR(slow->getPositionY(), 12, 1e-3);
    EXPECT_NEAR(alsoQuick->getRotation(), 18, 1e-3);
    EXPECT_EQ(slow->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, APausedNodeKeepsItsActionsStillWhileOthersRun) {
    Node* paused = addNode();
    Node* running = addNode();
    paused->runAction(MoveBy::create(1, {60, 0}));
    running->runAction(MoveBy::create(1, {60, 0}));
    paused->pause();
    // Half a second, so half of the 60 units for the node that runs.
    frames(30);
    EXPECT_FLOAT_EQ(paused->getPositionX(), 0);
    EXPECT_NEAR(running->getPositionX(), 30, 1e-3);
    paused->resume();
    frames(30);
    // The time spent paused is not made up: after one second in all, the node has moved for only
    // half of it and stands at 30, not 60.
    EXPECT_NEAR(paused->getPositionX(), 30, 1e-3);
}

} // namespace
