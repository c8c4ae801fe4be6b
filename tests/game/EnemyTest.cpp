// Enemies: the stage tables, the quiet tenth seconds, the swarm, the type-5 entry, the shield and
// the knock-away by the free runner.
#include "GameRunFixture.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/GameEnemySchedule.h"

#include <vector>

namespace {

using EnemyTest = GameRunFixture;

// Returns the enemy types due at a stage and second, in row order. EntriesFor supplies candidate
// rows and Applies then decides by the second, so a row can be returned and still bring nothing.
// The vectors are compared in order: stage 2 at second 21 must give 1, 2, 1, with the repeat kept.
std::vector<int> TypesAt(int stage, int second) {
    std::vector<int> types;
    for (const EnemySchedule::Entry& entry : EnemySchedule::EntriesFor(stage, second))
        if (EnemySchedule::Applies(entry, second)) types.push_back(entry.type);
    return types;
}

TEST(EnemySchedule, EachStageBringsItsTypesEachSecond) {
    struct Case {
        int              stage, second;
        std::vector<int> types;
    };
    // Several cases sit on either side of a change: stage 1 goes from type 3 alone at second 75 to
    // all three types at 76, and from nothing at 90 to all three at 91. The stage 7 row expects
    // the same 5, 1 as stage 4 at second 21.
    const Case cases[] = {
        {1, 1, {1}},        {1, 9, {1}},        {1, 16, {2}},         {1, 36, {1, 2}},   {1, 56, {1, 3}},
        {1, 75, {3}},       {1, 76, {1, 2, 3}}, {1, 91, {1, 2, 3}},   {1, 500, {1, 2, 3}}, {1, 90, {}},
        {2, 2, {1}},        {2, 3, {1, 4}},     {2, 12, {1, 3}},      {2, 13, {1}},      {2, 21, {1, 2, 1}},
        {2, 31, {1, 5}},    {2, 46, {5, 2}},    {2, 86, {3, 1, 2}},
        {3, 1, {1}},        {3, 2, {1, 1}},     {3, 36, {3, 1}},      {3, 86, {3, 1, 2}},
        {4, 1, {1, 1}},     {4, 21, {5, 1}},    {4, 61, {2, 4}},      {4, 99, {1, 4, 2}},
        {7, 21, {5, 1}},    // an unknown stage plays hell
    };
    for (const Case& c : cases) EXPECT_EQ(TypesAt(c.stage, c.second), c.types) << c.stage << " @ " << c.second;
}

TEST(EnemySchedule, DurationsAndEntryPointsFollowTheRows) {
    const auto late = EnemySchedule::EntriesFor(1, 91);
    ASSERT_EQ(late.size(), 3u);
    for (const EnemySchedule::Entry& entry : late) {
        // These rows carry the marker kRandomDuration in place of a fixed time, so code reading
        // duration has to test for it before using it as seconds.
        EXPECT_EQ(entry.duration, EnemySchedule::kRandomDuration);
        EXPECT_EQ(entry.offset, 0);
        EXPECT_EQ(entry.spread, 170);
    }
    const auto hard = EnemySchedule::EntriesFor(2, 21);
    ASSERT_EQ(hard.size(), 3u);
    // Rows 0 and 2 are both type 1, as the 1, 2, 1 of the table test shows, so the same type can
    // come twice in one second at different speeds.
    EXPECT_FLOAT_EQ(hard[0].duration, 4.5f);
    EXPECT_FLOAT_EQ(hard[2].duration, 1.5f);
    EXPECT_EQ(EnemySchedule::Swarm().size(), 6u);
}

TEST_F(EnemyTest, TenthSecondsBringNoEnemyNotEvenTheSwarm) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    game->bGaugeEmpty = true;
    struct Case {
        int second;
        int made;
    };
    // A second divisible by ten, zero included, must give nothing even with the gauge empty.
    // Otherwise the six of the swarm add to the stage 1 rows: second 36 has types 1 and 2, so 6 +
    // 2 = 8.
    const Case cases[] = {{10, 0}, {20, 0}, {30, 0}, {0, 0}, {5, 6 + 1}, {91, 6 + 3}, {36, 6 + 2}};
    for (const Case& c : cases) {
        game->nPlayTime = c.second;
        // No frame runs between the cases, so earlier enemies stay listed. Serial and list size
        // are therefore compared as differences, not totals.
        const int before = game->nEnemySerial;
        const std::size_t listed = game->arEnemies.size();
        game->MakeEnemy(1);
        EXPECT_EQ(game->nEnemySerial - before, c.made) << "second " << c.second;
        EXPECT_EQ(game->arEnemies.size() - listed, static_cast<std::size_t>(c.made));
    }
}

