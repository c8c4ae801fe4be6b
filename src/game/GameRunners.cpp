// Game: the two runners — their build, run-in, sweep, drift and clamp — the two buttons and the
// touch halves of the field.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/events/Touch.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/GameField.h"
#include "state/GameHeroManager.h"
#include "ui/GameHelper.h"

#include <string>
#include <tuple>
#include <utility>

namespace {
// Touches below 160 or above 470 are left to other listeners; both limits themselves count as
// inside.
constexpr float kBandLow = 160;
constexpr float kBandHigh = 470;
constexpr float kButtonGap = 6;
constexpr float kButtonY = 40;
// Both runners start left of x 50, where RunHero brings them. The lower one begins at -70 and so
// has the longer way in.
const engine::Vec2 kUpperStart{30, 390};
const engine::Vec2 kLowerStart{-70, 210};

// frames 1, 2, 3, 2 of an image prefix, forever
engine::Action* RunningAnimation(const std::string& prefix, float secondsPerFrame) {
    auto* animation = engine::Animation::create();
    for (const char* frame : {"1", "2", "3", "2"}) animation->addSpriteFrameWithFile(prefix + frame + ".png");
    // Four frames at 0.15 seconds make a cycle of 0.6 seconds.
    animation->setDelayPerUnit(secondsPerFrame);
    engine::Animate* animate = engine::Animate::create(animation);
    return animate ? engine::RepeatForever::create(animate) : nullptr;
}

// Replaces a runner's vertical movement with a new one of dy over the given seconds. The tag
// differs from that of the drift, so a runner can sweep and drift at the same time and either can
// be replaced alone.
void Sweep(engine::Node* runner, float dy, float seconds) {
    if (!runner) return;
    runner->stopActionByTag(Game::kActSweep);
    engine::Action* move = engine::MoveBy::create(seconds, {0, dy});
    move->setTag(Game::kActSweep);
    runner->runAction(move);
}

// Keeps x from kMinX to kMaxX without stopping the drift, so it has to be applied every frame.
void Clamp(engine::Node* runner) {
    if (!runner) return;
    if (runner->getPositionX() <= Game::kMinX) runner->setPositionX(Game::kMinX);
    if (runner->getPositionX() >= Game::kMaxX) runner->setPositionX(Game::kMaxX);
}
}

// the drift of a runner: a new one replaces the previous
void StartDrift(engine::Node* runner, float dx, float seconds) {
    if (!runner) return;
    // Without this the old and new drifts would add up.
    runner->stopActionByTag(Game::kActDrift);
    engine::Action* drift = engine::MoveBy::create(seconds, {dx, 0});
    drift->setTag(Game::kActDrift);
    runner->runAction(drift);
}

// a running animation of frames prefix 1, 2, 3, 2 (enemies share it)
engine::Action* MakeRunningAnimation(const std::string& prefix) { return RunningAnimation(prefix, 0.15f); }

// Builds both runners at their start positions but does not move them; RunHero does that. A runner
// whose image is missing stays null, which the other methods allow for.
void Game::MakeHero() {
    GameHeroManager* heroes = GameHeroManager::getInstance();
    const std::string imageA = heroes->GetImageHeroA(nSelHeroId);
    const std::string imageB = heroes->GetImageHeroB(nSelHeroId);
    // nHeroSide 1 puts image A above and B below; any other value swaps them.
    const std::string& upper = nHeroSide == 1 ? imageA : imageB;
    const std::string& lower = nHeroSide == 1 ? imageB : imageA;
    OrvikCommon* common = OrvikCommon::getInstance();

    pUpperHero = common->GetSprite(upper + "1.png");
    pLowerHero = common->GetSprite(lower + "1.png");
    for (auto [runner, start, prefix] : {std::tuple{pUpperHero, kUpperStart, upper},
                                         std::tuple{pLowerHero, kLowerStart, lower}}) {
        if (!runner) continue;
        runner->setAnchorPoint({0, 0});
        runner->setPosition(start);
        // The name holds the image prefix, which RunHero reads back to build the running frames.
        runner->setName(prefix);
        // The lower runner is drawn in front: y 210 gives depth 790, y 390 gives 610.
        addChild(runner, FieldDepth(start.y));
    }
}

