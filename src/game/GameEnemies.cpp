// Game: one enemy with its five movement types, its end, the per-frame ball hit and knock-away
// tests, and the dust that trails the runners.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/GameField.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"

#include <algorithm>
#include <string>

namespace {
int R(int lo, int hi) { return OrvikCommon::getInstance()->GetRandom(lo, hi); }
// Draws are whole numbers even as floats, so a scale such as Rf(6, 10) / 10 moves in tenths.
float Rf(int lo, int hi) { return static_cast<float>(R(lo, hi)); }

// the path of one enemy over `duration`; the enemy is already placed at its start
engine::FiniteTimeAction* MovementFor(int type, float duration, engine::Sprite* enemy, float width) {
    switch (type) {
    // One arc to the left edge and beyond, its peak 51 to 75 above the straight line between start
    // and end.
    case 2: {
        const float endY = Rf(160, 405);
        return engine::JumpTo::create(duration, {-100, endY}, 50 + Rf(1, 25), 1);
    }
    case 3: {
        engine::BezierConfig curve;
        curve.endPosition = {-100, Rf(160, 450)};
        curve.controlPoint_1 = {280, Rf(100, 250)};
        curve.controlPoint_2 = {50, Rf(250, 455)};
        return engine::BezierTo::create(duration, curve);
    }
    case 4: {
        const bool over = R(1, 2) == 1;
        const float endY = Rf(265, 300);
        // Over gives a height of 90 to 100, under gives -140 to -80, so the enemy either leaps
        // above the straight line or dips below it.
        const float height = over ? 90 + Rf(0, 10) : Rf(-50, 10) - 90;
        return engine::JumpTo::create(duration, {-100, endY}, height, 1);
    }
    // Runs in, stands for a second, then leaves; `duration` covers only the last leg, so the whole
    // takes two seconds more. With a width of 480 and an enemy 60 wide it stops at x = 370.
    case 5: {
        const float y = enemy->getPositionY();
        return engine::Sequence::create(
            engine::MoveTo::create(1.0f, {width - enemy->getContentSize().width - 50, y}),
            engine::DelayTime::create(1.0f), engine::MoveBy::create(duration, {-3 * width, 0}));
    }
    default:
        // The move is relative to the start: from x 500 with a width of 480 it ends at 500 - 730 =
        // -230.
        return engine::JumpBy::create(duration, {-250 - width, 0}, 10 + Rf(1, 15), 1);
    }
}

float StartY(int type) {
    switch (type) {
    case 2: return Rf(160, 405);
    case 4: return Rf(265, 300);
    default: return Rf(160, 455);
    }
}
}

void Game::MakeEnemyReal(int type, float duration, float x) {
    const int look = R(1, 4);
    const std::string prefix = GameStageManager::getInstance()->GetStageImgForEnemy(nSelStageId, look);
    engine::Sprite* enemy = OrvikCommon::getInstance()->GetSprite(prefix + "1.png");
    if (!enemy) return;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    enemy->setAnchorPoint({0, 0});
    enemy->setTag(kTagEnemy);
    addChild(enemy);
    if (engine::Action* running = MakeRunningAnimation(prefix)) enemy->runAction(running);
    arEnemies.push_back(enemy);
    // The list holds its own reference, so its pointers stay valid until EnemyMoveDone takes the
    // enemy off and releases it.
    enemy->retain();

    const float y = StartY(type);
    // Type 5 ignores `x`. The place must be set before MovementFor, which reads the enemy's y for
    // that type.
    enemy->setPosition(type == 5 ? width + 100 : x, y);
    engine::FiniteTimeAction* path = MovementFor(type, duration, enemy, width);
    engine::Action* whole = engine::Speed::create(
        engine::Sequence::create(path, engine::CallFuncN::create([this](engine::Node* n) { EnemyMoveDone(n); })),
        1.0f);
    // The tag covers path and end callback together, so stopping it also cancels the EnemyMoveDone
    // that would follow.
    whole->setTag(kActEnemyMove);
    enemy->runAction(whole);
    nEnemySerial += 1;
}

// The common end of an enemy, after its path or after being knocked away. Pointers to it are
// cleared first so that none outlives it.
void Game::EnemyMoveDone(engine::Node* node) {
    if (!node) return;
    if (node->getTag() == kTagThief) pBallThief = nullptr;
    if (node == pKiller) pKiller = nullptr;
    // Held through the steps below, since the list's release and the removal from the layer may
    // drop the last other references.
    node->retain();
    const auto listed = std::find(arEnemies.begin(), arEnemies.end(), node);
    if (listed != arEnemies.end()) {
        arEnemies.erase(listed);
        node->release();
    }
    node->removeFromParent();
    node->release();
}

namespace {
// the runner without the ball knocks e away when its foot box meets the runner from the front
bool KnocksAway(const engine::Node* e, const engine::Node* free) {
    const engine::Vec2 at = e->getPosition();
    const engine::Size size = e->getContentSize();
    // An enemy at (100, 200) sized 60 by 80 has a foot box from x 120 to 150 and y 203 to 223. It
    // must also be no further left than the runner, and the two must roughly share a row.
    const engine::Rect foot(at.x + 20, at.y + 3, size.width * 0.5f, size.height * 0.25f);
    const engine::Vec2 f = free->getPosition();
    return free->getBoundingBox().intersectsRect(foot) && at.x >= f.x && at.y + size.height * 0.5f >= f.y &&
           at.y <= f.y + free->getContentSize().height * 0.5f;
}
}

