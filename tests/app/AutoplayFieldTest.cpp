// The bot's judgement on a real run: it foresees a hit when and where the run has it, knows an
// enemy that meets the free runner is knocked away, and passes out of the way of one that comes
// for the ball.
#include "app/AutoplayField.h"
#include "app/ProgramControls.h"

#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;

class AutoplayFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launch();
        ASSERT_FALSE(HasFatalFailure());
        GameHelper* helper = GameHelper::getInstance();
        helper->pGameHelperData->nGuideNum = 3;
        helper->pGameHelperData->nGuideSubNum = 1;
        h.director().replaceScene(Game::createScene());
        h.frame();
        game = helper->pGameScene;
        ASSERT_NE(game, nullptr);
        h.advance(1.0);   // the runners have run in
        // only the enemies a test sends, and runners that hold their height, so the meeting is known
        game->unschedule("MakeEnemy");
        while (!game->arEnemies.empty()) game->EnemyMoveDone(game->arEnemies.front());
        for (engine::Sprite* runner : {game->pUpperHero, game->pLowerHero}) runner->stopActionByTag(Game::kActSweep);
        game->bUpDownStarted = false;
    }

    // an enemy from the right whose little hop carries it into the runner's height
    engine::Sprite* Send(const engine::Sprite* towards, float fromX = 400) {
        game->MakeEnemyReal(1, 2.0f, fromX);
        engine::Sprite* enemy = game->arEnemies.back();
        enemy->setPositionY(towards->getPositionY() - 12);
        return enemy;
    }

    // frames with the bot's eyes on the field
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            h.frame();
            field.Watch(*game, kFrame);
        }
    }

    GameHarness h{{.language = "en", .country = "US", .seed = 7}};
    Game* game = nullptr;
    AutoplayField field{AutoplayField::Skill{0, 0, 0, 0, 0}};   // never slow, never distracted
};

TEST_F(AutoplayFieldTest, ForeseesTheHitOnTheBallAtTheFrameItComes) {
    Send(game->pUpperHero);   // the upper runner holds the ball
    Watch(3);                  // its speed and the curve of its hop
    double foreseen = -1;
    for (int frame = 0; frame < 120 && foreseen < 0; ++frame) {
        foreseen = field.FirstHit(*game, AutoplayField::Move::None);
        if (foreseen < 0) Watch(1);
    }
    ASSERT_GT(foreseen, 0) << "the enemy on the ball's line was not seen coming";
    // a pass now would take the ball off that line, and leave the enemy to the runner it passed from
    EXPECT_LT(field.FirstHit(*game, AutoplayField::Move::Pass), 0);

    int frames = 0;
    while (!game->bRunEnded && frames < 120) {
        h.frame();
        ++frames;
    }
    ASSERT_TRUE(game->bRunEnded) << "the enemy did not reach the ball";
    EXPECT_NEAR(frames * kFrame, foreseen, 2.5 * kFrame);
}

TEST_F(AutoplayFieldTest, SeesThatTheFreeRunnerKnocksAwayAnEnemyAtItsHeight) {
    engine::Sprite* enemy = Send(game->pLowerHero);   // the runner without the ball
    enemy->retain();
    Watch(3);
    for (int frame = 0; frame < 60 && enemy->getTag() == Game::kTagEnemy; ++frame) {
        EXPECT_LT(field.FirstHit(*game, AutoplayField::Move::None), 0) << "a hit foreseen at frame " << frame;
        Watch(1);
    }
    for (int frame = 0; frame < 120 && enemy->getTag() == Game::kTagEnemy; ++frame) Watch(1);
    EXPECT_EQ(enemy->getTag(), Game::kTagKnocked);
    EXPECT_FALSE(game->bRunEnded);
    enemy->release();
}

