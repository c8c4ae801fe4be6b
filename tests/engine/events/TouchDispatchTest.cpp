/*
 * Plays touches and keys through the dispatcher of a running scene and reads back which listeners
 * heard them and in what order. A touch's beginning is offered from the topmost node down, and
 * only listeners that returned true get its moves and its end; a claimer that swallows stops the
 * offer there. The dispatch calls deliver at once, while the queue calls wait for the next frame.
 */
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

#include <string>

using namespace engine;

namespace {

// a listener on a node that logs "<name>:<phase>" and claims when asked to
struct Logger {
    // Listeners share this one string, so its text is the order of their calls across nodes.
    std::string* log;
    EventListenerTouchOneByOne* attach(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The lambdas copy this pointer instead of capturing this, so they depend on the string
        // staying alive but not on the Logger.
        std::string* out = log;
        l->onTouchBegan = [out, name, claim](Touch*, Event*) { *out += name + ":b "; return claim; };
        // Only the whole part of the x delta is logged, so a move of 3 units reads "m3".
        l->onTouchMoved = [out, name](Touch* t, Event*) {
            *out += name + ":m" + std::to_string(static_cast<int>(t->getDelta().x)) + " ";
        };
        l->onTouchEnded = [out, name](Touch*, Event*) { *out += name + ":e "; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
};

} // namespace

class TouchDispatch : public SceneFixture {
protected:
    EventDispatcher& events() { return *director()->getEventDispatcher(); }
    // One complete touch with id 1, delivered immediately: down at p, then a move and an end 3
    // units to the right.
    void tap(Vec2 p) {
        events().dispatchTouchBegan(1, p);
        events().dispatchTouchMoved(1, p + Vec2(3, 0));
        events().dispatchTouchEnded(1, p + Vec2(3, 0));
    }
    std::string log;
    Logger logger{&log};
};

TEST_F(TouchDispatch, TopMostIsAskedFirstAndASwallowingClaimerHidesTheRest) {
    Node* back = addNode();
    Node* front = addNode();            // later sibling draws over
    Node* child = Node::create();       // a child draws over its parent
    back->addChild(child);
    Node* under = Node::create();       // negative z draws under its parent
    front->addChild(under, -1);
    logger.attach(back, "back", true, false);
    logger.attach(child, "child", false, false);
    logger.attach(front, "front", true, true);
    logger.attach(under, "under", true, false);
    // From the top the order is front, under, child, back. front claims and swallows, so the other
    // three are not even asked.
    tap({10, 10});
    EXPECT_EQ(log, "front:b front:m3 front:e ");

    log.clear();
    // The node under sinks along with front, its parent. child is asked first and declines, back
    // claims without swallowing, then front claims and keeps the touch from under. Both claimers
    // hear the move and the end, in the order they were asked.
    front->setLocalZOrder(-5);   // now under everything
    tap({10, 10});
    EXPECT_EQ(log, "child:b back:b front:b back:m3 front:m3 back:e front:e ");
}

TEST_F(TouchDispatch, HiddenPausedAndRemovedTargetsGetNothing) {
    Node* parent = addNode();
    Node* hiddenChild = Node::create();
    parent->addChild(hiddenChild);
    Node* paused = addNode();
    Node* doomed = addNode();
    logger.attach(hiddenChild, "hidden", true, false);
    logger.attach(paused, "paused", true, false);
    logger.attach(doomed, "doomed", true, false);
    parent->setVisible(false);   // an ancestor hides it
    paused->pause();
    doomed->removeFromParent();
    Node* loose = Node::create();   // not in the running scene
    logger.attach(loose, "loose", true, false);
    tap({10, 10});
    EXPECT_EQ(log, "");
    // Only this one comes back: the hidden node's parent is still invisible, and the other two are
    // outside the running scene.
    paused->resume();
    tap({10, 10});
    EXPECT_EQ(log, "paused:b paused:m3 paused:e ");
}

TEST_F(TouchDispatch, ClaimsFollowEachTouchAndTheQueueWaitsForTheFrame) {
    Node* n = addNode();
    int began = 0;
    Vec2 start, location;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event* e) {
        ++began;
        EXPECT_EQ(e->getCurrentTarget(), n);
        return t->getId() == 2;   // only the second finger is claimed
    };
    l->onTouchEnded = [&](Touch* t, Event*) { start = t->getStartLocation(); location = t->getLocation(); };
    events().addEventListenerWithSceneGraphPriority(l, n);
    events().queueTouchBegan(1, {1, 1});
    events().queueTouchBegan(2, {5, 5});
    events().queueTouchMoved(2, {6, 6});
    events().queueTouchEnded(1, {9, 9});
    events().queueTouchEnded(2, {7, 8});
    EXPECT_EQ(began, 0);
    frames(1);
    EXPECT_EQ(began, 2);
    // The start stays where finger 2 went down, whatever moves follow, while the location is that
    // of the end event and not the move to (6, 6).
    EXPECT_EQ(start, Vec2(5, 5));
    EXPECT_EQ(location, Vec2(7, 8));
}

TEST_F(TouchDispatch, AListenerRemovedDuringATouchHearsNoMore) {
    Node* n = addNode();
    auto* l = logger.attach(n, "n", true, false);
    events().dispatchTouchBegan(1, {0, 0});
    // The listener had claimed touch 1, but the claim does not outlive its removal.
    events().removeEventListener(l);
    events().dispatchTouchEnded(1, {0, 0});
    EXPECT_EQ(log, "n:b ");
}

TEST_F(TouchDispatch, FixedPrioritiesWrapNodeListenersAndKeysReachEveryone) {
    Node* n = addNode();
    std::string keys;
    const auto keyListener = [&](const std::string& name) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [&keys, name](KeyCode k, Event*) {
            if (k == KeyCode::Back) keys += name + " ";
        };
        return l;
    };
    // Registered in the order 5, node, -5, so the expected text cannot come from registration
    // order: negative priorities run before node listeners and positive ones after.
    events().addEventListenerWithFixedPriority(keyListener("after"), 5);
    events().addEventListenerWithSceneGraphPriority(keyListener("node"), n);
    events().addEventListenerWithFixedPriority(keyListener("before"), -5);
    events().dispatchKey(KeyCode::Back, true);
    // The release must not reach onKeyPressed, or each name would appear twice.
    events().dispatchKey(KeyCode::Back, false);
    EXPECT_EQ(keys, "before node after ");
}
