/*
 * Steps the director one frame at a time and checks which timer and update callbacks ran, on which
 * frame and with what dt. Callbacks count into locals captured by reference, so no frame may run
 * once a test body has returned. Most cases schedule through a node, whose timers advance just
 * while it is in the running scene. One case goes to the Scheduler itself, where a bare address
 * serves as the target. Frame counts assume steps of 1/60 s, so half a second is 30 frames.
 */
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"
#include "engine/scene/Scheduler.h"

#include <functional>
#include <memory>
#include <vector>

using namespace engine;

using Timers = SceneFixture;

TEST_F(Timers, RepeatingTimerCatchesUpInALongFrameAndCarriesTheRemainder) {
    Node* n = addNode();
    std::vector<float> calls;
    n->schedule([&](float dt) { calls.push_back(dt); }, 0.25f, "tick");
    frames(1, 0.6f);   // two whole intervals, 0.1 left over
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0], 0.25f);
    EXPECT_FLOAT_EQ(calls[1], 0.25f);
    frames(1, 0.14f);   // 0.24: not yet
    EXPECT_EQ(calls.size(), 2u);
    frames(1, 0.02f);   // 0.26: the carried remainder counts
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Timers, IntervalTimerFiresOnTheExpectedFrameAt60Hz) {
    Node* n = addNode();
    std::vector<uint64_t> firedOn;
    n->schedule([&](float) { firedOn.push_back(director()->getTotalFrames()); }, 0.5f, "half");
    frames(90);
    // The first entry being 30 needs two things: the fixture's reset starts the frame count anew,
    // and the count is already raised when timers run. Thirty added steps of 1/60 must also not
    // fall short of 0.5 through rounding.
    EXPECT_EQ(firedOn, (std::vector<uint64_t>{30, 60, 90}));
}

TEST_F(Timers, OneShotsAndRepeatCountsStopOnTheirOwn) {
    Node* n = addNode();
    int once = 0, thrice = 0, everyFrame = 0;
    n->scheduleOnce([&](float dt) { ++once; EXPECT_FLOAT_EQ(dt, 0.5f); }, 0.5f, "once");
    // The delay of 0.3 stands in for the first interval, so the calls are due at 0.3, 0.4 and 0.5
    // s, about frames 18, 24 and 30.
    n->schedule([&](float) { ++thrice; }, 0.1f, 2, 0.3f, "thrice");   // repeat 2: three calls
    n->schedule([&](float) { ++everyFrame; }, "frame");
    frames(29);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(thrice, 2);   // at 0.3 and 0.4
    frames(1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(n->isScheduled("once"));
    frames(120);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_FALSE(n->isScheduled("thrice"));
    EXPECT_EQ(everyFrame, 150);
}

TEST_F(Timers, CallbacksMayAddAndRemoveTimers) {
    Node* n = addNode();
    int a = 0, b = 0, added = 0;
    // Timers run in the order they were added, so "a" acts while "b" is still waiting for its turn
    // in the same frame.
    n->schedule([&](float) {
        ++a;
        n->unschedule("a");                                         // itself
        n->unschedule("b");                                         // one not yet run this frame
        n->schedule([&](float) { ++added; }, "added");             // starts next frame
    }, "a");
    n->schedule([&](float) { ++b; }, "b");
    frames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(added, 0);
    frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(added, 2);
}

TEST_F(Timers, RescheduleFromItsOwnCallbackStartsOver) {
    Node* n = addNode();
    int calls = 0;
    // The lambda names the std::function it is stored in, so tick has to be captured by reference
    // and stay in scope while frames run.
    std::function<void(float)> tick = [&](float) {
        ++calls;
        n->schedule(tick, 1.0f, "t");   // the next call comes a whole second later
    };
    n->schedule(tick, 0.5f, "t");
    frames(30);
    EXPECT_EQ(calls, 1);
    // The first call came on frame 30, and the new interval counts from there: frames 31 to 89
    // stay silent and frame 90 makes the second call.
    frames(59);
    EXPECT_EQ(calls, 1);
    frames(1);
    EXPECT_EQ(calls, 2);
}

// a callback that takes itself away still runs to its end with all it holds, which goes at the
// frame's end; so for a timer and for a per-frame update
TEST_F(Timers, ACallbackThatUnschedulesItselfKeepsWhatItHoldsUntilItReturns) {
    const struct {
        const char* what;
        std::function<void(Scheduler&, const void*, Scheduler::Callback)> start;
        std::function<void(Scheduler&, const void*)> stop;
    } cases[] = {
        {"timer",
         [](Scheduler& s, const void* t, Scheduler::Callback c) {
             s.schedule(c, t, 0, Scheduler::kRepeatForever, 0, false, "own");
         },
         [](Scheduler& s, const void* t) { s.unschedule("own", t); }},
        {"update", [](Scheduler& s, const void* t, Scheduler::Callback c) { s.scheduleUpdate(t, 0, false, c); },
         [](Scheduler& s, const void* t) { s.unscheduleUpdate(t); }},
        {"everything", [](Scheduler& s, const void* t, Scheduler::Callback c) { s.scheduleUpdate(t, 0, false, c); },
         [](Scheduler& s, const void*) { s.unscheduleAll(); }},
    };
    Scheduler& scheduler = *director()->getScheduler();
    for (const auto& c : cases) {
        const int target = 0;
        auto held = std::make_shared<std::vector<int>>(1000, 7);
        const std::weak_ptr<std::vector<int>> watch = held;
        int calls = 0, seen = 0;
        // The callback takes its own copy of held. After the reset below, that copy is the last
        // owner, so watch expires exactly when the scheduler destroys the callback.
        c.start(scheduler, &target, [&, held, stop = c.stop](float) {
            ++calls;
            stop(scheduler, &target);
            seen = held->at(999);   // after its own removal
        });
        held.reset();
        frames(1);
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(seen, 7) << c.what;
        EXPECT_TRUE(watch.expired()) << c.what << ": let go of once the frame is over";
        frames(1);
        EXPECT_EQ(calls, 1) << c.what;
    }
}

TEST_F(Timers, UpdateRunsEveryFrameAndRemovingTheNodeInsideIsSafe) {
    struct Counter : Node {
        void update(float dt) override {
            total += dt;
            if (++calls == 3) removeFromParent();
        }
        int calls = 0;
        float total = 0;
    };
    auto* counter = new Counter();
    // References by number: one from new, two here, three with the scene's, two after the release
    // below. Removal inside update drops the scene's, and the last line gives up the remaining
    // one.
    counter->retain();   // our own look after the scene lets go
    scene->addChild(counter);
    counter->release();
    counter->scheduleUpdate();
    frames(10);
    EXPECT_EQ(counter->calls, 3);
    EXPECT_NEAR(counter->total, 3 * kFrame, 1e-6);
    counter->release();
}

TEST_F(Timers, NodesOutsideTheRunningSceneDoNotAdvance) {
    Node* loose = Node::create();
    // With no parent to hold it, the node needs this reference to last through the first three
    // frames.
    loose->retain();
    int calls = 0;
    loose->schedule([&](float) { ++calls; }, "t");
    frames(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(loose);
    frames(3);
    // Three calls, not six: frames spent outside the scene are not made up for later.
    EXPECT_EQ(calls, 3);
    loose->release();
}