TEST_F(EnemyTest, EnemiesComeFromTheRightAndLeaveTheListWhenTheyAreDone) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    const float width = h.director().getVisibleSize().width;
    game->nPlayTime = 3;
    game->MakeEnemy(1);
    ASSERT_EQ(game->arEnemies.size(), 1u);
    engine::Sprite* enemy = game->arEnemies.back();
    // The extra reference keeps the sprite alive after the field drops it, so its parent can still
    // be read below. The release at the end balances it.
    enemy->retain();
    EXPECT_GE(enemy->getPositionX(), width + 70);
    EXPECT_LE(enemy->getPositionX(), width + 170);
    EXPECT_EQ(enemy->getTag(), Game::kTagEnemy);
    EXPECT_NE(enemy->getActionByTag(Game::kActEnemyMove), nullptr);
    game->bBallFlying = true;               // keep the ball from being hit on its way
    game->pBall->setPosition(-1000, -1000);
    game->bRunEnded = true;                 // no tests, no more spawns
    h.advance(2.1);
    EXPECT_TRUE(game->arEnemies.empty());
    EXPECT_EQ(enemy->getParent(), nullptr);
    enemy->release();
}

TEST_F(EnemyTest, TypeFiveIgnoresItsXAndEntersFromBeyondTheEdge) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    const float width = h.director().getVisibleSize().width;
    // The 123 is an x that this type must disregard: the enemy starts at width + 100 instead.
    game->MakeEnemyReal(5, 3, 123);
    engine::Sprite* enemy = game->arEnemies.back();
    EXPECT_FLOAT_EQ(enemy->getPositionX(), width + 100);
    game->bRunEnded = true;
    h.advance(1.5);                         // in, then waiting
    EXPECT_NEAR(enemy->getPositionX(), width - enemy->getContentSize().width - 50, 0.5);
}

TEST_F(EnemyTest, TheSwarmComesWhileTheGaugeIsEmpty) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    // Leaves so little in the gauge that the run drains it within 0.15 s and sets bGaugeEmpty
    // itself, where the tenth-second test sets the flag by hand.
    game->dGauge = 0.1;
    h.advance(0.15);
    ASSERT_TRUE(game->bGaugeEmpty);
    game->nPlayTime = 3;
    const int before = game->nEnemySerial;
    game->MakeEnemy(1);
    // Second 3 of stage 1 brings one scheduled enemy, and the swarm adds six.
    EXPECT_EQ(game->nEnemySerial - before, 7);
}

// an enemy frozen where the test puts it
engine::Sprite* PlaceEnemy(Game* game, engine::Vec2 at) {
    game->MakeEnemyReal(1, 5, 500);
    engine::Sprite* enemy = game->arEnemies.back();
    // Without this the entry move would carry the enemy away from its spot as soon as its actions
    // run.
    enemy->stopAllActions();
    enemy->setPosition(at);
    return enemy;
}

