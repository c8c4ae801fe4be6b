// The comic scenes after a run: what each number puts on the field, where it all goes, the order
// of the random draws, which runners come back in scene 8 and when the share shot is taken.
#include "GameRunFixture.h"

#include "common/OrvikCommon.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"
#include "state/GameHeroManager.h"
#include "support/PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Must equal the tag ToastPopup gives its node. With another value the lookups in the share shot
// test would return null, and the check that the toast is gone would pass without looking at a
// toast.
constexpr int kTagToast = 7;
constexpr float kFrame = 1.0f / 60;

std::string ImageOf(const engine::Node* node) {
    // A null node, a node that is no sprite and a sprite without a texture give an empty name,
    // which matches none of the image tests below.
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return {};
    return std::filesystem::path(sprite->getTexture()->getPath()).filename().string();
}

bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// what one call of AfterGameOver added to the layer, in the layer's child order (z, then arrival)
struct Added {
    // Borrowed pointers: they are good only until Clear or the scene's own actions remove the
    // sprites. Follow takes a RefPtr for that reason.
    std::vector<engine::Sprite*> all;

    std::vector<engine::Sprite*> Where(const std::function<bool(engine::Sprite*)>& keep) const {
        std::vector<engine::Sprite*> found;
        std::copy_if(all.begin(), all.end(), std::back_inserter(found), keep);
        return found;
    }
    std::vector<engine::Sprite*> Balls() const {
        return Where([](engine::Sprite* s) { return s->getTag() == Game::kTagBall; });
    }
    std::vector<engine::Sprite*> Shadows() const {
        return Where([](engine::Sprite* s) { return ImageOf(s) == "Ball_Shadow.png"; });
    }
    std::vector<engine::Sprite*> Enemies() const {
        return Where([](engine::Sprite* s) { return s->getTag() == Game::kTagEnemy; });
    }
    std::vector<engine::Sprite*> Pair() const {
        return Where([](engine::Sprite* s) { return StartsWith(ImageOf(s), "Hero"); });
    }
};

class EndSceneTest : public GameRunFixture {
protected:
    // a run ended by a real hit; the recording step is held back, so the scene each test names
    // plays instead of the random one, `after` seconds after the hit, on a field as it leaves it
    void EndRun(double after = 1.0) {
        StartRun();
        ASSERT_FALSE(HasFatalFailure());
        WaitForSweep();
        // Paused, so that neither the runners nor the ball move between reading the ball's place
        // and the hit check.
        game->GamePauseAll();
        game->MakeEnemyReal(1, 5, 500);
        engine::Sprite* enemy = game->arEnemies.back();
        // Without its own movement the enemy stays where it is put, a third of its width left of
        // the ball and 15 below it, when CheckEnemies looks.
        enemy->stopAllActions();
        const engine::Vec2 ball = game->pBall->getPosition();
        enemy->setPosition(ball.x - enemy->getContentSize().width / 3, ball.y - 15);
        game->CheckEnemies();               // score 0: no revive, the run ends
        game->GameResumeAll();
        ASSERT_TRUE(game->bRunEnded);
        // Taken off before the first advance, so it cannot fire while the seconds of `after` pass.
        // The default of 1.0 s lets the runners finish running off; Scene8Test asks for 0.75 s to
        // catch them still at it.
        game->unschedule("GameOver");
        h.advance(after);
        game->unscheduleUpdate();           // as the recording step leaves it
        game->unschedule("GameControll");
    }

    Added Play(int kind) {
        // A copy of the child list from before the call. Sprites left over from earlier scenes are
        // in it and so are not counted, which lets a test play one scene after another without
        // clearing.
        const std::vector<engine::Node*> before = game->getChildren();
        const std::set<engine::Node*> old(before.begin(), before.end());
        game->AfterGameOver(kind);
        Added added;
        for (engine::Node* child : game->getChildren())
            if (!old.count(child))
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) added.all.push_back(sprite);
        return added;
    }

    // For use before a frame has run since Play: scenes 6 and 7 take their balls off by
    // themselves, and the pointers in added would then be stale.
    static void Clear(const Added& added) {
        for (engine::Sprite* sprite : added.all) sprite->removeFromParent();
    }

    static float W() { return engine::Director::getInstance()->getVisibleSize().width; }
    static engine::Size SizeOf(const std::string& image) {
        return OrvikCommon::getInstance()->GetSprite(image)->getContentSize();
    }
    // The small and the big ball use two different pictures of the selected ball. Both sizes are
    // unscaled, so a caller multiplies BigBall by 1.7 to get the width on the field.
    static engine::Size SmallBall() {
        GameBallManager* balls = GameBallManager::getInstance();
        return SizeOf(balls->GetImageBall(balls->GetSelectedBallId()));
    }
    static engine::Size BigBall() {
        GameBallManager* balls = GameBallManager::getInstance();
        return SizeOf(balls->GetImageBallForList(balls->GetSelectedBallId()));
    }
    // Draws from the generator that engine::seedRandom sets, with both bounds included. Each call
    // moves the sequence on, so a stray call between a seed and its replay shifts the values after
    // it.
    static int R(int lo, int hi) { return OrvikCommon::getInstance()->GetRandom(lo, hi); }
};

