// Depths changed every frame, as a game sets 1000 - y for everything on its field: the children
// stay in the order of their depth, then of their arrival, whatever moves.
#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

#include <algorithm>
#include <random>
#include <vector>

using namespace engine;

namespace {

TEST(DepthOrder, ManyDepthChangesKeepTheChildrenInDepthThenArrivalOrder) {
    RefPtr<Node> parent(Node::create());
    std::vector<Node*> arrival;
    for (int i = 0; i < 40; ++i) {
        Node* child = Node::create();
        child->setTag(i);
        parent->addChild(child, i % 5);
        arrival.push_back(child);
    }
    std::mt19937 chance(11);
    for (int round = 0; round < 500; ++round) {
        Node* moved = arrival[chance() % arrival.size()];
        moved->setLocalZOrder(static_cast<int>(chance() % 12) - 3);
        // what the order must be: by depth, ties by when each child came
        std::vector<Node*> expected = arrival;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        ASSERT_EQ(parent->getChildren(), expected) << "after round " << round;
    }
}

} // namespace
