/*
 * Steps a real director through whole frames and checks the order of work inside one, what a pause
 * holds back, and when hooks, scene changes, put-off work and resets take effect. Callbacks hung
 * on nodes, listeners and the director bump a counter or append a word to a string; frames() runs
 * the main loop, and the tally is then compared. The director is one shared instance, so the tests
 * lean on the fixture resetting it before and after them. The callbacks refer to locals of the
 * test body, so no frame may be stepped once that body has returned.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/UnusedImages.h"

#include <string>

using namespace engine;

using DirectorFrames = SceneFixture;

TEST_F(DirectorFrames, OneFrameRunsInputActionsUpdatesTimersSceneChangeHooksDrawingInThatOrder) {
    std::string order;
    struct Updater : Node {
        std::string* order = nullptr;
        void update(float) override { *order += "update "; }
    };
    // new hands us one reference. The scene takes its own in addChild, and release() gives ours
    // up, so the order matters: released first, the node would be gone before the scene held it.
    auto* node = new Updater();
    node->order = &order;
    scene->addChild(node);
    node->release();
    // As large as the design area, so the touch at 10, 10 lands on it.
    node->setContentSize({394, 700});
    node->scheduleUpdate();
    node->schedule([&](float) { order += "timer "; }, "t");
    node->runAction(Sequence::create(CallFunc::create([&] { order += "action "; }), DelayTime::create(1)));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { order += "input "; return true; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    Scene* next = Scene::create();
    // The change is asked for in the middle of a frame, from a timer. It takes hold after the
    // timers and before the hook, which is why the hook and the drawing of this same frame already
    // see the next scene.
    node->scheduleOnce([&, next](float) { order += "replace "; director()->replaceScene(next); }, 0, "swap");
    director()->setDrawHandler([&](Scene* drawn) { order += drawn == next ? "draw-next " : "draw-old "; });
    director()->setFrameHook(&order, [&] {
        order += director()->getRunningScene() == next ? "hook-next " : "hook-old ";
    });

    director()->getEventDispatcher()->queueTouchBegan(1, {10, 10});
    // Cleared after the touch is queued: were the touch delivered at once instead of waiting for
    // the frame, its word would be wiped here and missing below.
    order.clear();
    frames(1);
    EXPECT_EQ(order, "input action update timer replace hook-next draw-next ");
}

TEST_F(DirectorFrames, FrameHooksRunPausedOrNotOnePerOwnerUntilRemoved) {
    int first = 0, second = 0, replaced = 0;
    // Hooks are keyed by address, so the two owners differ although both hold 0.
    const int owner = 0, other = 0;
    director()->setFrameHook(&owner, [&] { ++first; });
    director()->setFrameHook(&other, [&] { ++second; });
    director()->pause();
    frames(3);
    EXPECT_EQ(first, 3) << "a paused engine still runs its hooks";
    EXPECT_EQ(second, 3);
    director()->resume();

    director()->setFrameHook(&owner, [&] { ++replaced; });   // the owner's one hook, replaced
    frames(2);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(replaced, 2);
    // a hook may take itself away while it runs; the others of that frame still run
    director()->setFrameHook(&owner, [&] {
        ++replaced;
        // An empty function removes the hook. It is the last statement because it drops the very
        // function that is running.
        director()->setFrameHook(&owner, {});
    });
    frames(3);
    // Two calls before and one now, though three frames ran. The other hook missed none of them: 3
    // paused + 2 + 3 = 8.
    EXPECT_EQ(replaced, 3);
    EXPECT_EQ(second, 8);
    director()->setFrameHook(&other, {});
    frames(1);
    EXPECT_EQ(second, 8);
}

TEST_F(DirectorFrames, WorkPutOffUntilAfterAFrameRunsOnceAfterItsDrawing) {
    std::string order;
    director()->setDrawHandler([&](Scene*) { order += "draw "; });
    director()->runAfterFrame([&] {
        order += "after ";
        director()->runAfterFrame([&] { order += "later "; });   // put off again: the frame after
    });
    // Frame one draws, then runs the first piece of work, which puts off another. That one waits
    // for frame two's drawing, and frame three has nothing left but to draw.
    frames(3);
    EXPECT_EQ(order, "draw after draw later draw ");

    // a reset still runs what was put off
    director()->runAfterFrame([&] { order += "reset "; });
    // No frame is stepped in between, so the new word can come from the reset alone, and no
    // drawing goes with it.
    director()->reset();
    EXPECT_EQ(order, "draw after draw later draw reset ");
}

TEST_F(DirectorFrames, EnginePauseFreezesEverythingButDrawingAndInput) {
    Node* n = addNode();
    n->setContentSize({394, 700});
    int timer = 0, touches = 0, draws = 0;
    n->schedule([&](float) { ++timer; }, "t");
    n->runAction(MoveBy::create(1, {60, 0}));
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) { ++touches; return false; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, n);
    director()->setDrawHandler([&](Scene*) { ++draws; });

    director()->pause();
    // Queued while paused, and delivered by the first of the ten frames.
    director()->getEventDispatcher()->queueTouchBegan(1, {5, 5});
    frames(10);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(draws, 10);
    director()->resume();
    frames(10);
    EXPECT_EQ(timer, 10);
    // 60 units a second for 10 frames of 1/60 s is 10 units. Had the paused frames been caught up
    // on, it would be 20.
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
}

TEST_F(DirectorFrames, NodePauseFreezesOnlyThatNode) {
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    int parentTicks = 0, childTicks = 0;
    parent->schedule([&](float) { ++parentTicks; }, "t");
    child->schedule([&](float) { ++childTicks; }, "t");
    parent->runAction(MoveBy::create(1, {60, 0}));
    child->runAction(MoveBy::create(1, {60, 0}));
    // A pause does not reach down to the children: the child goes on ticking and moving, its
    // position being counted within the parent.
    parent->pause();
    frames(6);
    EXPECT_EQ(parentTicks, 0);
    EXPECT_EQ(parent->getPositionX(), 0);
    EXPECT_EQ(childTicks, 6);
    EXPECT_NEAR(child->getPositionX(), 6, 1e-3);
    // an action started while paused waits too
    parent->runAction(MoveBy::create(1, {0, 60}));
    frames(1);
    EXPECT_EQ(parent->getPositionY(), 0);
    parent->resume();
    frames(1);
    EXPECT_EQ(parentTicks, 1);
    // Both moves were held and now run side by side, each giving 60 / 60 = 1 unit in its own
    // direction.
    EXPECT_NEAR(parent->getPositionX(), 1, 1e-3);
    EXPECT_NEAR(parent->getPositionY(), 1, 1e-3);
}

TEST_F(DirectorFrames, AReplacedSceneStopsForGoodAndIsDestroyed) {
    struct Tracked : Scene {
        bool* destroyed = nullptr;
        ~Tracked() override { *destroyed = true; }
    };
    bool destroyed = false;
    auto* old = new Tracked();
    old->destroyed = &destroyed;
    // Made with new rather than create(), so init() is called by hand.
    old->init();
    director()->replaceScene(old);
    // Leaves the director as the holder; with our reference kept, the scene could not be destroyed
    // when replaced.
    old->release();
    frames(1);
    ASSERT_EQ(director()->getRunningScene(), old);

    int fired = 0;
    Node* child = Node::create();
    old->addChild(child);
    child->schedule([&](float) { ++fired; }, 0.1f, "t");
    old->schedule([&](float) { ++fired; }, "own");
    // Never ends by itself, so it is still running when the scene is replaced.
    child->runAction(RepeatForever::create(MoveBy::create(1, {10, 0})));
    auto* listener = EventListenerTouchOneByOne::create();
    int touches = 0;
    listener->onTouchBegan = [&](Touch*, Event*) { ++touches; return true; };
    child->setContentSize({394, 700});
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, child);

    director()->replaceScene(Scene::create());
    EXPECT_EQ(director()->getRunningScene(), old);   // not before the frame boundary
    frames(1);
    // Read after the frame of the change, since timers run before the change and the old scene's
    // may still fire in it.
    const int firedBefore = fired;
    EXPECT_NE(director()->getRunningScene(), old);
    EXPECT_TRUE(destroyed);
    // A full second, long enough for the 0.1 s timer to have fired again if it were alive.
    frames(60);
    director()->getEventDispatcher()->dispatchTouchBegan(1, {5, 5});
    EXPECT_EQ(fired, firedBefore);
    EXPECT_EQ(touches, 0);
}

// An image only the scene left behind showed is given back when the scene goes, or, when
// something outside still holds a node of it until its next turn between two frames, at the end
// of the frame after that; an image the new scene shows stays.
TEST_F(DirectorFrames, ImagesOfASceneLeftBehindAreGivenBackOnceNothingHoldsThem) {
    struct PlainTexture : Texture {
        PlainTexture() : Texture(8, 8) {}
    };
    struct Showing : Node {
        RefPtr<Texture> image;
    };
    struct Case {
        const char* name;
        bool heldOutside;
    };
    for (const Case& c : {Case{"nothing else holds it", false}, Case{"held outside until its next turn", true}}) {
        SCOPED_TRACE(c.name);
        TextureCache& cache = TextureCache::shared();
        // Starts both cases from an empty cache.
        cache.removeAllTextures();
        auto* left = new PlainTexture();
        auto* shared = new PlainTexture();
        cache.addTexture(left, "left");
        cache.addTexture(shared, "shared");
        left->release();
        shared->release();

        auto* oldShows = new Showing();
        oldShows->image = left;
        scene->addChild(oldShows);
        RefPtr<Node> outside;
        // Taken before our own reference is released, so the node outlives its scene in this case.
        if (c.heldOutside) outside = oldShows;
        oldShows->release();
        frames(1);   // the scene's nodes settle with their holders alone
        // The count runs on across cases and tests, so only its growth is compared.
        const uint64_t removalsBefore = unusedImagesRemovals();
        Scene* next = Scene::create();
        auto* newShows = new Showing();
        newShows->image = shared;
        next->addChild(newShows);
        newShows->release();
        director()->replaceScene(next);
        frames(1);
        EXPECT_EQ(cache.getTextureForKey("left") != nullptr, c.heldOutside);
        // Lets go of the node, and with it the image, which the cache alone then holds.
        outside.reset();   // the holder's turn, between two frames
        frames(1);
        EXPECT_EQ(cache.getTextureForKey("left"), nullptr);
        EXPECT_NE(cache.getTextureForKey("shared"), nullptr);
        // as the scene goes and at the end of the frame after, and not in the frames that follow
        EXPECT_EQ(unusedImagesRemovals(), removalsBefore + 2);
        frames(5);
        EXPECT_EQ(unusedImagesRemovals(), removalsBefore + 2);
        // The fixture's old scene is gone, and the next case adds its node to this one.
        scene = next;
        cache.removeAllTextures();
    }
}

TEST_F(DirectorFrames, ResetDropsTheSceneAndAllState) {
    Node* n = addNode();
    n->schedule([](float) {}, "t");
    n->runAction(MoveBy::create(1, {1, 1}));
    director()->pause();
    frames(5);
    director()->reset();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    // Objects from create() wait in this pool, so the reset has to empty it too.
    EXPECT_EQ(AutoreleasePool::shared().size(), 0u);
}

TEST_F(DirectorFrames, StretchedWindowMapsPixelsToDesignUnitsPerAxis) {
    director()->setFrameSize(788, 700);   // twice as wide, same height
    EXPECT_EQ(director()->getVisibleSize(), Size(394, 700));
    // 394 / 788 = 0.5 across and 700 / 700 = 1 down. Pixels count y from the top and design units
    // from the bottom, so pixel 788, 0 becomes 788 * 0.5 = 394 and 700 - 0 = 700.
    EXPECT_EQ(director()->getFrameToDesignScale(), Vec2(0.5f, 1));
    EXPECT_EQ(director()->convertToDesign({788, 0}), Vec2(394, 700));     // top right
    EXPECT_EQ(director()->convertToDesign({394, 700}), Vec2(197, 0));     // bottom middle
}