// ---- what each number puts on the field -----------------------------------------------------

// every ball has its shadow below it, one step deeper; a big ball's shadow is three times the size
void ExpectShadowsUnder(const Added& added, int kind) {
    const std::vector<engine::Sprite*> shadows = added.Shadows();
    for (engine::Sprite* ball : added.Balls()) {
        const float s = ball->getScale() > 1 ? 3.0f : 1.0f;
        // The shadow is anchored at its lower left corner, hence the half width and the full
        // height. Example: a shadow 20 by 6 at scale 3 under a ball at (100, 350) stands at x 100
        // - 30 = 70 and y 350 - 18 - 3 = 329, with z 649 below the ball's 650.
        const bool found = std::any_of(shadows.begin(), shadows.end(), [&](engine::Sprite* sh) {
            const engine::Size size = sh->getContentSize();
            return sh->getScale() == s && sh->getAnchorPoint() == engine::Vec2(0, 0) &&
                   std::abs(sh->getPositionX() - (ball->getPositionX() - size.width * s * 0.5f)) < 0.01f &&
                   std::abs(sh->getPositionY() - (ball->getPositionY() - size.height * s - 3)) < 0.01f &&
                   sh->getLocalZOrder() == ball->getLocalZOrder() - 1;
        });
        EXPECT_TRUE(found) << "scene " << kind << ": a ball at " << ball->getPositionX() << ", "
                           << ball->getPositionY() << " has no shadow under it";
        EXPECT_EQ(ball->getLocalZOrder(), 1000 - static_cast<int>(ball->getPositionY())) << kind;
        EXPECT_EQ(ball->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << kind;
    }
    // The loop finds a shadow for each ball; equal counts also rule out a shadow with no ball.
    EXPECT_EQ(shadows.size(), added.Balls().size()) << kind;
}

// parade enemies stand on rows that start at 200 and climb by their height until 450 would be reached
bool ExpectRows(const std::vector<engine::Sprite*>& enemies, int kind) {
    float row = 200;
    bool wrapped = false;
    for (engine::Sprite* enemy : enemies) {
        const float h = enemy->getContentSize().height;
        wrapped = wrapped || row + h >= 450;
        // The row moves on before it is used, so the first enemy stands at 200 plus its height,
        // and 200 itself comes up only after a wrap. With a height of 60 the rows are 260, 320,
        // 380 and 440; then 500 is past the limit and the fifth goes to 200.
        row = row + h >= 450 ? 200 : row + h;
        EXPECT_FLOAT_EQ(enemy->getPositionY(), row) << kind;
    }
    return wrapped;
}

TEST_F(EndSceneTest, EachNumberMakesWhatItsSceneAllowsOverManySeeds) {
    EndRun();
    ASSERT_FALSE(HasFatalFailure());
    const int selectedHero = GameHeroManager::getInstance()->GetSelectedHeroId();
    using StartRange = std::function<std::pair<float, float>(float enemyWidth)>;
    // Stands for scenes without enemies, where the enemy loop has nothing to go through. An
    // unexpected enemy would make the call throw std::bad_function_call.
    const auto none = StartRange();
    // Least and most are the exact ends that must turn up over the seeds, big is how many of the
    // balls have scale 1.7, and rightward is the flip the enemies must have.
    struct Case {
        int        kind;
        int        ballsLeast, ballsMost, big;
        int        enemiesLeast, enemiesMost;
        bool       rightward;
        StartRange enemyStart;      // where an enemy's x may lie, from its width
        bool       pair;
    };
    const Case cases[] = {
        {6, 1, 1, 0, 0, 0, false, none, false},
        {7, 6, 11, 0, 0, 0, false, none, false},
        {8, 1, 1, 0, 0, 0, false, none, false},
        {9, 1, 1, 0, 1, 5, true, [](float w) { return std::pair{-200 - w - 100, -200 - w - 1}; }, false},
        {10, 1, 1, 0, 1, 5, false, [](float w) { return std::pair{W() + w / 2 + 1, W() + w / 2 + 100}; }, false},
        {11, 1, 1, 1, 1, 6, true, [](float) { return std::pair{-300.0f, -201.0f}; }, false},
        {12, 1, 1, 1, 0, 0, false, none, false},
        {13, 0, 0, 0, 0, 0, false, none, true},
        {14, 0, 0, 0, 2, 6, false, [](float w) { return std::pair{W() + w + 1, W() + w + w}; }, true},
        {15, 0, 0, 0, 2, 6, false, [](float w) { return std::pair{W() + w + 1, W() + w + w}; }, true},
        {16, 1, 1, 0, 0, 0, false, none, true},
        {17, 2, 2, 1, 0, 0, false, none, false},
        {5, 0, 0, 0, 0, 0, false, none, false},
        {18, 0, 0, 0, 0, 0, false, none, false},
    };
    for (const Case& c : cases) {
        std::set<std::size_t> ballCounts, enemyCounts;
        bool wrapped = false;
        // Enough seeds to hit the rare ends: scene 7 redraws its bound from 5 to 10 before each
        // ball, so eleven balls need 5/6 * 4/6 * 3/6 * 2/6 * 1/6, about 1.5 percent, or some six
        // of the 400 seeds. The seeds are fixed, so the outcome repeats.
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            engine::seedRandom(seed);
            const Added added = Play(c.kind);
            const std::vector<engine::Sprite*> balls = added.Balls();
            const std::vector<engine::Sprite*> enemies = added.Enemies();
            const std::vector<engine::Sprite*> pair = added.Pair();
            ballCounts.insert(balls.size());
            enemyCounts.insert(enemies.size());
            EXPECT_EQ(std::count_if(balls.begin(), balls.end(), [](engine::Sprite* b) { return b->getScale() == 1.7f; }),
                      c.big) << c.kind;
            ExpectShadowsUnder(added, c.kind);
            for (engine::Sprite* enemy : enemies) {
                // At a common depth of 1000 the enemies keep the order they were added in, which
                // ExpectRows and the draw test below rely on.
                EXPECT_EQ(enemy->getLocalZOrder(), 1000) << c.kind;
                EXPECT_EQ(enemy->isFlippedX(), c.rightward) << c.kind;
                EXPECT_TRUE(StartsWith(ImageOf(enemy), "Stage01_")) << ImageOf(enemy);
                const auto [lo, hi] = c.enemyStart(enemy->getContentSize().width);
                EXPECT_GE(enemy->getPositionX(), lo) << c.kind;
                EXPECT_LE(enemy->getPositionX(), hi) << c.kind;
            }
            // ExpectRows has to stand on the left: the other way round, || would skip the row
            // checks once wrapped is true.
            wrapped = ExpectRows(enemies, c.kind) || wrapped;
            ASSERT_EQ(pair.size(), c.pair ? 2u : 0u) << c.kind;
            for (engine::Sprite* runner : pair) {
                const std::string image = ImageOf(runner);
                const bool a = image.find("_A_01.png") != std::string::npos;
                EXPECT_NE(image, "Hero" + std::to_string(selectedHero) + (a ? "_A_01.png" : "_B_01.png"));
                EXPECT_TRUE(runner->isFlippedX());
                EXPECT_FLOAT_EQ(runner->getPositionX(), W());
                EXPECT_GE(runner->getPositionY(), a ? 330 : 190) << image;
                EXPECT_LE(runner->getPositionY(), a ? 440 : 270) << image;
                EXPECT_EQ(runner->getLocalZOrder(), 1000 - static_cast<int>(runner->getPositionY()));
            }
            if (c.pair) {
                // find gives npos for the runner without _A_, so the two results differ when there
                // is one A and one B.
                EXPECT_NE(ImageOf(pair[0]).find("_A_"), ImageOf(pair[1]).find("_A_")) << "one of each";
            }
            // Each ball counts twice because of its shadow. The sum leaves no room for a sprite
            // that none of the filters caught.
            EXPECT_EQ(added.all.size(), balls.size() * 2 + enemies.size() + pair.size()) << c.kind;
            Clear(added);
        }
        // the bounds are reached at both ends, and nothing lies outside them
        EXPECT_EQ(*ballCounts.begin(), static_cast<std::size_t>(c.ballsLeast)) << c.kind;
        EXPECT_EQ(*ballCounts.rbegin(), static_cast<std::size_t>(c.ballsMost)) << c.kind;
        EXPECT_EQ(*enemyCounts.begin(), static_cast<std::size_t>(c.enemiesLeast)) << c.kind;
        EXPECT_EQ(*enemyCounts.rbegin(), static_cast<std::size_t>(c.enemiesMost)) << c.kind;
        if (c.enemiesMost >= 5) {
            EXPECT_TRUE(wrapped) << "scene " << c.kind << ": a fifth enemy goes back to row 200";
        }
    }
}

