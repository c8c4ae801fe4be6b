#include "app/AutoplayForesight.h"

#include "engine/scene/Sprite.h"
#include "game/Game.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// what a player learns of the field: the game's own turns, sweep, band and pass time
constexpr float kTopTurn = Game::kTopTurn;
constexpr float kBottomTurn = Game::kBottomTurn;
constexpr float kSweep = Game::kSweep;
constexpr float kMinX = Game::kMinX;
constexpr float kMaxX = Game::kMaxX;
constexpr float kHolderDrift = -15;         // units a second: the holder backs off, the other moves up
constexpr float kFreeDrift = 30;
constexpr double kFlight = Game::kPassSeconds;
constexpr float kHoldUp = 21;               // the ball's height on its holder, and where a pass aims
constexpr float kAimUp = 25;

// the bot's foresight
constexpr double kStep = 1.0 / 60;
constexpr double kLook = 0.9;               // seconds it foresees
constexpr float kMargin = 3;                // room it keeps around the ball
// a turned square's half size is at most 0.71 of its side; a unit more against rounding
constexpr float kWidestHalf = 0.75f;
constexpr float kSlack = 1;
constexpr std::size_t kNoPath = static_cast<std::size_t>(-1);

float BallHalf(float width, double degrees) {
    const double r = degrees * 3.14159265358979 / 180;
    return static_cast<float>(width * 0.5 * (std::fabs(std::cos(r)) + std::fabs(std::sin(r))));
}

// the steps' times as they add up, one frame at a time
const std::vector<double>& StepTimes() {
    static const std::vector<double> times = [] {
        std::vector<double> t;
        for (double at = kStep; at <= kLook + 1e-9; at += kStep) t.push_back(at);
        return t;
    }();
    return times;
}

} // namespace

const std::vector<double>& AutoplayForesight::Times() const { return StepTimes(); }

bool AutoplayForesight::Begin(const Game& game) {
    begun = game.pBall && game.pUpperHero && game.pLowerHero;
    enemies.clear();
    sweeps.clear();
    pathAt.clear();
    paths.clear();
    if (!begun) return false;
    const auto body = [](const engine::Sprite* s) {
        return Body{s->getPositionX(), s->getPositionY(), s->getContentSize().width, s->getContentSize().height};
    };
    upper = body(game.pUpperHero);
    lower = body(game.pLowerHero);
    ballWidth = game.pBall->getContentSize().width;
    ballRotation = game.pBall->getRotation();
    sweep = game.bUpDownStarted ? (game.bMovingUp ? 1.f : -1.f) * kSweep / game.fMoveTime : 0.f;
    ballUpper = game.bBallUpper;
    reach = ballWidth * kWidestHalf + kMargin + kSlack;
    // wherever the runners sweep and drift, after any move: they keep to their band, and neither
    // climbs or falls further than the sweep takes it in the look-ahead
    const float reachX = ballWidth * 0.25f, travel = std::fabs(sweep) * static_cast<float>(kLook) + kSlack;
    anyBall = {kMinX + std::min(upper.w, lower.w) + reachX, std::min(upper.y, lower.y) - travel + kHoldUp,
               kMaxX + std::max(upper.w, lower.w) + reachX, std::max(upper.y, lower.y) + travel + kAimUp};
    // without a pass the ball stays on its holder, which sweeps no further and only backs off
    // within the band (having first stepped into it)
    const Body& holder = ballUpper ? upper : lower;
    const float from = std::clamp(holder.x, kMinX, kMaxX);
    const float backed = std::max(kMinX, from + kHolderDrift * static_cast<float>(kLook));
    heldBall = {backed + holder.w + reachX - kSlack, holder.y - travel + kHoldUp, from + holder.w + reachX + kSlack,
                holder.y + travel + kHoldUp};
    const std::size_t steps = Times().size();
    halves.assign(steps, 0);
    halfKnown.assign(steps, false);
    return true;
}

void AutoplayForesight::Add(const Enemy& enemy) {
    if (!begun) return;
    // the hit point's box over the look-ahead: each axis at its ends and where it turns, a unit
    // wider than the steps' own rounding could take it
    const std::vector<double>& times = Times();
    const double first = times.front(), last = times.back();
    const auto span = [&](double from, double speed, double curve) {
        const auto at = [&](double t) { return from + speed * t + curve * 0.5 * t * t; };
        double low = std::min(at(first), at(last)), high = std::max(at(first), at(last));
        if (curve != 0) {
            const double turn = -speed / curve;
            if (turn > first && turn < last) {
                low = std::min(low, at(turn));
                high = std::max(high, at(turn));
            }
        }
        return std::pair<float, float>(static_cast<float>(low - kSlack), static_cast<float>(high + kSlack));
    };
    const auto [minX, maxX] = span(enemy.at.x + enemy.size.width / 3, enemy.velocity.x, enemy.acceleration.x);
    const auto [minY, maxY] = span(enemy.at.y + 15, enemy.velocity.y, enemy.acceleration.y);
    const Box swept{minX, minY, maxX, maxY};
    if (!Near(swept, anyBall)) return;   // it reaches no ball of any move
    enemies.push_back(enemy);
    sweeps.push_back(swept);
    pathAt.push_back(kNoPath);
}