// Serves both ends of a run: entering from the left, and leaving to the left once DoGameOver has
// stopped every action.
void Game::RunHero(bool ending) {
    for (auto [runner, y] : {std::pair{pUpperHero, kUpperStart.y}, std::pair{pLowerHero, kLowerStart.y}}) {
        if (!runner) continue;
        if (engine::Action* running = RunningAnimation(runner->getName(), 0.15f)) runner->runAction(running);
        if (ending) {
            runner->setFlippedX(true);
            // Waits half a second and then moves past the left edge by the runner's full width and
            // 10 more: a width of 80 ends at x -90.
            engine::Action* off = engine::Sequence::create(
                engine::DelayTime::create(0.5f),
                engine::MoveTo::create(0.5f, {-10 - runner->getContentSize().width, runner->getPositionY()}));
            off->setTag(kActRunOff);
            runner->runAction(off);
        } else {
            runner->runAction(engine::MoveTo::create(0.5f, {50, y}));
        }
    }
    if (!bRunEnded) {
        // The run-in takes 0.5 seconds, so the sweep starts just after it and does not compete
        // with it for y.
        scheduleOnce([this](float t) { MoveUpDown(t); }, 0.6f, "MoveUpDown");
        // 240 to the left in 16 seconds is 15 a second.
        if (bBallUpper) StartDrift(pUpperHero, -240, 16);
    }
}

// Starts the first upward sweep for both runners. DoChangeDirect ignores presses until
// bUpDownStarted is set here.
void Game::MoveUpDown(float /*elapsed*/) {
    Sweep(pUpperHero, kSweep, fMoveTime);
    Sweep(pLowerHero, kSweep, fMoveTime);
    bMovingUp = true;
    bUpDownStarted = true;
}

// The upper runner's height alone decides the turn, and both get the same sweep, which keeps their
// vertical distance.
void Game::UpDownHero() {
    if (!pUpperHero) return;
    const float y = pUpperHero->getPositionY();
    // The direction test makes the turn happen once. Without it a runner still beyond the limit on
    // the next frame would have its sweep restarted again and again.
    if (y >= kTopTurn && bMovingUp) {
        Sweep(pUpperHero, -kSweep, fMoveTime);
        Sweep(pLowerHero, -kSweep, fMoveTime);
        bMovingUp = false;
    } else if (y <= kBottomTurn && !bMovingUp) {
        Sweep(pUpperHero, kSweep, fMoveTime);
        Sweep(pLowerHero, kSweep, fMoveTime);
        bMovingUp = true;
    }
}

void Game::LeftRightHero() {
    if (bRunEnded) return;
    Clamp(pUpperHero);
    Clamp(pLowerHero);
}