// ---- the order of the draws ------------------------------------------------------------------

using Spot = std::tuple<std::string, float, float>;

std::vector<Spot> SpotsOf(const std::vector<engine::Sprite*>& sprites) {
    std::vector<Spot> spots;
    for (engine::Sprite* s : sprites) spots.emplace_back(ImageOf(s), s->getPositionX(), s->getPositionY());
    return spots;
}

// Each part seeds the generator, plays the scene, seeds it again with the same number and repeats
// the draws by hand. The two lists must be exactly equal, so a draw too many, too few or out of
// turn in the scene changes the values after it and shows up here.
TEST_F(EndSceneTest, TheDrawsComeInTheOrderTheScenesNameThem) {
    EndRun();
    ASSERT_FALSE(HasFatalFailure());
    GameStageManager* stages = GameStageManager::getInstance();
    GameHeroManager* heroes = GameHeroManager::getInstance();
    GameBallManager* ballRoster = GameBallManager::getInstance();
    const std::string ballImage = ballRoster->GetImageBall(ballRoster->GetSelectedBallId());
    const float bw = SmallBall().width;
    // the parade's looks: one for all, or a new one for each enemy
    struct Looks {
        int  look;
        bool mixed;
        // A mixed parade spends one draw per enemy and a uniform one none; the look drawn at the
        // start is spent in both cases.
        int  Next() { return mixed ? (look = R(1, 4)) : look; }
    };
    const auto enemy = [&](int look) {
        const std::string image = stages->GetStageImgForEnemy(1, look) + "1.png";
        return std::pair{image, SizeOf(image)};
    };
    // Fills in the y of the spot added last, so it must be called after emplace_back. The rule is
    // the one in ExpectRows.
    const auto rows = [](std::vector<Spot>& spots, const engine::Size& size, float& row) {
        row = row + size.height >= 450 ? 200 : row + size.height;
        std::get<2>(spots.back()) = row;
    };
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // scene 7: the bound, then each ball's x and y
        engine::seedRandom(seed);
        Added added = Play(7);
        std::vector<Spot> seen = SpotsOf(added.Balls());
        engine::seedRandom(seed);
        std::vector<Spot> expected;
        // The bound is drawn anew on each pass, also on the one that ends the loop. An i from 0 to
        // 5 passes for certain and 11 cannot, which gives 6 to 11 balls.
        for (int i = 0; i <= R(5, 10); ++i) {
            // x gets a statement of its own: C++ leaves open the order in which call arguments are
            // evaluated, and x must be drawn before y.
            const float x = W() + static_cast<float>(R(1, static_cast<int>(5 * bw)));
            expected.emplace_back(ballImage, x, static_cast<float>(R(190, 455)));
        }
        // The balls stand in the child list by depth, that is by their y, not in the order drawn,
        // so both sides are sorted first.
        std::sort(seen.begin(), seen.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected) << "scene 7, seed " << seed;
        Clear(added);

        // scene 9: the look, the mix, then per enemy the bound, its look and its start
        engine::seedRandom(seed);
        added = Play(9);
        seen = SpotsOf(added.Enemies());
        engine::seedRandom(seed);
        expected.clear();
        Looks looks{R(1, 4), false};
        looks.mixed = R(1, 2) != 1;
        float row = 200;
        for (int i = 1; i <= R(1, 5); ++i) {
            const auto [image, size] = enemy(looks.Next());
            expected.emplace_back(image, -200 - size.width - static_cast<float>(R(1, 100)), 0.0f);
            rows(expected, size, row);
        }
        EXPECT_EQ(seen, expected) << "scene 9, seed " << seed;
        Clear(added);

        // scenes 14 and 15: the pair (its id, A's y, B's y), then the hopping parade (bound, look,
        // start, hop height)
        engine::seedRandom(seed);
        added = Play(14 + static_cast<int>(seed % 2));
        seen = SpotsOf(added.Pair());
        for (const Spot& spot : SpotsOf(added.Enemies())) seen.push_back(spot);
        engine::seedRandom(seed);
        expected.clear();
        const int other = heroes->GetNotSelectedHeroID();
        const float ay = static_cast<float>(R(330, 440));
        const float by = static_cast<float>(R(190, 270));
        const std::vector<Spot> pair = {{heroes->GetImageHeroA(other) + "1.png", W(), ay},
                                        {heroes->GetImageHeroB(other) + "1.png", W(), by}};
        looks = {R(1, 4), false};
        looks.mixed = R(1, 2) != 1;
        row = 200;
        // Counting from 0 against a bound of 1 to 5 gives 2 to 6 enemies, one more at each end
        // than in scene 9, which counts from 1.
        for (int k = 0; k <= R(1, 5); ++k) {
            const auto [image, size] = enemy(looks.Next());
            const int width = static_cast<int>(size.width);
            expected.emplace_back(image, W() + size.width + static_cast<float>(R(1, width)), 0.0f);
            rows(expected, size, row);
            // The value is not compared here, but without this draw the next pass would take it
            // for its bound.
            R(1, 15);                                   // the hop's height
        }
        // the pair's depths order them by y, the parade keeps its order at z 1000
        const auto pairSeen = std::vector<Spot>(seen.begin(), seen.begin() + 2);
        EXPECT_TRUE(std::is_permutation(pairSeen.begin(), pairSeen.end(), pair.begin())) << "pair, seed " << seed;
        EXPECT_EQ(std::vector<Spot>(seen.begin() + 2, seen.end()), expected) << "scene 14, seed " << seed;
        Clear(added);
    }
}

