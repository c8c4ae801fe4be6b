/*
 * Checks the shower of ball images that celebrates newly opened balls. UnlockBallCheck queues the
 * image names, BestBallCeremony turns that queue into child nodes of a shown scene and empties it,
 * and RunActions then moves time on until the nodes have gone. SetUp puts plain images into the
 * shared texture cache under the queued names.
 */
#include "PlainImages.h"
#include "StateFixture.h"

#include "state/GameBallManager.h"

namespace {

class GameBallCeremonyTest : public StateTest {
protected:
    GameBallManager* balls = nullptr;
    void SetUp() override {
        StateTest::SetUp();
        balls = GameBallManager::getInstance();
        for (const char* image : {"Ball2_S.png", "Ball3_S.png"}) AddPlainImage(image);
    }
    void TearDown() override {
        // The cache is shared by the whole process, so its textures would otherwise stay for later
        // tests.
        engine::TextureCache::shared().removeAllTextures();
        StateTest::TearDown();
    }
};

TEST_F(GameBallCeremonyTest, EveryNewBallRainsSeventyTimesFromAboveTheScreen) {
    ShownNode scene;
    ASSERT_TRUE(balls->UnlockBallCheck(1, 30));   // balls 2 and 3
    balls->BestBallCeremony(scene.get());
    ASSERT_EQ(scene->getChildrenCount(), 2u * GameBallManager::kCeremonyWaves);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (const engine::Node* ball : scene->getChildren()) {
        EXPECT_EQ(ball->getLocalZOrder(), 9000);
        EXPECT_EQ(ball->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_GE(ball->getPositionX(), -100);
        EXPECT_LE(ball->getPositionX(), visible.width + 100);
        EXPECT_GE(ball->getPositionY(), visible.height);
        // The small tolerance allows for float rounding at both ends of the 0.5 to 1.0 scale
        // range.
        EXPECT_GE(ball->getScale(), 0.5f - 1e-6f);
        EXPECT_LE(ball->getScale(), 1.0f + 1e-6f);
        EXPECT_EQ(ball->getNumberOfRunningActions(), 2u);   // the spin and the fall
    }
    EXPECT_TRUE(balls->GetCeremonyImages().empty());
}

TEST_F(GameBallCeremonyTest, TheShowerGathersFadesAndCleansUp) {
    ShownNode scene;
    balls->UnlockBallCheck(1, 10);
    balls->BestBallCeremony(scene.get());
    ASSERT_EQ(scene->getChildrenCount(), 70u);
    RunActions(2.5f);   // every fall (at most 2 s) is over; the balls are gathering and fading
    for (const engine::Node* ball : scene->getChildren()) EXPECT_LT(ball->getOpacity(), 255);
    // Both runs together make 5.0 s, which is past the 4.4 s of the longest path.
    RunActions(2.5f);   // the longest path is 2 s + 2.4 s
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(GameBallCeremonyTest, NothingQueuedAddsNothing) {
    ShownNode scene;
    balls->BestBallCeremony(scene.get());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
