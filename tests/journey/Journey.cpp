/*
 * Drives the booted game through the harness a frame at a time and looks into its live scene for
 * what to press or read. Waiting is a loop that alternates a check with a frame, and playing a run
 * puts the bot's decisions into that same check. Buttons, labels and layers are looked up afresh
 * on each call, so no list of them outlives a change of scene.
 */
#include "Journey.h"

#include "app/AutoplayField.h"
#include "app/AutoplayScreen.h"
#include "common/OrvikCommon.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "ui/front/Intro.h"
#include "ui/front/Main.h"

#include <random>

namespace {
constexpr double kFrame = 1.0 / 60;
}

bool Journey::Until(const std::function<bool()>& done, double seconds) {
    // The check comes before the frame, so 4 seconds allow about 240 frames and a condition that
    // already holds costs none.
    for (long frame = 0; frame < static_cast<long>(seconds / kFrame); ++frame) {
        if (done()) return true;
        h.frame();
    }
    // The last frame may have brought it about, hence one more check; with zero seconds this is
    // the only one.
    return done();
}

Intro* Journey::OnIntro() { return AutoplayScreen::LayerOf<Intro>(h.runningScene()); }
Main* Journey::OnMain() { return AutoplayScreen::LayerOf<Main>(h.runningScene()); }
Game* Journey::InRun() { return AutoplayScreen::LayerOf<Game>(h.runningScene()); }

bool Journey::Press(const std::string& image, int tag, engine::Node* within) {
    for (const AutoplayScreen::Button& button : AutoplayScreen::Buttons(within ? within : h.runningScene())) {
        if (button.image != image || (tag >= 0 && button.item->getTag() != tag)) continue;
        if (!AutoplayScreen::InsideItsLists(button)) continue;
        h.tap(button.Centre());
        h.frame();
        return true;
    }
    return false;
}

// The wait also stops when the run ends or another takes its place, so both are asked again
// afterwards to tell that from a reached score.
bool Journey::PlayUntilScore(int points, double seconds) {
    Game* run = InRun();
    if (!run) return false;
    AutoplayField field(AutoplayField::Skill{0, 0, 0, 0, 0});
    // A fixed seed gives the bot the same sequence of chances in each call.
    std::mt19937 chance(1);
    return Until(
        [&] {
            if (run->bRunEnded || InRun() != run) return true;
            field.Watch(*run, kFrame);
            switch (field.Decide(*run, kFrame, chance)) {
            case AutoplayField::Move::Pass: h.tap(AutoplayField::kPassPoint); break;
            case AutoplayField::Move::Turn: h.tap(AutoplayField::kTurnPoint); break;
            case AutoplayField::Move::None: break;
            }
            return AutoplayScreen::NumberIn(run->pScoreLabel).value_or(0) >= points;
        },
        seconds) && !run->bRunEnded && InRun() == run;
}

std::vector<std::string> Journey::Texts() {
    std::vector<std::string> texts;
    for (engine::Node* node : h.findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; }))
        if (AutoplayScreen::Shown(node) && node->getOpacity() > 0)
            texts.push_back(static_cast<engine::Label*>(node)->getString());
    return texts;
}

bool Journey::Shows(const std::string& text) {
    for (const std::string& shown : Texts())
        if (shown == text) return true;
    return false;
}

std::string Journey::Text(const std::string& key) { return OrvikCommon::getInstance()->GetStringFromKey(key, key); }
