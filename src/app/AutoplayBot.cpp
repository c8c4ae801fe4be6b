#include "app/AutoplayBot.h"

#include "game/Game.h"
#include "ui/GameHelper.h"

namespace {
// frame steps of 1/60 s do not add up to 0.6 exactly
constexpr double kSlack = 1e-9;
}

void AutoplayBot::Advance(double dt, GameControls& controls) {
    sinceTap += dt;
    if (sinceTap + kSlack < kTapInterval) return;
    controls.Tap(Target());
    sinceTap -= kTapInterval;
    // after a long frame a burst of taps is not what a player does: start the beat again
    if (sinceTap + kSlack >= kTapInterval) sinceTap = 0;
}

engine::Vec2 AutoplayBot::Target() {
    const GameHelper* helper = GameHelper::getInstance();
    if (helper->bInMain) return kStartPoint;
    const Game* game = helper->pGameScene;
    if (game && (game->bFirstTutorial || game->bMoveTutorial)) return kPassButtonPoint;
    return kTapPoint;
}