// one walk of the list a frame: the ball hit and knock-away tests (until a hit that is not
// absorbed ends them, and only while the ball can be hit), and every enemy's depth
void Game::CheckEnemies() {
    bool testing = pBall && !bRunEnded && !bReviving;
    // During a pass this is still the receiver, as bBallUpper turns only on arrival.
    engine::Sprite* free = bBallUpper ? pLowerHero : pUpperHero;
    const engine::Rect ballBox = pBall ? pBall->getBoundingBox() : engine::Rect();
    // by index: what a hit sets off may add to the list while it is walked
    for (std::size_t i = 0; i < arEnemies.size(); ++i) {
        engine::Sprite* e = arEnemies[i];
        // Knocked enemies and thieves carry other tags and are not tested, yet they still get
        // their depth below.
        if (testing && e->getTag() == kTagEnemy) testing = TestEnemy(e, ballBox, free);
        e->setLocalZOrder(FieldDepth(e->getPositionY()));
    }
}

// Returns whether testing goes on this frame. The ball is hit by a single point, a third of the
// width in and 15 up: an enemy at (90, 200) and 60 wide is tested at (110, 215).
bool Game::TestEnemy(engine::Sprite* e, const engine::Rect& ballBox, engine::Sprite* free) {
    const engine::Vec2 at = e->getPosition();
    const engine::Vec2 point(at.x + e->getContentSize().width / 3, at.y + 15);
    if (ballBox.containsPoint(point)) {
        const GameBallData* balls = GameBallManager::getInstance()->pGameBallData;
        if (balls && balls->bBallShield) {
            ShieldBreak();
            return true;
        }
        // The killer is noted before the revive check starts.
        pKiller = e;
        CheckRevive();
        return false;
    }
    if (free && KnocksAway(e, free)) KnockAway(e, free);
    return true;
}

void Game::KnockAway(engine::Sprite* e, engine::Sprite* free) {
    const bool above = e->getPositionY() > free->getPositionY();
    // The new tag ends all further tests of this enemy, while it stays listed until its flight is
    // over.
    e->setTag(kTagKnocked);
    OrvikCommon::getInstance()->PlayEffect("hit1.mp3", 1.0f);
    free->runAction(engine::Sequence::create(engine::MoveBy::create(0.09f, {10, 0}),
                                             engine::MoveBy::create(0.09f, {10, 0})));
    if (engine::Sprite* spark = OrvikCommon::getInstance()->GetSprite("Pass_Effect_1.png")) {
        spark->setAnchorPoint({0, 0});
        spark->setPosition(spark->getContentSize().width * 0.5f, -5);
        spark->setFlippedY(above);
        free->addChild(spark, 1005);
        engine::Action* frames = MakeFrameAnimation({"Pass_Effect_1.png", "Pass_Effect_2.png"}, 0.045f, false);
        // A Sequence takes only finite actions, so the frames are made without looping; without
        // frames the spark is removed at once.
        if (frames)
            spark->runAction(engine::Sequence::create(static_cast<engine::FiniteTimeAction*>(frames),
                                                      engine::RemoveSelf::create()));
        else
            spark->removeFromParent();
    }
    e->stopActionByTag(kActEnemyMove);
    // The running frames stop too, leaving the enemy in one pose for the flight.
    e->stopAllActions();
    // An enemy above the runner flies up, any other down, with the turn of 10 degrees reversed to
    // match.
    const float d = above ? Rf(30, 100) : -Rf(30, 100);
    e->runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::Spawn::create(engine::RotateBy::create(0.5f, above ? -10.0f : 10.0f),
                                                      engine::MoveBy::create(1.0f, {788, d})),
                                1.5f),
        engine::CallFuncN::create([this](engine::Node* n) { EnemyMoveDone(n); })));
}

// Leaves one puff behind each runner present, with random picture, size, angle and height.
void Game::DecoControll(float /*elapsed*/) {
    OrvikCommon* common = OrvikCommon::getInstance();
    const int hero = GameHeroManager::getInstance()->GetSelectedHeroId();
    for (engine::Sprite* runner : {pLowerHero, pUpperHero}) {
        if (!runner) continue;
        engine::Sprite* deco =
            common->GetSprite("deco" + std::to_string(hero) + "_" + std::to_string(R(1, 2)) + ".png");
        if (!deco) continue;
        const float s = Rf(6, 10) / 10;
        deco->setScale(s);
        deco->setAnchorPoint({0.5f, 0.5f});
        deco->setRotation(Rf(0, 360));
        const float w = deco->getContentSize().width;
        const float h = deco->getContentSize().height;
        // The anchor is the centre, so half the scaled size is added: at scale 0.8 a puff 20 by 20
        // sits 8 to the right and 8 to 24 up.
        deco->setPosition(runner->getPositionX() + s * w * 0.5f,
                          runner->getPositionY() + s * h * 0.5f + Rf(0, static_cast<int>(s * h)));
        addChild(deco, 2000);
        // The puff drifts 110 left in 1.1 seconds, fading in the second part, and removes itself,
        // so no pointer to it is kept.
        deco->runAction(engine::EaseOut::create(
            engine::Sequence::create(engine::MoveBy::create(0.4f, {-40, 0}),
                                     engine::Spawn::create(engine::FadeOut::create(0.5f),
                                                           engine::MoveBy::create(0.7f, {-70, 0})),
                                     engine::RemoveSelf::create()),
            2.0f));
    }
}
