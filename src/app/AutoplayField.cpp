#include "app/AutoplayField.h"

#include "app/AutoplayScreen.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "ui/GameHelper.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kTurnButton = "Bg_Game_Bt_Big_Pass.png";   // the direction button once it is learned

// the bot's judgement
constexpr double kThreat = 0.4;             // a hit sooner than this is dodged
constexpr float kFastest = 2000;            // an enemy "moving" faster than this was another one
constexpr float kHardestTurn = 3000;        // the steepest curve an enemy's path takes
constexpr double kTurnRest = 0.15;          // no turning straight back
constexpr double kQuickestPass = 0.35;      // between passes for points
constexpr double kSlowestPass = 1.4;
constexpr float kLowGauge = 0.35;           // of the bar: pass as soon as the way is clear
const engine::Vec2 kUnseenVelocity{-320, 0};    // an enemy seen once is taken to run straight in

engine::Vec2 Clamped(engine::Vec2 v, float limit) {
    const float length = v.length();
    return length > limit ? v * (limit / length) : v;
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
    looking.clear();
    std::size_t from = 0;
    for (engine::Sprite* e : game.arEnemies) {
        const engine::Vec2 at = e->getPosition();
        Seen look{engine::RefPtr<engine::Node>(e), at, kUnseenVelocity, {}, 1};
        if (const Seen* before = Find(seen, e, from)) {
            const engine::Vec2 velocity = (at - before->at) * static_cast<float>(1 / dt);
            if (velocity.length() <= kFastest) {
                look.velocity = velocity;
                if (before->looks >= 2)
                    look.acceleration =
                        Clamped((velocity - before->velocity) * static_cast<float>(1 / dt), kHardestTurn);
                look.looks = before->looks + 1;
            }
        }
        looking.push_back(std::move(look));
    }
    seen.swap(looking);
    looking.clear();   // lets go of the enemies that left
}

const AutoplayField::Seen* AutoplayField::Find(const std::vector<Seen>& in, const engine::Node* enemy,
                                               std::size_t& from) {
    for (std::size_t n = 0; n < in.size(); ++n) {
        const std::size_t i = (from + n) % in.size();
        if (in[i].node.get() == enemy) {
            from = i + 1;
            return &in[i];
        }
    }
    return nullptr;
}

bool AutoplayField::Foresee(const Game& game, AutoplayForesight& into) const {
    if (!into.Begin(game)) return false;
    std::size_t from = 0;
    for (const engine::Sprite* e : game.arEnemies) {
        if (e->getTag() != Game::kTagEnemy) continue;
        const Seen* it = Find(seen, e, from);
        into.Add({e->getPosition(), it ? it->velocity : kUnseenVelocity, it ? it->acceleration : engine::Vec2(),
                  e->getContentSize()});
    }
    return true;
}

double AutoplayField::FirstHit(const Game& game, Move move) const {
    AutoplayForesight ahead;
    return Foresee(game, ahead) ? ahead.FirstHit(move) : -1;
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

    const bool ahead = Foresee(game, foresight);
    const auto firstHit = [&](Move move) { return ahead ? foresight.FirstHit(move) : -1; };
    const double none = firstHit(Move::None);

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
        if (const double pass = firstHit(Move::Pass); Later(pass, best)) {
            move = Move::Pass;
            best = pass;
        }
        const bool canTurn = game.bUpDownStarted && sinceTurn >= kTurnRest && game.pDirectionBtn &&
                             AutoplayScreen::ImageOf(game.pDirectionBtn) == kTurnButton;
        if (canTurn && best >= 0 && Later(firstHit(Move::Turn), best)) move = Move::Turn;
    } else {
        // a pass is foreseen only when one is due
        const bool lowGauge = game.pGaugeBar && game.pGaugeBar->getScaleX() < kLowGauge;
        if ((sincePass >= nextPassAfter || lowGauge) && firstHit(Move::Pass) < 0) move = Move::Pass;
    }
    if (move == Move::Pass) {
        sincePass = 0;
        nextPassAfter = kQuickestPass + (kSlowestPass - kQuickestPass) * unit(chance);
    }
    if (move == Move::Turn) sinceTurn = 0;
    return move;
}