// ---- where everything goes -------------------------------------------------------------------

struct Mover {
    // Held by a RefPtr, so the node can still be asked for its parent after the scene has removed
    // it.
    engine::RefPtr<engine::Node> node;
    float                        x0;
    // The pause counts from the start of Follow, not of the scene: a test that has let time pass
    // takes that time off first, and the pause may go below 0.
    float                        pause, seconds, dx;
    bool                         removed = false;
};

// frame by frame: at the start during the pause, then steadily on to the end (or gone after it)
void Follow(GameHarness& h, const std::vector<Mover>& movers, int kind) {
    float longest = 0;
    for (const Mover& m : movers) longest = std::max(longest, m.pause + m.seconds);
    for (float t = kFrame; t < longest + 0.1f; t += kFrame) {
        h.frame();
        for (const Mover& m : movers) {
            const bool gone = m.node->getParent() == nullptr;
            // Two frames on either side of the end are left open, since the last step may fall a
            // frame early or late. Past that window a node must be gone if removed is set and
            // still there if not.
            const bool over = t > m.pause + m.seconds + 2 * kFrame;
            if (t < m.pause + m.seconds - 2 * kFrame) {
                ASSERT_FALSE(gone) << "scene " << kind << " at " << t;
            }
            if (over) {
                ASSERT_EQ(gone, m.removed) << "scene " << kind << " at " << t;
            }
            if (gone) continue;
            // The share of the way done, held at 0 in the pause and at 1 after the end. With pause
            // 0.5 and seconds 1.5, t = 1.25 gives 0.75 / 1.5 = 0.5.
            const float share = std::clamp((t - m.pause) / m.seconds, 0.0f, 1.0f);
            // One and a half frames of travel plus a little: 600 points in 1.5 s allow 600 * 1.5 /
            // 60 / 1.5 + 0.01 = 10.01.
            const float slack = std::abs(m.dx) * 1.5f * kFrame / m.seconds + 0.01f;
            ASSERT_NEAR(m.node->getPositionX(), m.x0 + m.dx * share, slack) << "scene " << kind << " at " << t;
        }
    }
}

