// The building blocks of the end-of-run scenes: rolling balls, the runners' return, the enemy
// parade and the other pair.
#include "game/GameEndSceneParts.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "game/GameField.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"

#include <string>
#include <utility>

namespace {
// Sets up the moving pieces of the scenes after a run. Each entry point takes start points and
// distances from its settings and the visible width, hangs actions on sprites in the game layer
// and returns at once. Nothing reports an end, so pieces are timed against each other by their
// pause and seconds alone. BringRunnersBack moves the run's own runners; the others create new
// sprites, which stay in the layer unless a roll asks for removal. A piece whose image is missing
// is skipped.
constexpr float kBigBallScale = 1.7f;
constexpr float kBigShadowScale = 3;
constexpr float kShadowGap = 3;
constexpr float kRollY = 350;
constexpr int kStreamLeast = 5;     // i = 0 .. 5 always pass the stream's bound
constexpr int kStreamMost = 10;
constexpr float kRowBase = 200;
constexpr float kRowTop = 450;
constexpr float kParadeLeftEdge = -200;

int R(int lo, int hi) { return OrvikCommon::getInstance()->GetRandom(lo, hi); }
float Rf(int lo, int hi) { return static_cast<float>(R(lo, hi)); }
float Width() { return engine::Director::getInstance()->getVisibleSize().width; }

// after a pause, a path; then gone when asked
void RunAfter(engine::Node* node, float pause, engine::FiniteTimeAction* path, bool removed = false) {
    engine::FiniteTimeAction* wait = engine::DelayTime::create(pause);
    // Removal is the last step, so the node stays through the whole path.
    if (removed) node->runAction(engine::Sequence::create(wait, path, engine::RemoveSelf::create()));
    else node->runAction(engine::Sequence::create(wait, path));
}

// Left starts a full ball width outside the field, Right with the ball's centre on the edge. A
// stream ball starts up to five widths beyond the right edge, its x drawn before its y.
engine::Vec2 RollStart(const BallRoll& roll, float ballWidth) {
    switch (roll.start) {
    case BallRoll::Start::Right: return {Width(), kRollY};
    case BallRoll::Start::Stream: {
        const float x = Width() + Rf(1, static_cast<int>(5 * ballWidth));
        return {x, Rf(190, 455)};
    }
    default: return {-ballWidth, kRollY};
    }
}

void RollOneBall(Game& game, const BallRoll& roll) {
    GameBallManager* balls = GameBallManager::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    const int id = balls->GetSelectedBallId();
    engine::Sprite* ball = common->GetSprite(roll.big ? balls->GetImageBallForList(id) : balls->GetImageBall(id));
    engine::Sprite* shadow = common->GetSprite("Ball_Shadow.png");
    // Both sprites are checked before either is added, so a ball never rolls without its shadow.
    if (!ball || !shadow) return;
    const float ballScale = roll.big ? kBigBallScale : 1;
    const float shadowScale = roll.big ? kBigShadowScale : 1;
    // The content size does not include the scale, so it is applied by hand: a 40 wide ball at 1.7
    // counts as 68.
    const float ballWidth = ball->getContentSize().width * ballScale;
    const float shadowWidth = shadow->getContentSize().width * shadowScale;

    const engine::Vec2 at = RollStart(roll, ballWidth);
    ball->setAnchorPoint({0.5f, 0.5f});
    ball->setTag(Game::kTagBall);
    ball->setScale(ballScale);
    ball->setPosition(at);
    game.addChild(ball, FieldDepth(at.y));
    shadow->setAnchorPoint({0, 0});
    shadow->setScale(shadowScale);
    shadow->setPosition(at.x - shadowWidth * 0.5f, at.y - shadow->getContentSize().height * shadowScale - kShadowGap);
    game.addChild(shadow, FieldDepth(at.y) - 1);

    // The turn follows the starting side, not the travel.
    const bool leftwards = roll.start != BallRoll::Start::Left;
    const float turn = leftwards ? -360 : 360;
    ball->runAction(engine::RepeatForever::create(engine::RotateBy::create(roll.turnSeconds, turn)));

    // Across and HalfWay go right and OffField goes left, whatever the start, so the caller has to
    // pair them. In a field 800 wide, a 68 wide ball from Right moves by -868 and ends at -68.
    float ballDx = Width();
    float shadowDx = ballDx;
    if (roll.travel == BallRoll::Travel::HalfWay) {
        ballDx = shadowDx = Width() * 0.5f;
    } else if (roll.travel == BallRoll::Travel::OffField) {
        ballDx = -Width() - ballWidth;
        // the small shadow keeps pace with its ball; the big one clears the edge by its own width
        shadowDx = roll.big ? -Width() - shadowWidth : ballDx;
    }
    RunAfter(ball, roll.pause, engine::MoveBy::create(roll.seconds, {ballDx, 0}), roll.removed);
    // Ball and shadow are separate nodes; the same pause and seconds keep them in step.
    RunAfter(shadow, roll.pause, engine::MoveBy::create(roll.seconds, {shadowDx, 0}), roll.removed);
}

// frame 1 of an image prefix, anchored at its foot, running on the spot
engine::Sprite* Runner(Game& game, const std::string& prefix, int z) {
    engine::Sprite* sprite = OrvikCommon::getInstance()->GetSprite(prefix + "1.png");
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    game.addChild(sprite, z);
    if (engine::Action* running = MakeRunningAnimation(prefix)) sprite->runAction(running);
    return sprite;
}
}