const engine::Vec2* AutoplayForesight::PathOf(std::size_t i) {
    // each step's time, and half its square, as the path's terms take them
    struct Term {
        float s, half;
    };
    static const std::vector<Term> terms = [] {
        std::vector<Term> out;
        for (const double t : StepTimes()) {
            const float s = static_cast<float>(t);
            out.push_back({s, 0.5f * s * s});
        }
        return out;
    }();
    if (pathAt[i] == kNoPath) {
        pathAt[i] = paths.size();
        paths.resize(paths.size() + terms.size());
        engine::Vec2* const path = paths.data() + pathAt[i];
        const Enemy& e = enemies[i];
        for (std::size_t k = 0; k < terms.size(); ++k)
            path[k] = e.at + e.velocity * terms[k].s + e.acceleration * terms[k].half;
    }
    return paths.data() + pathAt[i];
}

float AutoplayForesight::Half(std::size_t step) {
    if (!halfKnown[step]) {
        halves[step] = BallHalf(ballWidth, ballRotation + 360 * Times()[step]) + kMargin;
        halfKnown[step] = true;
    }
    return halves[step];
}

// the runners sweep and drift as the run moves them; the finger's move is taken at the next frame
void AutoplayForesight::Follow(Move move) {
    const std::size_t steps = Times().size();
    ball.resize(steps);
    freeRunner.resize(steps);
    engine::Vec2* const balls = ball.data();
    Body* const frees = freeRunner.data();
    const float dt = static_cast<float>(kStep);
    const float lift = ballWidth * 0.25f;
    const auto hold = [lift](const Body& r, float height) { return engine::Vec2(r.x + r.w + lift, r.y + height); };
    Body up = upper, down = lower;
    float vy = move == Move::Turn ? -sweep : sweep;
    bool onUpper = ballUpper;
    bool flying = false;
    double flown = 0;
    engine::Vec2 from, to;
    for (std::size_t k = 0; k < steps; ++k) {
        up.y += vy * dt;
        down.y += vy * dt;
        if ((vy > 0 && up.y >= kTopTurn) || (vy < 0 && up.y <= kBottomTurn)) vy = -vy;
        Body& holder = onUpper ? up : down;
        Body& other = onUpper ? down : up;
        holder.x = std::clamp(holder.x + kHolderDrift * dt, kMinX, kMaxX);
        other.x = std::clamp(other.x + kFreeDrift * dt, kMinX, kMaxX);

        if (k == 0 && move == Move::Pass) {
            flying = true;
            from = hold(holder, kHoldUp);
            to = hold(other, kAimUp);
        }
        if (flying) {
            flown += kStep;
            if (flown >= kFlight) {
                flying = false;
                onUpper = !onUpper;
            }
        }
        // while it flies the ball still counts as the kicker's, so the receiver is the free one
        frees[k] = onUpper ? down : up;
        const engine::Vec2 at = flying ? from + (to - from) * static_cast<float>(flown / kFlight)
                                       : hold(onUpper ? up : down, kHoldUp);
        balls[k] = at;
        Widen(ballBox, at, k == 0);
    }
}

// the runner without the ball meets the enemy's feet from the front
bool AutoplayForesight::Knocks(engine::Vec2 at, engine::Size size, const Body& runner) {
    const engine::Rect foot(at.x + 20, at.y + 3, size.width * 0.5f, size.height * 0.25f);
    const engine::Rect body(runner.x, runner.y, runner.w, runner.h);
    return body.intersectsRect(foot) && at.x >= runner.x && at.y + size.height * 0.5f >= runner.y &&
           at.y <= runner.y + runner.h * 0.5f;
}

// an enemy's hit point sweeps its box within reach of the box a ball sweeps
bool AutoplayForesight::Near(const Box& enemy, const Box& ball) const {
    return enemy.maxX >= ball.minX - reach && enemy.minX <= ball.maxX + reach && enemy.maxY >= ball.minY - reach &&
           enemy.minY <= ball.maxY + reach;
}

void AutoplayForesight::Widen(Box& box, engine::Vec2 p, bool first) {
    box = first ? Box{p.x, p.y, p.x, p.y}
                : Box{std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x),
                      std::max(box.maxY, p.y)};
}

double AutoplayForesight::FirstHit(Move move) {
    if (!begun || enemies.empty()) return -1;
    // no enemy comes near where a held ball can be: nothing to follow
    if (move != Move::Pass &&
        std::none_of(sweeps.begin(), sweeps.end(), [&](const Box& sweep) { return Near(sweep, heldBall); }))
        return -1;
    Follow(move);
    const std::vector<double>& times = Times();
    const std::size_t steps = times.size();
    // each enemy meets the ball or is knocked away on its own path, so the first hit of all is
    // the earliest of each one's first, and an enemy need be followed only up to the earliest yet
    std::size_t earliest = steps;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (!Near(sweeps[i], ballBox)) continue;   // its hit point never comes near the ball
        const engine::Size size = enemies[i].size;
        const engine::Vec2* path = PathOf(i);
        for (std::size_t k = 0; k < earliest; ++k) {
            const engine::Vec2 at = path[k];
            const float dx = std::fabs(at.x + size.width / 3 - ball[k].x);
            const float dy = std::fabs(at.y + 15 - ball[k].y);
            if (dx <= reach && dy <= reach) {
                const float half = Half(k);
                if (dx <= half && dy <= half) {
                    earliest = k;
                    break;
                }
            }
            if (Knocks(at, size, freeRunner[k])) break;
        }
    }
    return earliest < steps ? times[earliest] : -1;
}