TEST_F(EndSceneTest, BallsRollTheirWayTurningAsTheyRollAndScenesSixAndSevenClearThem) {
    EndRun();
    ASSERT_FALSE(HasFatalFailure());
    const float bw = SmallBall().width;
    const float big = BigBall().width * 1.7f;
    const float sw = SizeOf("Ball_Shadow.png").width;
    // Off is the field's width plus the ball's own, to the left; Across is the field's width and
    // Half is half of it, both to the right.
    enum class Dx { Off, Across, Half };
    struct Case {
        int   kind;
        bool  big, fromRight;
        float pause, seconds, turnSeconds;
        Dx    dx;
        bool  removed;
    };
    const Case cases[] = {
        {6, false, true, 0, 1.5f, 0.5f, Dx::Off, true},
        {7, false, true, 0, 2.5f, 0.5f, Dx::Off, true},
        {8, false, false, 0, 1.5f, 0.5f, Dx::Across, false},
        {9, false, false, 0, 1.5f, 0.5f, Dx::Across, false},
        {10, false, false, 0, 1.0f, 0.5f, Dx::Half, false},
        {11, true, false, 0.6f, 1.0f, 0.5f, Dx::Across, false},
        {12, true, true, 0, 1.5f, 0.5f, Dx::Off, false},
        {16, false, false, 0, 1.0f, 1.0f, Dx::Half, false},
        {17, false, false, 0, 1.25f, 0.5f, Dx::Half, false},
        {17, true, true, 0, 3.0f, 0.5f, Dx::Off, false},
    };
    for (const Case& c : cases) {
        const Added added = Play(c.kind);
        const float width = c.big ? big : bw;
        std::vector<Mover> movers;
        std::vector<engine::RefPtr<engine::Sprite>> balls;
        for (engine::Sprite* ball : added.Balls()) {
            // Scene 17 has a small and a big ball that move differently, so it has two rows in the
            // table and each row follows its own size.
            if ((ball->getScale() > 1) != c.big) continue;
            if (c.kind != 7) {
                EXPECT_FLOAT_EQ(ball->getPositionX(), c.fromRight ? W() : -width) << c.kind;
                EXPECT_FLOAT_EQ(ball->getPositionY(), 350) << c.kind;
            }
            const float dx = c.dx == Dx::Off ? -W() - width : c.dx == Dx::Half ? W() / 2 : W();
            movers.push_back({ball, ball->getPositionX(), c.pause, c.seconds, dx, c.removed});
            balls.emplace_back(ball);
        }
        ASSERT_FALSE(balls.empty()) << c.kind;
        for (engine::Sprite* shadow : added.Shadows()) {
            if ((shadow->getScale() > 1) != c.big) continue;
            // the small shadow keeps pace with its ball, the big one leaves by its own width
            const float dx = c.dx == Dx::Off ? -W() - (c.big ? sw * 3 : bw) : c.dx == Dx::Half ? W() / 2 : W();
            movers.push_back({shadow, shadow->getPositionX(), c.pause, c.seconds, dx, c.removed});
        }
        ASSERT_EQ(movers.size(), balls.size() * 2) << c.kind;
        h.advance(0.25);
        // At 0.25 s a turn of 0.5 s stands at 180 degrees and one of 1 s at 90, negative when the
        // ball comes from the right. The pause has no part in this: the big ball of scene 11
        // already turns while it waits its 0.6 s. The 6.1 covers half a frame, as a turn of 0.5 s
        // makes 12 degrees per frame.
        const float turned = (c.fromRight ? -360.0f : 360.0f) * 0.25f / c.turnSeconds;
        for (const auto& ball : balls) EXPECT_NEAR(ball->getRotation(), turned, 6.1) << "scene " << c.kind;
        for (Mover& m : movers) m.pause -= 0.25f;     // the clock has moved on
        Follow(h, movers, c.kind);
        if (HasFatalFailure()) return;
    }
}

