/*
 * Exercises the node tree: defaults, the order of children, lookup and removal, the rule of one
 * parent, and what joining or leaving the running scene sets off. Children are kept by z and,
 * within one z, by arrival. A parent keeps its children alive, so a removed node lasts only until
 * the pool is drained in the next frame, unless a test retains it.
 */
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Lists the tags in the order getChildren gives, with a space after each one, so expected strings
// end in a space.
std::string tagsOf(const Node* parent) {
    std::string out;
    for (const Node* child : parent->getChildren()) out += std::to_string(child->getTag()) + " ";
    return out;
}

// counts onEnter/onExit and destruction
class Probe : public Node {
public:
    // The pool takes over the reference from new, so callers do not release a Probe. With a null
    // counter its destruction goes uncounted.
    static Probe* create(int* destroyed) {
        Probe* p = new Probe();
        p->destroyed_ = destroyed;
        p->autorelease();
        return p;
    }
    void onEnter() override { Node::onEnter(); ++entered; }
    void onExit() override { Node::onExit(); ++exited; }
    ~Probe() override { if (destroyed_) ++*destroyed_; }
    int entered = 0, exited = 0;

private:
    int* destroyed_ = nullptr;
};

} // namespace

using NodeTree = SceneFixture;

TEST_F(NodeTree, DefaultsMatchAPlainNode) {
    Node* n = Node::create();
    EXPECT_EQ(n->getTag(), -1);
    EXPECT_EQ(n->getAnchorPoint(), Vec2(0, 0));
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(Layer::create()->getContentSize(), Size(394, 700));
    EXPECT_EQ(scene->getContentSize(), Size(394, 700));
}

TEST_F(NodeTree, ChildrenSortByZThenInsertionAndResortOnZChange) {
    Node* parent = addNode();
    const int zs[] = {5, -1, 5, 0, -1};
    for (int i = 0; i < 5; ++i) parent->addChild(Node::create(), zs[i], i);
    // By tag the z values are 5, -1, 5, 0, -1: tags 1 and 4 share -1, 3 has 0, and 0 and 2 share
    // 5, each pair in order of insertion.
    EXPECT_EQ(tagsOf(parent), "1 4 3 0 2 ");
    parent->getChildByTag(3)->setLocalZOrder(9);
    EXPECT_EQ(tagsOf(parent), "1 4 0 2 3 ");
    parent->reorderChild(parent->getChildByTag(0), 5);   // re-entering its z moves it last among equals
    EXPECT_EQ(tagsOf(parent), "1 4 2 0 3 ");
}

TEST_F(NodeTree, LookupAndRemovalByTagAndName) {
    Node* parent = addNode();
    Node* a = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(Node::create(), 0, std::string("named"));
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_NE(parent->getChildByName("named"), nullptr);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->getChildByName("named")->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTree, AChildWithAParentIsNotAddedTwice) {
    Node* a = addNode();
    Node* b = addNode();
    Node* child = Node::create();
    a->addChild(child);
    // The second add is ignored: the child is not moved, and b stays empty.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(NodeTree, EnterAndExitFollowTheRunningTree) {
    int destroyed = 0;
    Probe* outer = Probe::create(&destroyed);
    Probe* inner = Probe::create(&destroyed);
    outer->addChild(inner);
    // Having a parent is not enough; inner enters only when outer joins the running scene, and
    // then exactly once.
    EXPECT_FALSE(inner->isRunning());
    scene->addChild(outer);
    EXPECT_TRUE(outer->isRunning());
    EXPECT_TRUE(inner->isRunning());
    EXPECT_EQ(inner->entered, 1);
    outer->removeFromParent();
    EXPECT_FALSE(inner->isRunning());
    EXPECT_EQ(inner->exited, 1);
    frames(1);   // the pool drops the last references
    EXPECT_EQ(destroyed, 2);
}

TEST_F(NodeTree, RemovalWithoutCleanupKeepsActionsAndTimers) {
    Node* n = addNode();
    // The test's own reference keeps n alive while it is out of the tree, so it can be inspected,
    // added again and inspected once more.
    n->retain();
    n->schedule([](float) {}, 1.0f, "t");
    n->removeFromParentAndCleanup(false);
    EXPECT_TRUE(n->isScheduled("t"));
    scene->addChild(n);
    n->removeFromParent();   // with cleanup
    EXPECT_FALSE(n->isScheduled("t"));
    n->release();
}
