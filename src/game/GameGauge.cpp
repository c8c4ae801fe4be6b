// Game: the pass gauge — its bar, the drain every tenth of a second, the rise on a kick, the tints
// and the dark field while it is empty.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {
// Widened, 0.2f is slightly more than 0.2. At ten ticks a second a gauge of 100 with no kicks is
// empty after 500 ticks, about 50 seconds.
constexpr double kDrain = 0.2f;     // the single-precision step, widened
const engine::Color3B kWhite{255, 255, 255};

void ScaleBar(engine::Node* bar, double gauge, float seconds) {
    // Drops the earlier scale first, so a drain step and a kick never pull the bar to two widths
    // at once.
    bar->stopActionByTag(Game::kActGauge);
    engine::Action* scale = engine::ScaleTo::create(seconds, static_cast<float>(gauge / 100), 1.0f);
    scale->setTag(Game::kActGauge);
    bar->runAction(scale);
}

// Ends on white, so the bar returns to its normal look without a separate reset.
void Blink(engine::Node* bar, const engine::Color3B& color, float half) {
    bar->runAction(engine::Sequence::create(engine::TintTo::create(half, color), engine::TintTo::create(half, kWhite)));
}
}

void Game::MakeGage() {
    pGaugeBar = OrvikCommon::getInstance()->GetSprite("Gage_Bar.png");
    if (!pGaugeBar) return;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // With the anchor at the left edge, the bar shrinks from its right end while the left stays
    // put.
    pGaugeBar->setAnchorPoint({0, 0});
    pGaugeBar->setPosition(width * 0.5f - pGaugeBar->getContentSize().width * 0.5f, 158.4f);
    pGaugeBar->setScaleX(static_cast<float>(dGauge / 100));
    addChild(pGaugeBar, 4000);
    if (bFirstTutorial || bMoveTutorial) pGaugeBar->setVisible(false);
}

// The gauge, the dark layer and bGaugeEmpty are updated before the bar is tested, so the swarm in
// MakeEnemy works even if the bar image failed to load.
void Game::GageControll(float /*elapsed*/) {
    dGauge -= kDrain;
    if (dGauge <= 0) {
        dGauge = 0;
        if (pDarkLayer) pDarkLayer->runAction(engine::FadeIn::create(0.1f));
        bGaugeEmpty = true;
    } else {
        if (pDarkLayer) pDarkLayer->runAction(engine::FadeOut::create(0.1f));
        bGaugeEmpty = false;
    }
    if (!pGaugeBar) return;
    ScaleBar(pGaugeBar, dGauge, 0.1f);
    if (dGauge <= 30) Blink(pGaugeBar, {255, 0, 0}, 0.05f);
}

// The fuller the gauge, the smaller the gain: 30 becomes 50, 70 becomes 85, and 95 is capped at
// 100. bGaugeEmpty is left alone, so after a kick on an empty gauge it clears at the next
// GageControll tick.
void Game::RaiseGauge() {
    if (dGauge <= 30) dGauge += 20;
    else if (dGauge <= 70) dGauge += 15;
    else dGauge += 10;
    dGauge = std::min(dGauge, 100.0);
    if (!pGaugeBar) return;
    ScaleBar(pGaugeBar, dGauge, 0.18f);
    Blink(pGaugeBar, {0, 200, 0}, 0.09f);
}
