// Game: the two tutorial runs — the first-play chain that teaches the pass, the direction chain that
// teaches the turn, the blinking guide label of both, and the rebuild into a normal run.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"

#include <string>

namespace {
constexpr int kZHint = 1;
constexpr int kZSparkle = 3000;
constexpr float kSparkleScale = 1.5f;
constexpr float kHintFade = 1.0f;
constexpr float kFingerDrop = -30;      // the finger points at the button from below its bottom edge

void Toast(Game* game, const char* key, float seconds) {
    GameHelper::getInstance()->ToastPopup(game, OrvikCommon::getInstance()->GetStringFromKey(key, key), seconds);
}

// a hint image that waits, fades in, stays and fades out once
engine::Sprite* Hint(engine::Node* parent, const char* file, engine::Vec2 at, float wait, float stay) {
    if (!parent) return nullptr;
    engine::Sprite* hint = OrvikCommon::getInstance()->GetSprite(file);
    if (!hint) return nullptr;
    hint->setAnchorPoint({0, 0});
    hint->setPosition(at);
    hint->setOpacity(0);
    parent->addChild(hint, kZHint);
    hint->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::FadeIn::create(kHintFade),
                                             engine::DelayTime::create(stay), engine::FadeOut::create(kHintFade)));
    return hint;
}

// the finger under a button, centred on it
void FingerOn(engine::Node* button, float wait, float stay) {
    if (!button) return;
    engine::Sprite* finger = Hint(button, "Finger.png", {0, kFingerDrop}, wait, stay);
    if (finger)
        finger->setPositionX(button->getContentSize().width * 0.5f - finger->getContentSize().width * 0.5f);
}

// flowers that burst once and remove themselves
engine::ParticleSystem* Sparkle(Game* game, float seconds) {
    engine::ParticleSystem* flowers = engine::ParticleSystem::create("Flower.plist");
    if (!flowers) return nullptr;
    flowers->setScale(kSparkleScale);
    flowers->setAnchorPoint({0, 0});
    flowers->setDuration(seconds);
    flowers->setLife(seconds);
    flowers->setAutoRemoveOnFinish(true);
    game->addChild(flowers, kZSparkle);
    return flowers;
}
}

// the first toast of the run's chain, its first step, and the guide label of both
void Game::StartTutorial() {
    constexpr float kFirstToastSeconds = 1.5f;
    if (bFirstTutorial) {
        Toast(this, "tutorial_first1", kFirstToastSeconds);
        scheduleOnce([this](float t) { Tutorial1(t); }, kFirstToastSeconds, "Tutorial1");
    } else {
        Toast(this, "tutorial_move1", kFirstToastSeconds);
        scheduleOnce([this](float t) { Tutorial2(t); }, kFirstToastSeconds, "Tutorial2");
    }
    MakeGuideLabel();
}

void Game::MakeGuideLabel() {
    OrvikCommon* common = OrvikCommon::getInstance();
    engine::Label* guide = common->LabelSystemOrTTF(common->GetStringFromKey("tutorial_guide", "tutorial_guide"),
                                                    common->GetFont(), common->GetFontSize(16), {},
                                                    engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    if (!guide) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size = guide->getContentSize();
    guide->setAnchorPoint({0, 0});
    guide->setPosition(visible.width * 0.5f - size.width * 0.5f, visible.height * 0.5f - size.height * 0.5f);
    guide->setColor({0, 0, 0});
    guide->setOpacity(0);
    addChild(guide, 1);
    guide->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(0.3f), engine::DelayTime::create(2.0f), engine::FadeOut::create(0.3f))));
}

// first-play chain: 1.5 s toasts, arrows, passing shown at 5.5 s and allowed at 7.5 s, done at 15.5 s

void Game::Tutorial1(float /*elapsed*/) {
    Toast(this, "tutorial_first2", 3.0f);
    Hint(this, "Updown_arrow.png", {90, 362}, 2.0f, 1.0f);
    Hint(this, "Updown_arrow.png", {90, 170}, 2.0f, 1.0f);
    GameHelper::getInstance()->IncreaseGuideNum();
    scheduleOnce([this](float t) { Tutorial3(t); }, 4.0f, "Tutorial3");
}

void Game::Tutorial3(float /*elapsed*/) {
    Toast(this, "tutorial_pass1", 1.0f);
    scheduleOnce([this](float t) { Tutorial4(t); }, 2.0f, "Tutorial4");
    if (pBtnMenu) pBtnMenu->setVisible(true);
    if (pPassBtn) pPassBtn->setVisible(true);
    bStarted = true;
    scheduleOnce([this](float t) { PassGuideNudge(t); }, 0.5f, "PassGuideNudge");
}

void Game::PassGuideNudge(float /*elapsed*/) {
    engine::ParticleSystem* flowers = Sparkle(this, 1.5f);
    if (!flowers) return;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    flowers->setPosition(width * 0.5f - flowers->getContentSize().width * 0.5f + 88, 120);
}

void Game::Tutorial4(float /*elapsed*/) {
    Toast(this, "tutorial_pass2", 3.0f);
    GameHelper::getInstance()->IncreaseGuideNum();
    FingerOn(pPassBtn, 2.0f, 0.5f);
    scheduleOnce([this](float t) { Tutorial6(t); }, 5.0f, "Tutorial6");
}

void Game::Tutorial6(float /*elapsed*/) {
    Toast(this, "tutorial_done1", 3.0f);
    scheduleOnce([this](float t) { Tutorial9(t); }, 3.0f, "Tutorial9");
}

// direction chain: passing from 1.5 s, turning from 4.0 s, done at 15.5 s

void Game::Tutorial2(float /*elapsed*/) {
    Toast(this, "tutorial_move2", 2.5f);
    bStarted = true;
    scheduleOnce([this](float t) { Tutorial2_1(t); }, 2.5f, "Tutorial2_1");
}

void Game::Tutorial2_1(float /*elapsed*/) {
    Toast(this, "tutorial_move3", 3.0f);
    if (pDirectionBtn) pDirectionBtn->setEnabled(true);
    if (pPassBtn) pPassBtn->setEnabled(true);
    GameHelper::getInstance()->IncreaseGuideSubNum();
    scheduleOnce([this](float t) { ChangeGuideNudge(t); }, 2.0f, "ChangeGuideNudge");
    scheduleOnce([this](float t) { Tutorial2_2(t); }, 8.0f, "Tutorial2_2");
}

void Game::ChangeGuideNudge(float /*elapsed*/) {
    if (engine::ParticleSystem* flowers = Sparkle(this, 1.0f)) flowers->setPosition(105, 120);
    FingerOn(pDirectionBtn, 1.5f, 1.0f);
}

void Game::Tutorial2_2(float /*elapsed*/) {
    Toast(this, "tutorial_move4", 3.0f);
    GameHelper::getInstance()->IncreaseGuideSubNum();
    scheduleOnce([this](float t) { Tutorial9(t); }, 3.5f, "Tutorial9");
}

// the end of either chain: the next run is built from the counters as they now stand
void Game::Tutorial9(float /*elapsed*/) {
    GameHelper::getInstance()->IncreaseGuideNum();
    engine::Director::getInstance()->replaceScene(Game::createScene());
}