void Game::MakeBtn() {
    GameHelper* helper = GameHelper::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    // Chooses between the working direction button and a locked one that plays a sound and may
    // show a hint.
    const bool learned = helper->GetGuideSubNum() != 0 || bMoveTutorial;
    if (learned) {
        pDirectionBtn = engine::MenuItemImage::create("Bg_Game_Bt_Big_Pass.png", "Bg_Game_Bt_t_Big_Pass.png",
                                                      [this](engine::Ref* s) { DoChangeDirect(s); });
    } else {
        pDirectionBtn = engine::MenuItemImage::create("Bg_Game_Bt_t_Big_PassN.png", "Bg_Game_Bt_t_Big_PassN.png",
                                                      [this](engine::Ref* s) { NoChangeDirect(s); });
        if (pDirectionBtn) {
            engine::Label* lock = common->LabelSystemOrTTF("D - 1", common->GetFontForNumber(),
                                                           common->GetFontSize(30), {},
                                                           engine::TextHAlignment::CENTER,
                                                           engine::TextVAlignment::CENTER);
            if (lock) {
                lock->setColor({250, 250, 250});
                lock->enableShadow({0, 0, 0, 255}, {0.1f, -0.1f});
                lock->setAnchorPoint({0.5f, 0.5f});
                lock->setPosition(pDirectionBtn->getContentSize().width * 0.5f,
                                  pDirectionBtn->getContentSize().height * 0.5f);
                pDirectionBtn->addChild(lock, 1);
            }
        }
    }
    pPassBtn = engine::MenuItemImage::create("Bg_Game_Bt_Big_ball.png", "Bg_Game_Bt_t_Big_ball.png",
                                             [this](engine::Ref* s) { DoPass(s); });
    // If either button failed to load, no menu is made and pBtnMenu is not set here, which is why
    // other methods test it.
    if (!pDirectionBtn || !pPassBtn) return;

    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const float dirW = pDirectionBtn->getContentSize().width;
    const float passW = pPassBtn->getContentSize().width;
    pDirectionBtn->setAnchorPoint({0, 0});
    pPassBtn->setAnchorPoint({0, 0});
    // Centres the pair with its gap: two buttons of 200 span 406, so the left one starts 203 left
    // of the middle.
    pDirectionBtn->setPosition(width * 0.5f - (dirW + kButtonGap + passW) * 0.5f, kButtonY);
    pPassBtn->setPosition(pDirectionBtn->getPositionX() + dirW + kButtonGap, kButtonY);

    pBtnMenu = engine::Menu::create(pDirectionBtn, pPassBtn);
    pBtnMenu->setAnchorPoint({0, 0});
    pBtnMenu->setPosition(0, 0);
    addChild(pBtnMenu, 1);

    if (bFirstTutorial) {
        pBtnMenu->setVisible(false);
        pDirectionBtn->setVisible(false);
        pPassBtn->setVisible(false);
    } else if (bMoveTutorial) {
        pDirectionBtn->setEnabled(false);
    }
}

// Reached from the button and from a touch on the left half of the field. The checks sit here so
// that both ways obey the same rules.
void Game::DoChangeDirect(engine::Ref* /*sender*/) {
    if (bMoveTutorial && GameHelper::getInstance()->GetGuideSubNum() < 1) return;
    if (bPaused || !bStarted || bRunEnded || bBallFlying || !bUpDownStarted) return;
    OrvikCommon::getInstance()->PlayEffect("change_direct.mp3", 1.0f);
    if (!pUpperHero) return;
    // Worked out from the old direction, so bMovingUp may be flipped only after this. UpDownHero
    // relies on the flag matching the running sweep.
    const float dy = bMovingUp ? -kSweep : kSweep;
    Sweep(pUpperHero, dy, fMoveTime);
    Sweep(pLowerHero, dy, fMoveTime);
    bMovingUp = !bMovingUp;
}

void Game::NoChangeDirect(engine::Ref* /*sender*/) {
    OrvikCommon* common = OrvikCommon::getInstance();
    common->PlayEffect("lock.mp3", 1.0f);
    GameHelper* helper = GameHelper::getInstance();
    // The sound plays on each press, but the message waits until the guide number is above 2.
    if (helper->GetGuideNum() > 2)
        helper->ToastPopup(this, common->GetStringFromKey("not_change_direct", "Try Later"), 2.0f);
}

// Turns the field into two large buttons, the right half to pass and the left half to change
// direction. It gives way to tutorials, popups, a flying ball and an ended run.
bool Game::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    GameHelper* helper = GameHelper::getInstance();
    if (bFirstTutorial || bMoveTutorial || !bStarted || helper->bPopupOpen || bRunEnded || bBallFlying)
        return false;
    const engine::Vec2 at = touch->getLocation();
    if (at.y > kBandHigh || at.y < kBandLow) return false;
    if (at.x > engine::Director::getInstance()->getVisibleSize().width * 0.5f) DoPass(this);
    else if (helper->GetGuideSubNum() != 0) DoChangeDirect(this);
    // The touch is claimed even when the left half did nothing because the direction change is
    // still locked.
    return true;
}

engine::Action* MakeFrameAnimation(std::initializer_list<const char*> files, float secondsPerFrame, bool forever) {
    auto* animation = engine::Animation::create();
    for (const char* file : files) animation->addSpriteFrameWithFile(file);
    animation->setDelayPerUnit(secondsPerFrame);
    engine::Animate* animate = engine::Animate::create(animation);
    // A single pass is the bare animation, which ends by itself; a failed one comes back as null
    // in both modes.
    if (!animate || !forever) return animate;
    return engine::RepeatForever::create(animate);
}
