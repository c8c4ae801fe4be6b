#include "engine/scene/Node.h"
#include "engine/scene/SceneFixture.h"

using namespace engine;

namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3f);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

Node* box(Vec2 position, Size size, Vec2 anchor) {
    Node* n = Node::create();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    return n;
}

} // namespace

using NodeTransform = SceneFixture;

TEST_F(NodeTransform, AnchorScaleAndClockwiseRotationPlaceTheContent) {
    Node* n = box({100, 200}, {40, 20}, {0.5f, 0.5f});
    // the anchor sits on the position
    expectNear(n->getNodeToParentTransform().apply({20, 10}), {100, 200});
    n->setScale(2);
    expectNear(n->getNodeToParentTransform().apply({40, 10}), {140, 200});
    // a quarter turn clockwise takes the right edge down
    n->setScale(1);
    n->setRotation(90);
    expectNear(n->getNodeToParentTransform().apply({40, 10}), {100, 180});
    // flips leave the geometry alone
    n->setFlippedX(true);
    expectNear(n->getNodeToParentTransform().apply({40, 10}), {100, 180});
}

TEST_F(NodeTransform, BoundingBoxGrowsWhenTheNodeSpins) {
    Node* n = box({100, 100}, {40, 20}, {0.5f, 0.5f});
    expectNear(n->getBoundingBox(), Rect(80, 90, 40, 20));
    n->setRotation(90);
    expectNear(n->getBoundingBox(), Rect(90, 80, 20, 40));
    n->setRotation(45);
    const float side = (40 + 20) / std::sqrt(2.0f);   // each axis sees both edges at 45 degrees
    expectNear(n->getBoundingBox(), Rect(100 - side / 2, 100 - side / 2, side, side));
    n->setRotation(0);
    n->setScaleX(-1);   // a mirrored node covers the same area
    expectNear(n->getBoundingBox(), Rect(80, 90, 40, 20));
}

TEST_F(NodeTransform, SpaceConversionsRoundTripThroughNestedNodes) {
    Node* outer = box({50, 60}, {100, 100}, {0.5f, 0.5f});
    outer->setRotation(30);
    outer->setScale(1.5f, 0.75f);
    Node* inner = box({10, 20}, {30, 30}, {0.25f, 1});
    inner->setRotation(-70);
    outer->addChild(inner);
    scene->addChild(outer);
    for (const Vec2 world : {Vec2(0, 0), Vec2(197, 350), Vec2(-40, 800)}) {
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);
        expectNear(inner->convertToWorldSpaceAR(inner->convertToNodeSpaceAR(world)), world);
    }
    // the anchor of the inner node lies at its position in the outer node's space
    expectNear(inner->convertToNodeSpaceAR(outer->convertToWorldSpace({10, 20})), {0, 0});
    // and the world transform is the parent's applied after the child's
    expectNear(inner->convertToWorldSpace({3, 4}),
               outer->convertToWorldSpace(inner->getNodeToParentTransform().apply({3, 4})));
}
