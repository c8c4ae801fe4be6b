// The ball list as a player reads it: each stage's best score, blinking once there is one, and its
// six balls, open ones with what a pickup pays, locked ones dark with the best score they need.
#include "BallStageListScene.h"

#include "data/ScoreItem.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"

namespace {

using S = BallStageListScene;

engine::Node* BallBlock(int stage) {
    engine::Node* list = GameBallManager::getInstance()->pListLayer;
    engine::Node* block = list ? list->getChildByTag(GameBallManager::kTagBallBlock + stage) : nullptr;
    return block ? block->getChildByTag(GameBallManager::kTagBallBlockBg) : nullptr;
}

engine::Sprite* BallImage(engine::Node* block, int id) {
    const auto found = S::sprites(block, GameBallManager::getInstance()->GetImageBallForList(id));
    return found.size() == 1 ? found.front() : nullptr;
}

TEST(BallList, AFreshProfileShowsBallOneWithItsCoinsAndTheOthersDarkWithTheScoreTheyNeed) {
    S s(1);
    s.open(&Main::pBallBtn);
    ASSERT_NE(s.frame(), nullptr);
    engine::Node* block = BallBlock(1);
    ASSERT_NE(block, nullptr);

    engine::Sprite* first = BallImage(block, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(S::texts(first), std::vector<std::string>{"+2"}) << "twice its coin value";
    EXPECT_EQ(S::sprites(first, "coin.png").size(), 1u);

    const struct { int id; const char* needs; } locked[] = {{2, "10"}, {3, "30"}, {4, "50"}, {5, "80"}, {6, "100"}};
    for (const auto& ball : locked) {
        SCOPED_TRACE(ball.id);
        engine::Sprite* image = BallImage(block, ball.id);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getColor(), (engine::Color3B{20, 20, 20}));
        EXPECT_EQ(S::texts(image), std::vector<std::string>{ball.needs});
        EXPECT_TRUE(S::sprites(image, "coin.png").empty());
    }

    // two rows of three, in list order
    const auto at = [&](int id) { return S::middle(BallImage(block, id)); };
    EXPECT_LT(at(1).x, at(2).x);
    EXPECT_LT(at(2).x, at(3).x);
    EXPECT_FLOAT_EQ(at(4).x, at(1).x);
    EXPECT_FLOAT_EQ(at(6).x, at(3).x);
    EXPECT_GT(at(1).y, at(4).y);
    EXPECT_FLOAT_EQ(at(1).y, at(3).y);

    // a stage still locked: its picture dark with the days until it opens
    engine::Node* second = BallBlock(2);
    ASSERT_NE(second, nullptr);
    engine::Sprite* picture = S::sprites(second, "Popup_3_Picture_02.png").at(0);
    EXPECT_EQ(picture->getColor(), (engine::Color3B{40, 40, 40}));
    EXPECT_NE(S::label(picture, "D-1"), nullptr);
    EXPECT_EQ(S::label(S::sprites(block, "Popup_3_Picture_01.png").at(0), "D-0"), nullptr) << "an open stage has none";
}

struct BestCase {
    double best;
    const char* shown;
    bool blinks;
};

class BallListBest : public ::testing::TestWithParam<BestCase> {};

TEST_P(BallListBest, ABestOfOneOrMoreBlinks) {
    S s(1);
    // stage 2's best: the selected stage 1 unlocks nothing on entry
    ScoreManager::getInstance()->GetScoreItem(GameStageManager::getInstance()->GetStageScoreKey(2))->Best_Score =
        GetParam().best;
    s.open(&Main::pBallBtn);
    engine::Node* block = BallBlock(2);
    ASSERT_NE(block, nullptr);
    engine::Label* best = S::label(block, GetParam().shown);
    ASSERT_NE(best, nullptr);

    // a second and a bit, frame by frame: gold stays gold, a blink swings to white and back to a warm tone
    std::vector<engine::Color3B> seen;
    for (int frame = 0; frame < 75; ++frame) {
        seen.push_back(best->getColor());
        s.h.frame();
    }
    const engine::Color3B gold{240, 209, 165};
    int bluest = 0, least = 255;
    for (const engine::Color3B& colour : seen) {
        if (!GetParam().blinks) {
            EXPECT_EQ(colour, gold);
        }
        bluest = std::max<int>(bluest, colour.b);
        least = std::min<int>(least, colour.b);
    }
    if (!GetParam().blinks) return;
    EXPECT_GE(bluest, 250) << "near white";
    EXPECT_LE(least, 180) << "back to the warm tone";
}

INSTANTIATE_TEST_SUITE_P(Scores, BallListBest,
                         ::testing::Values(BestCase{0, "BEST : 0", false}, BestCase{1, "BEST : 1", true},
                                           BestCase{37.9, "BEST : 37", true}),
                         [](const auto& info) { return std::string(info.param.blinks ? "Blinks" : "Still") +
                                                       std::to_string(info.index); });

} // namespace