TEST_F(EnemyTest, TheShieldTakesTheFirstTouchAndBlinksForASecond) {
    StartRun(1, true);
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    ASSERT_NE(game->pBall->getChildByTag(Game::kTagShield), nullptr);
    game->GamePauseAll();                   // freeze the field; the checks are called by hand
    const engine::Vec2 ball = game->pBall->getPosition();
    engine::Sprite* enemy = PlaceEnemy(game, {ball.x, ball.y - 15});
    // The shift needs the sprite's width, known only once the enemy exists, hence the second
    // placement.
    enemy->setPosition(ball.x - enemy->getContentSize().width / 3, ball.y - 15);

    game->CheckEnemies();
    EXPECT_EQ(game->pBall->getChildByTag(Game::kTagShield), nullptr);
    EXPECT_EQ(game->pKiller, nullptr);
    EXPECT_EQ(enemy->getTag(), Game::kTagEnemy);   // not knocked away either
    EXPECT_EQ(SoundCount("fail.mp3"), 1);

    // Only the ball is resumed, so its blink plays while the enemy stays on it, ready for the
    // second check.
    game->pBall->resume();
    h.advance(0.5);
    EXPECT_LT(game->pBall->getOpacity(), 40);      // faded out half way
    // The shield sprite goes at the touch, but the flag stays true until the blink ends, between
    // 0.5 and 1.05 s.
    EXPECT_TRUE(GameBallManager::getInstance()->pGameBallData->bBallShield);
    h.advance(0.55);
    EXPECT_EQ(game->pBall->getOpacity(), 255);
    EXPECT_FALSE(GameBallManager::getInstance()->pGameBallData->bBallShield);

    game->CheckEnemies();                   // the next touch is a hit
    EXPECT_EQ(game->pKiller, enemy);
}

TEST_F(EnemyTest, WithoutAShieldTheEnemyThatReachesTheBallIsTheKiller) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    game->GamePauseAll();
    const engine::Vec2 ball = game->pBall->getPosition();
    // Added ahead of the one that touches, so the check has to pass over a miss and still name the
    // right killer.
    engine::Sprite* first = PlaceEnemy(game, {-500, -500});
    engine::Sprite* second = PlaceEnemy(game, {0, 0});
    second->setPosition(ball.x - second->getContentSize().width / 3, ball.y - 15);
    game->CheckEnemies();
    EXPECT_EQ(game->pKiller, second);
    EXPECT_EQ(first->getTag(), Game::kTagEnemy);
}

TEST_F(EnemyTest, OnlyTheFreeRunnerKnocksAwayWhatRunsIntoItsFront) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    game->GamePauseAll();
    engine::Sprite* free = game->pLowerHero;   // the upper runner holds the ball
    free->setPosition(40, 200);
    const engine::Size f = free->getContentSize();
    struct Case {
        const char* what;
        float       dx, dy;                    // enemy position relative to the runner
        bool        knocked;
    };
    // The runner stands at x 40, y 200. An enemy at x 45 is knocked from foot level up to exactly
    // half the runner's height, and one unit higher it is missed. At x 39 it is already behind
    // him.
    const Case cases[] = {
        {"at its feet", 5, 0, true},
        {"up to its middle", 5, f.height * 0.5f, true},
        {"above its middle", 5, f.height * 0.5f + 1, false},
        {"behind it", -1, 0, false},
        {"far ahead", f.width + 5, 0, false},
    };
    for (const Case& c : cases) {
        engine::Sprite* enemy = PlaceEnemy(game, {40 + c.dx, 200 + c.dy});
        // The sound count runs on through the whole test, so each case looks at its own increase.
        const int hits = SoundCount("hit1.mp3");
        game->CheckEnemies();
        EXPECT_EQ(enemy->getTag() == Game::kTagKnocked, c.knocked) << c.what;
        EXPECT_EQ(SoundCount("hit1.mp3") - hits, c.knocked ? 1 : 0) << c.what;
        enemy->setTag(Game::kTagKnocked);      // out of the next cases
    }
    EXPECT_EQ(game->pKiller, nullptr);
}

TEST_F(EnemyTest, AKnockedEnemyFliesOffToTheRightAndIsRemoved) {
    StartRun();
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    game->GamePauseAll();
    engine::Sprite* free = game->pLowerHero;
    free->setPosition(40, 200);
    engine::Sprite* enemy = PlaceEnemy(game, {45, 210});
    enemy->retain();
    game->CheckEnemies();
    ASSERT_EQ(enemy->getTag(), Game::kTagKnocked);
    // The field is still paused; resuming this enemy alone lets its flight play out.
    enemy->resume();
    h.advance(0.5);
    EXPECT_GT(enemy->getPositionX(), 45 + 300);
    EXPECT_GT(enemy->getPositionY(), 210);        // above the runner's feet it flies up
    h.advance(0.6);
    EXPECT_EQ(enemy->getParent(), nullptr);
    EXPECT_TRUE(game->arEnemies.empty());
    enemy->release();
}

}
