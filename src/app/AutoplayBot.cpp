/*
 * Turns each frame of game time into at most one action, sent through GameControls as a tap, the
 * Back key or a step of a drag. Advance first carries on a drag under way, then looks at the
 * running scene: a Game, else Main, else Intro. Popups are asked before play or spending, and Act
 * carries out the answer and sets waitLeft, which holds back the next action until it runs out.
 */
#include "app/AutoplayBot.h"

#include "app/AutoplayScreen.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Menu.h"
#include "game/Game.h"
#include "ui/front/Intro.h"
#include "ui/front/Main.h"

namespace {
constexpr double kTutorialPress = 1.0;      // a learner presses what the tutorial shows, about once a second
constexpr int kDragMoves = 8;               // frames of movement, then
constexpr int kDragHold = 12;               // frames held still, so the list is not thrown
}

AutoplayBot::AutoplayBot(uint32_t seed) : chance(seed) {}

AutoplayBot::~AutoplayBot() = default;

void AutoplayBot::Advance(double dt, GameControls& controls) {
    clock += dt;
    // A drag goes ahead of the scene lookup and the wait, so its release is sent even if the scene
    // changes midway.
    if (drag.active) {
        StepDrag(controls);
        return;
    }
    engine::Scene* scene = AutoplayScreen::Running();
    if (!scene) return;

    if (Game* game = AutoplayScreen::LayerOf<Game>(scene)) {
        if (run != game) {
            run.reset(game);
            runCounted = false;
            field.Forget();
        }
        // its eyes follow the field every frame, its hands only when free
        field.Watch(*game, dt);
        // This is tested every frame, so runCounted lets a run reach spending only once; tutorials
        // are left out, and a score label that gives no number counts as 0.
        if (game->bRunEnded && !runCounted && !game->bFirstTutorial && !game->bMoveTutorial) {
            runCounted = true;
            spending.RunEnded(game->nSelStageId, AutoplayScreen::NumberIn(game->pScoreLabel).value_or(0));
        }
        if (waitLeft > 0) {
            waitLeft -= dt;
            return;
        }
        if (const auto answer = popups.Answer(game, AutoplayPopups::Where::Game, clock, chance)) {
            Act(*answer, controls);
            return;
        }
        PlayRun(*game, dt, controls);
        return;
    }
    run.reset();
    if (waitLeft > 0) {
        waitLeft -= dt;
        return;
    }
    if (Main* main = AutoplayScreen::LayerOf<Main>(scene)) {
        if (const auto answer = popups.Answer(main, AutoplayPopups::Where::Main, clock, chance))
            Act(*answer, controls);
        else
            Act(spending.Next(*main, clock, chance), controls);
        return;
    }
    if (Intro* intro = AutoplayScreen::LayerOf<Intro>(scene))
        if (const auto answer = popups.Answer(intro, AutoplayPopups::Where::Intro, clock, chance))
            Act(*answer, controls);
}

void AutoplayBot::PlayRun(Game& game, double dt, GameControls& controls) {
    if (game.bFirstTutorial || game.bMoveTutorial) {
        sinceTutorialPress += dt;
        // The timer keeps growing while no button is usable, so the press comes on the first frame
        // one is, not a full second later.
        if (sinceTutorialPress >= kTutorialPress) PressTutorialButton(game, controls);
        return;
    }
    switch (field.Decide(game, dt, chance)) {
    case AutoplayField::Move::Pass: controls.Tap(AutoplayField::kPassPoint); break;
    case AutoplayField::Move::Turn: controls.Tap(AutoplayField::kTurnPoint); break;
    case AutoplayField::Move::None: break;
    }
}

// the tutorial takes no taps on the field: its buttons, as they show, the direction one in turn
// with the pass in the direction tutorial
void AutoplayBot::PressTutorialButton(Game& game, GameControls& controls) {
    const auto usable = [](const engine::MenuItemImage* button) {
        return button && button->isEnabled() && AutoplayScreen::Shown(button);
    };
    engine::MenuItemImage* button = game.pPassBtn;
    if (game.bMoveTutorial && pressTurnNext && usable(game.pDirectionBtn)) button = game.pDirectionBtn;
    if (!usable(button)) return;
    // Flips on every press, even when the direction button was not usable and the pass stood in
    // for it.
    pressTurnNext = !pressTurnNext;
    sinceTutorialPress = 0;
    const engine::Rect at = AutoplayScreen::WorldRect(button);
    controls.Tap({at.getMidX(), at.getMidY()});
}

void AutoplayBot::Act(const AutoplayAction& action, GameControls& controls) {
    waitLeft = action.settle;
    switch (action.kind) {
    case AutoplayAction::Kind::Wait: break;
    case AutoplayAction::Kind::Tap: controls.Tap(action.at); break;
    case AutoplayAction::Kind::Back: controls.Back(); break;
    case AutoplayAction::Kind::Drag:
        // The settle time is kept in the drag and becomes waitLeft only on release.
        drag = {true, action.at, action.to, 0, action.settle};
        waitLeft = 0;
        StepDrag(controls);
        break;
    }
}

void AutoplayBot::StepDrag(GameControls& controls) {
    // Calls count from 0: press at 0, moves at 1 to 8, nothing sent from 9 to 20, release at 21.
    const int frame = drag.frame++;
    if (frame == 0) {
        controls.Press(drag.from, kFinger);
    } else if (frame <= kDragMoves) {
        // The cast keeps the fraction: frame 4 gives 0.5, the midpoint, where integer division
        // would give 0 until frame 8.
        controls.Move(drag.from + (drag.to - drag.from) * (static_cast<float>(frame) / kDragMoves), kFinger);
    } else if (frame > kDragMoves + kDragHold) {
        controls.Release(drag.to, kFinger);
        drag.active = false;
        waitLeft = drag.settle;
    }
}
