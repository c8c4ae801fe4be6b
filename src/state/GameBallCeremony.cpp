// The shower of newly unlocked balls on the main scene: 70 waves of every queued ball, falling
// from above the screen, gathering at two points and fading.
#include "state/GameBallManager.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kCeremonyZ = 9000;

// The three steps run in order: the fall, then gathering and fading together, then removal from
// the scene. A draw of 150 makes the fall last 1.5 seconds.
engine::FiniteTimeAction* FallAndGather(float x, int wave) {
    OrvikCommon* common = OrvikCommon::getInstance();
    const float fall = static_cast<float>(common->GetRandom(100, 200)) * 0.01f;
    // Waves 1, 11, 21 and so on up to 61 go to the left point, the others to the right one.
    const engine::Vec2 gather = wave % 10 == 1 ? engine::Vec2(47, 112) : engine::Vec2(149, 112);
    return engine::Sequence::create(engine::MoveTo::create(fall, engine::Vec2(x, 200)),
                                    engine::Spawn::create(engine::MoveTo::create(1.0f, gather),
                                                          engine::FadeOut::create(2.4f)),
                                    engine::RemoveSelf::create());
}

} // namespace

void GameBallManager::BestBallCeremony(engine::Node* node) {
    if (node) {
        OrvikCommon* common = OrvikCommon::getInstance();
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // Reaches 100 past the right edge, to match the -100 on the left, so balls also come in
        // from beyond both sides.
        const int right = static_cast<int>(visible.width + 100);
        for (int wave = 0; wave < kCeremonyWaves; ++wave) {
            for (const auto& image : arCeremony) {
                engine::Sprite* ball = common->GetSprite(image->getString());
                // An image without a sprite is skipped before its draws, so it uses up no random
                // numbers.
                if (!ball) continue;
                ball->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                // one draw after another, in a fixed order, so a seeded run repeats
                const float x = static_cast<float>(common->GetRandom(-100, right));
                const int above = common->GetRandom(0, 100);
                const int step = common->GetRandom(1, 5);
                // Later waves start higher and so arrive spread out: wave 60 with step 3 and 40
                // above starts 220 over the top edge.
                ball->setPosition(x, visible.height + static_cast<float>(above + wave * step));
                ball->setScale(static_cast<float>(common->GetRandom(0, 5) + 5) * 0.1f);
                node->addChild(ball, kCeremonyZ);
                // The spin has no end of its own; it runs beside the fall until that sequence
                // removes the ball.
                ball->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
                ball->runAction(FallAndGather(x, wave));
            }
        }
    }
    // Emptied with or without a node, so the same balls do not rain again at the next ceremony.
    arCeremony.clear();
}
