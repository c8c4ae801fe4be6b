#include "app/AutoplayField.h"

#include "app/AutoplayScreen.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "ui/GameHelper.h"

#include <algorithm>
#include <cmath>

namespace {

// what a player learns of the field
constexpr float kTopTurn = 500;             // the upper runner turns down here, and up at the bottom
constexpr float kBottomTurn = 349;
constexpr float kSweep = 400;               // units a sweep would run in its time
constexpr float kMinX = -10;                // the runners' band
constexpr float kMaxX = 70;
constexpr float kHolderDrift = -15;         // units a second: the holder backs off, the other moves up
constexpr float kFreeDrift = 30;
constexpr double kFlight = 0.18;            // seconds a pass flies
constexpr float kHoldUp = 21;               // the ball's height on its holder, and where a pass aims
constexpr float kAimUp = 25;
const char* const kTurnButton = "Bg_Game_Bt_Big_Pass.png";   // the direction button once it is learned

// the bot's judgement
constexpr double kStep = 1.0 / 60;
constexpr double kLook = 0.9;               // seconds it foresees
constexpr double kThreat = 0.4;             // a hit sooner than this is dodged
constexpr float kMargin = 3;                // room it keeps around the ball
constexpr float kFastest = 2000;            // an enemy "moving" faster than this was another one
constexpr float kHardestTurn = 3000;        // the steepest curve an enemy's path takes
constexpr double kTurnRest = 0.15;          // no turning straight back
constexpr double kQuickestPass = 0.35;      // between passes for points
constexpr double kSlowestPass = 1.4;
constexpr float kLowGauge = 0.35;           // of the bar: pass as soon as the way is clear

struct Body {
    float x, y, w, h;
};

engine::Vec2 Clamped(engine::Vec2 v, float limit) {
    const float length = v.length();
    return length > limit ? v * (limit / length) : v;
}

float BallHalf(float width, double degrees) {
    const double r = degrees * 3.14159265358979 / 180;
    return static_cast<float>(width * 0.5 * (std::fabs(std::cos(r)) + std::fabs(std::sin(r))));
}

// the runner without the ball meets the enemy's feet from the front
bool Knocks(engine::Vec2 at, engine::Size size, const Body& free) {
    const engine::Rect foot(at.x + 20, at.y + 3, size.width * 0.5f, size.height * 0.25f);
    const engine::Rect body(free.x, free.y, free.w, free.h);
    return body.intersectsRect(foot) && at.x >= free.x && at.y + size.height * 0.5f >= free.y &&
           at.y <= free.y + free.h * 0.5f;
}

bool Later(double a, double b) { return (a < 0 && b >= 0) || (a >= 0 && b >= 0 && a > b); }

bool PopupInFront(const Game& game) {
    return GameHelper::getInstance()->bPopupOpen || AutoplayScreen::FrontPopup(&game);
}

} // namespace

AutoplayField::AutoplayField() : AutoplayField(Skill{}) {}

AutoplayField::AutoplayField(Skill skill_) : skill(skill_) {}

void AutoplayField::Forget() {
    seen.clear();
    sincePass = sinceTurn = 0;
    lapseLeft = 0;
    reactLeft = -1;
}

void AutoplayField::Watch(const Game& game, double dt) {
    // a frozen field tells nothing about speeds
    if (game.bPaused || game.bRevivePopup || dt <= 0) return;
    std::unordered_map<const engine::Node*, Seen> now;
    for (engine::Sprite* e : game.arEnemies) {
        const engine::Vec2 at = e->getPosition();
        Seen look{e, at, {-320, 0}, {}, 1};
        if (const auto before = seen.find(e); before != seen.end()) {
            const engine::Vec2 velocity = (at - before->second.at) * static_cast<float>(1 / dt);
            if (velocity.length() <= kFastest) {
                look.velocity = velocity;
                if (before->second.looks >= 2)
                    look.acceleration =
                        Clamped((velocity - before->second.velocity) * static_cast<float>(1 / dt), kHardestTurn);
                look.looks = before->second.looks + 1;
            }
        }
        now.emplace(e, look);
    }
    seen = std::move(now);
}

std::vector<AutoplayField::Foe> AutoplayField::Foes(const Game& game) const {
    std::vector<Foe> foes;
    for (const engine::Sprite* e : game.arEnemies) {
        if (e->getTag() != Game::kTagEnemy) continue;
        const auto it = seen.find(e);
        const engine::Vec2 velocity = it != seen.end() ? it->second.velocity : engine::Vec2(-320, 0);
        const engine::Vec2 acceleration = it != seen.end() ? it->second.acceleration : engine::Vec2();
        foes.push_back({e->getPosition(), velocity, acceleration, e->getContentSize()});
    }
    return foes;
}