TEST_F(AutoplayFieldTest, SeesThatAPassToARunnerAboutToKnockAnEnemyAwayLandsSafely) {
    engine::Sprite* enemy = Send(game->pLowerHero);   // the runner a pass would go to
    enemy->retain();
    Watch(3);
    std::vector<double> passing;
    while (enemy->getTag() == Game::kTagEnemy && passing.size() < 120) {
        passing.push_back(field.FirstHit(*game, AutoplayField::Move::Pass));
        Watch(1);
    }
    ASSERT_EQ(enemy->getTag(), Game::kTagKnocked);
    ASSERT_GE(passing.size(), 8u);
    // the last frames before the knock: the ball would land after the enemy is gone
    for (std::size_t frame = passing.size() - 8; frame < passing.size(); ++frame)
        EXPECT_LT(passing[frame], 0) << (passing.size() - frame) << " frames before the knock";
    enemy->release();
}

TEST_F(AutoplayFieldTest, PassesOutOfTheWaySoThePartnerKnocksTheEnemyAway) {
    engine::Sprite* enemy = Send(game->pUpperHero);
    enemy->retain();
    ProgramControls controls(h.platform());
    std::mt19937 chance(3);
    const int kicks = h.effectsPlayed("kick.mp3");
    for (int frame = 0; frame < 150 && !game->bRunEnded; ++frame) {
        field.Watch(*game, kFrame);
        switch (field.Decide(*game, kFrame, chance)) {
        case AutoplayField::Move::Pass: controls.Tap(AutoplayField::kPassPoint); break;
        case AutoplayField::Move::Turn: controls.Tap(AutoplayField::kTurnPoint); break;
        case AutoplayField::Move::None: break;
        }
        h.frame();
    }
    EXPECT_FALSE(game->bRunEnded);
    EXPECT_GT(h.effectsPlayed("kick.mp3"), kicks) << "it never passed";
    EXPECT_EQ(enemy->getTag(), Game::kTagKnocked);
    enemy->release();
}

// several enemies at once: the hit foreseen is the first one the run has, whichever enemy it comes
// from and in whatever order they came, and an enemy the free runner knocks away first hides none
struct Crowd {
    const char* name;
    struct Enemy {
        bool towardsBall;   // else towards the runner without the ball
        float fromX;
    };
    std::vector<Enemy> enemies;
};

class AutoplayFieldCrowdTest : public AutoplayFieldTest, public ::testing::WithParamInterface<Crowd> {};

TEST_P(AutoplayFieldCrowdTest, ForeseesTheFirstHitOfAllAtEveryFrame) {
    for (const Crowd::Enemy& e : GetParam().enemies) Send(e.towardsBall ? game->pUpperHero : game->pLowerHero, e.fromX);
    Watch(3);
    // what it foresees at each frame, then when the run really ends
    std::vector<double> foreseen;
    while (!game->bRunEnded && foreseen.size() < 240) {
        foreseen.push_back(field.FirstHit(*game, AutoplayField::Move::None));
        Watch(1);
    }
    ASSERT_TRUE(game->bRunEnded) << "no enemy reached the ball";
    int judged = 0;
    for (std::size_t frame = 0; frame < foreseen.size(); ++frame) {
        const double left = static_cast<double>(foreseen.size() - frame) * kFrame;
        if (left > 0.85) continue;   // the end is not yet within its look-ahead
        EXPECT_NEAR(foreseen[frame], left, 2.5 * kFrame) << "at frame " << frame;
        ++judged;
    }
    EXPECT_GT(judged, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, AutoplayFieldCrowdTest,
    ::testing::Values(Crowd{"TheLaterOneFirst", {{true, 400}, {true, 300}}},
                      Crowd{"TheSoonerOneFirst", {{true, 300}, {true, 400}}},
                      Crowd{"OneKnockedAwayOnTheWay", {{false, 300}, {true, 400}}},
                      Crowd{"ManyKnockedAwayOneThrough", {{false, 250}, {false, 330}, {true, 420}, {false, 380}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