TEST_F(EndSceneTest, RunnersTheOtherPairAndTheParadeCrossTheFieldInTheirTime) {
    EndRun();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int   kind;
        float backPause, backSeconds;       // 0 seconds: the runners stay where they ran off to
        float pairPause, pairSeconds;
        float paradePause, paradeSeconds, paradeDx;
    };
    const Case cases[] = {
        {13, 0, 0, 0, 1.1f, 0, 0, 0},
        {9, 0.5f, 1.0f, 0, 0, 0.5f, 0.75f, W() + 100},
        {10, 0.55f, 1.5f, 0, 0, 0.55f, 1.5f, -100 - W()},
        {11, 0.5f, 0.6f, 0, 0, 0.3f, 0.8f, W() + 100},
        {14, 0, 0, 0, 1.1f, 0.5f, 0.75f, -W()},
        {16, 0.55f, 1.5f, 0.5f, 1.5f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const float upper = game->pUpperHero->getPositionX();
        const float lower = game->pLowerHero->getPositionX();
        const Added added = Play(c.kind);
        std::vector<Mover> movers;
        if (c.backSeconds > 0) {
            for (engine::Sprite* runner : {game->pUpperHero, game->pLowerHero}) {
                EXPECT_FALSE(runner->isFlippedX()) << c.kind;
                // The run-off must have been stopped, or two moves would pull at the same runner.
                EXPECT_EQ(runner->getActionByTag(Game::kActRunOff), nullptr) << c.kind;
                movers.push_back({runner, runner->getPositionX(), c.backPause, c.backSeconds, W()});
            }
        }
        for (engine::Sprite* runner : added.Pair())
            movers.push_back({runner, W(), c.pairPause, c.pairSeconds, -W() - runner->getContentSize().width});
        for (engine::Sprite* enemy : added.Enemies())
            movers.push_back({enemy, enemy->getPositionX(), c.paradePause, c.paradeSeconds, c.paradeDx});
        std::vector<std::tuple<engine::RefPtr<engine::Node>, float>> rows;
        for (engine::Sprite* enemy : added.Enemies()) rows.emplace_back(enemy, enemy->getPositionY());
        h.advance(0.2);
        // they run on the spot from the start: frame 2 shows after 0.15 s
        for (engine::Sprite* sprite : added.Pair()) EXPECT_NE(ImageOf(sprite).find("2.png"), std::string::npos);
        for (engine::Sprite* sprite : added.Enemies()) EXPECT_NE(ImageOf(sprite).find("2.png"), std::string::npos);
        for (Mover& m : movers) m.pause -= 0.2f;
        const bool hop = c.kind == 14;
        if (hop) {
            // With the 0.2 s above this makes 0.875 s: the parade's pause of 0.5 s and half of its
            // 0.75 s move, where the hop is highest. The bounds leave some room for a frame that
            // misses the top.
            h.advance(0.3 + 0.375);                  // half way through the hop
            for (const auto& [enemy, y] : rows) {
                EXPECT_GE(enemy->getPositionY(), y + 10) << "a hop 11 to 25 high";
                EXPECT_LE(enemy->getPositionY(), y + 25.5f);
            }
            for (Mover& m : movers) m.pause -= 0.675f;
        }
        Follow(h, movers, c.kind);
        if (HasFatalFailure()) return;
        for (const auto& [enemy, y] : rows) EXPECT_NEAR(enemy->getPositionY(), y, 0.01) << "back on its row";
        if (c.backSeconds == 0) {
            EXPECT_NEAR(game->pUpperHero->getPositionX(), upper, 0.5) << c.kind;
            EXPECT_NEAR(game->pLowerHero->getPositionX(), lower, 0.5) << c.kind;
        }
    }
}