void RollBall(Game& game, const BallRoll& roll) {
    if (roll.start != BallRoll::Start::Stream) {
        RollOneBall(game, roll);
        return;
    }
    // The bound is drawn again before each ball. i = 6 passes only on a draw of 6 or more, and i =
    // 11 never passes. Drawing once before the loop would change both the counts and the order of
    // random draws.
    for (int i = 0; i <= R(kStreamLeast, kStreamMost); ++i) RollOneBall(game, roll);
}

void BringRunnersBack(Game& game, const RunnersBack& back) {
    for (auto [runner, wanted] : {std::pair{game.pUpperHero, back.upper}, std::pair{game.pLowerHero, back.lower}}) {
        if (!runner || !wanted) continue;
        // Without this stop an unfinished run-off would add its movement to the way back. Only the
        // tagged action ends; the others go on.
        runner->stopActionByTag(Game::kActRunOff);
        runner->setFlippedX(false);
        RunAfter(runner, back.pause, engine::MoveBy::create(back.seconds, {Width(), 0}));
    }
}

void MarchParade(Game& game, const Parade& parade) {
    GameStageManager* stages = GameStageManager::getInstance();
    // Drawn even when the parade is mixed, where each enemy draws again. Skipping it would shift
    // all later draws.
    int look = R(1, 4);
    const bool mixed = R(1, 2) != 1;
    const float out = parade.rightward ? -1.0f : 1.0f;      // away from the field
    const float edge = parade.rightward ? kParadeLeftEdge : Width();
    // With a width of 800 and beyond at 100, a rightward parade moves by +900 and a leftward one
    // by -900.
    const float dx = -out * (Width() + parade.beyond);
    float row = kRowBase;

    // The bound is drawn again for each enemy, so short parades are likelier. With first 1 and
    // most 5 one enemy always comes, a second follows on a draw of 2 or more, and five is the
    // limit.
    for (int i = parade.first; i <= R(1, parade.most); ++i) {
        if (mixed) look = R(1, 4);
        engine::Sprite* enemy = Runner(game, stages->GetStageImgForEnemy(game.nSelStageId, look), 1000);
        if (!enemy) continue;
        enemy->setTag(Game::kTagEnemy);
        enemy->setFlippedX(parade.rightward);
        const engine::Size size = enemy->getContentSize();
        const int spread = parade.spreadByWidth ? static_cast<int>(size.width) : 100;
        // Going right, a 60 wide enemy one width out with a draw of 50 starts at -200 - (60 + 50)
        // = -310.
        const float x = edge + out * (parade.widthsOut * size.width + Rf(1, spread));
        // The row moves up before it is used, so the first enemy stands above the base. With
        // enemies 100 high the rows are 300, 400, 200 and 300 again, as 500 would pass the top.
        row = row + size.height >= kRowTop ? kRowBase : row + size.height;
        enemy->setPosition(x, row);

        engine::FiniteTimeAction* path = nullptr;
        if (parade.hop) path = engine::JumpBy::create(parade.seconds, {dx, 0}, 10 + Rf(1, 15), 1);
        else path = engine::MoveBy::create(parade.seconds, {dx, 0});
        // The pause lies inside the speed wrapper, so changing the factor would stretch the wait
        // as well as the path. At 1 both keep their set times.
        enemy->runAction(engine::Speed::create(
            engine::Sequence::create(engine::DelayTime::create(parade.pause), path), 1.0f));
    }
}

void RunOtherPair(Game& game, const OtherPair& pair) {
    GameHeroManager* heroes = GameHeroManager::getInstance();
    const int id = heroes->GetNotSelectedHeroID();
    // The two height bands do not overlap, so the first runner is always the higher one. The array
    // order is also the order of the draws.
    const std::pair<std::string, std::pair<int, int>> runners[] = {
        {heroes->GetImageHeroA(id), {330, 440}},
        {heroes->GetImageHeroB(id), {190, 270}},
    };
    for (const auto& [prefix, band] : runners) {
        const float y = Rf(band.first, band.second);
        engine::Sprite* runner = Runner(game, prefix, FieldDepth(y));
        if (!runner) continue;
        runner->setFlippedX(true);
        runner->setPosition(Width(), y);
        // From the right edge this ends one runner width left of the field: 800 - 890 = -90 for a
        // runner 90 wide, just out of sight with its anchor at the left.
        const float across = -Width() - runner->getContentSize().width;
        RunAfter(runner, pair.pause, engine::MoveBy::create(pair.seconds, {across, 0}));
    }
}