double AutoplayField::FirstHit(const Game& game, Move move) const {
    if (!game.pBall || !game.pUpperHero || !game.pLowerHero) return -1;
    const std::vector<Foe> foes = Foes(game);
    const auto body = [](const engine::Sprite* s) {
        return Body{s->getPositionX(), s->getPositionY(), s->getContentSize().width, s->getContentSize().height};
    };
    Body upper = body(game.pUpperHero), lower = body(game.pLowerHero);
    const float ballWidth = game.pBall->getContentSize().width;
    const auto hold = [&](const Body& r, float up) { return engine::Vec2(r.x + r.w + ballWidth * 0.25f, r.y + up); };

    float vy = game.bUpDownStarted ? (game.bMovingUp ? 1.f : -1.f) * kSweep / game.fMoveTime : 0.f;
    bool ballUpper = game.bBallUpper;
    bool flying = false;
    double flown = 0;
    engine::Vec2 from, to;
    std::vector<bool> gone(foes.size(), false);

    // the finger's move is taken at the next frame
    for (double t = kStep; t <= kLook + 1e-9; t += kStep) {
        const bool first = t < 1.5 * kStep;
        if (first && move == Move::Turn) vy = -vy;
        upper.y += vy * static_cast<float>(kStep);
        lower.y += vy * static_cast<float>(kStep);
        if ((vy > 0 && upper.y >= kTopTurn) || (vy < 0 && upper.y <= kBottomTurn)) vy = -vy;
        Body& holder = ballUpper ? upper : lower;
        Body& other = ballUpper ? lower : upper;
        holder.x = std::clamp(holder.x + kHolderDrift * static_cast<float>(kStep), kMinX, kMaxX);
        other.x = std::clamp(other.x + kFreeDrift * static_cast<float>(kStep), kMinX, kMaxX);

        engine::Vec2 ball;
        if (first && move == Move::Pass) {
            flying = true;
            from = hold(holder, kHoldUp);
            to = hold(other, kAimUp);
        }
        if (flying) {
            flown += kStep;
            if (flown >= kFlight) {
                flying = false;
                ballUpper = !ballUpper;
            }
        }
        // while it flies the ball still counts as the kicker's, so the receiver is the free one
        const Body& free = ballUpper ? lower : upper;
        ball = flying ? from + (to - from) * static_cast<float>(flown / kFlight)
                      : hold(ballUpper ? upper : lower, kHoldUp);
        const float half = BallHalf(ballWidth, game.pBall->getRotation() + 360 * t) + kMargin;

        for (std::size_t i = 0; i < foes.size(); ++i) {
            if (gone[i]) continue;
            const Foe& f = foes[i];
            const float s = static_cast<float>(t);
            const engine::Vec2 at = f.at + f.velocity * s + f.acceleration * (0.5f * s * s);
            const engine::Vec2 point(at.x + f.size.width / 3, at.y + 15);
            if (std::fabs(point.x - ball.x) <= half && std::fabs(point.y - ball.y) <= half) return t;
            if (Knocks(at, f.size, free)) gone[i] = true;
        }
    }
    return -1;
}

AutoplayField::Move AutoplayField::Decide(const Game& game, double dt, std::mt19937& chance) {
    sincePass += dt;
    sinceTurn += dt;
    std::uniform_real_distribution<double> unit(0, 1);
    if (lapseLeft > 0) {
        lapseLeft -= dt;
        return Move::None;
    }
    if (unit(chance) < skill.lapsesPerSecond * dt) {
        lapseLeft = skill.shortestLapse + (skill.longestLapse - skill.shortestLapse) * unit(chance);
        return Move::None;
    }
    if (!game.bStarted || game.bRunEnded || game.bPaused || game.bRevivePopup || game.bBallFlying ||
        game.bFirstTutorial || game.bMoveTutorial || PopupInFront(game))
        return Move::None;

    const bool canTurn = game.bUpDownStarted && sinceTurn >= kTurnRest && game.pDirectionBtn &&
                         AutoplayScreen::ImageOf(game.pDirectionBtn) == kTurnButton;
    const double none = FirstHit(game, Move::None);
    const double pass = FirstHit(game, Move::Pass);

    // a player sees the danger, then needs a moment before the finger moves
    const bool danger = none >= 0 && none < kThreat;
    if (!danger) {
        reactLeft = -1;
    } else if (reactLeft < 0) {
        reactLeft = skill.quickestReaction + (skill.slowestReaction - skill.quickestReaction) * unit(chance);
    } else {
        reactLeft -= dt;
    }
    if (danger && reactLeft > 0) return Move::None;

    Move move = Move::None;
    if (danger) {
        // the dodge that puts the hit furthest off; a pass when both clear it
        double best = none;
        if (Later(pass, best)) {
            move = Move::Pass;
            best = pass;
        }
        if (canTurn && best >= 0 && Later(FirstHit(game, Move::Turn), best)) move = Move::Turn;
    } else {
        const bool lowGauge = game.pGaugeBar && game.pGaugeBar->getScaleX() < kLowGauge;
        if (pass < 0 && (sincePass >= nextPassAfter || lowGauge)) move = Move::Pass;
    }
    if (move == Move::Pass) {
        sincePass = 0;
        nextPassAfter = kQuickestPass + (kSlowestPass - kQuickestPass) * unit(chance);
    }
    if (move == Move::Turn) sinceTurn = 0;
    return move;
}