// ---- scene 8: the draw after the ball decides who comes back ---------------------------------

struct Scene8Case {
    const char* name;
    int         bLeast, bMost;
    bool        upper, lower;
    float       seconds;
};

// GoogleTest finds this by its signature and prints the case name in its messages in place of the
// raw bytes.
void PrintTo(const Scene8Case& c, std::ostream* out) { *out << c.name; }

class Scene8Test : public EndSceneTest, public ::testing::WithParamInterface<Scene8Case> {};

TEST_P(Scene8Test, TheDrawDecidesWhichRunnerComesBack) {
    const Scene8Case& c = GetParam();
    EndRun(0.75);                           // early, while the run-off is still under way
    ASSERT_FALSE(HasFatalFailure());
    // the ball draws nothing, so b is the scene's first draw
    uint32_t seed = 1;
    // Looks for a seed whose first draw falls in the wanted range; each range holds at least two
    // of the ten values, so one turns up quickly. The seed is set again before Play, as the search
    // has used up that draw.
    for (;; ++seed) {
        engine::seedRandom(seed);
        const int b = R(1, 10);
        if (b >= c.bLeast && b <= c.bMost) break;
    }
    ASSERT_NE(game->pUpperHero->getActionByTag(Game::kActRunOff), nullptr);
    engine::seedRandom(seed);
    Play(8);
    std::vector<Mover> movers;
    // A runner who comes back turns round and has his run-off stopped, and only he goes to Follow.
    // The other is checked at the end, when the run-off has left him 10 points plus his width to
    // the left of the field.
    for (auto [runner, back] : {std::pair{game->pUpperHero, c.upper}, std::pair{game->pLowerHero, c.lower}}) {
        EXPECT_EQ(runner->isFlippedX(), !back);
        EXPECT_EQ(runner->getActionByTag(Game::kActRunOff) != nullptr, !back) << "the run-off goes on";
        if (back) movers.push_back({runner, runner->getPositionX(), 0.5f, c.seconds, W()});
    }
    Follow(h, movers, 8);
    if (HasFatalFailure()) return;
    for (auto [runner, back] : {std::pair{game->pUpperHero, c.upper}, std::pair{game->pLowerHero, c.lower}})
        if (!back) {
            EXPECT_FLOAT_EQ(runner->getPositionX(), -10 - runner->getContentSize().width) << "ran off";
        }
}

// The three ranges cover 1 to 10 without gap or overlap. The names become part of the test names,
// where GoogleTest takes only letters, digits and underscores and no name twice.
INSTANTIATE_TEST_SUITE_P(EndScene, Scene8Test,
                         ::testing::Values(Scene8Case{"EightAndUpTheLower", 8, 10, false, true, 1.5f},
                                           Scene8Case{"SixOrSevenTheUpper", 6, 7, true, false, 1.0f},
                                           Scene8Case{"FiveAndUnderBoth", 1, 5, true, true, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the share shot ---------------------------------------------------------------------------

TEST_F(EndSceneTest, TheShareShotWaitsForItsScenesMoment) {
    EndRun();
    ASSERT_FALSE(HasFatalFailure());
    ScoreManager::getInstance()->SetBestScoreShareNudge(true);
    const std::pair<int, float> cases[] = {{6, 0.8f},  {7, 0.8f},  {8, 0.85f}, {9, 1.1f},  {10, 1.1f},
                                           {11, 1.1f}, {12, 0.8f}, {13, 0.8f}, {14, 0.91f}, {15, 0.91f},
                                           {16, 1.0f}, {17, 0.8f}, {5, 0.8f},  {18, 0.8f}};
    for (const auto& [kind, delay] : cases) {
        // Ten seconds outlast the longest delay of 1.1 s, so the toast cannot run out by itself
        // before the check.
        GameHelper::getInstance()->ToastPopup(game, "BEST SCORE", 10.0f);
        const int shots = SoundCount("camera.mp3");
        game->AfterGameOver(kind);
        // Looks 0.03 s before the moment and 0.02 s after it: at 1.07 s and 1.12 s for scene 9,
        // whose delay is 1.1 s.
        h.advance(delay - 0.03);
        EXPECT_NE(game->getChildByTag(kTagToast), nullptr) << "scene " << kind << ": shot too early";
        EXPECT_EQ(SoundCount("camera.mp3"), shots) << "scene " << kind;
        h.advance(0.05);
        EXPECT_EQ(game->getChildByTag(kTagToast), nullptr) << "scene " << kind << ": the toast is still there";
        EXPECT_EQ(SoundCount("camera.mp3"), shots + 1) << "scene " << kind;
    }
    // no new best: the shot only clears the toast
    ScoreManager::getInstance()->SetBestScoreShareNudge(false);
    GameHelper::getInstance()->ToastPopup(game, "BEST SCORE", 10.0f);
    const int shots = SoundCount("camera.mp3");
    game->AfterGameOver(9);
    h.advance(1.15);
    EXPECT_EQ(game->getChildByTag(kTagToast), nullptr);
    EXPECT_EQ(SoundCount("camera.mp3"), shots);
}

TEST_F(EndSceneTest, TheBigBallSceneDrawsBallRunnersAndParadeMidField) {
    EndRun();
    ASSERT_FALSE(HasFatalFailure());
    engine::seedRandom(3);
    const Added added = Play(11);
    // The ball is (1.05 - 0.6) / 1.0 = 45 percent along its way, the runners 0.55 / 0.6 = 92
    // percent and the parade 0.75 / 0.8 = 94 percent, so all three groups are on the field at
    // once.
    h.advance(1.05);                        // the moment of the share shot
    const std::vector<engine::Sprite*> enemies = added.Enemies();
    ASSERT_FALSE(enemies.empty());
    for (engine::Node* node : {static_cast<engine::Node*>(added.Balls().at(0)), static_cast<engine::Node*>(game->pUpperHero),
                               static_cast<engine::Node*>(game->pLowerHero)}) {
        EXPECT_GT(node->getPositionX(), 0);
        EXPECT_LT(node->getPositionX(), W());
    }
    for (engine::Sprite* enemy : enemies) {
        EXPECT_GT(enemy->getPositionX(), 0);
        EXPECT_LT(enemy->getPositionX() + enemy->getContentSize().width, W());
    }
    // GAME_SHOT=path keeps the picture for a person to look at
    const char* keep = std::getenv("GAME_SHOT");
    const std::string path = keep ? keep : h.dataDir() + "/end.png";
    ASSERT_TRUE(h.screenshot(path));
    const auto size = ReadPngSize(path);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 788);
    EXPECT_EQ(size->height, 1400);
    // A picture of one flat colour would compress to far less than this, so the size tells that
    // something was drawn.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

}   // namespace
