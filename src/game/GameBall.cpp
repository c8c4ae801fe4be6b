// Game: the ball, its shadow and kick flash, the pass and its arrival, the ball change and the
// shield with its break.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Saturate.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/GameField.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"

namespace {
// DoPass nudges the kicker out and back in two steps of 0.09, which together last exactly this
// flight time.
constexpr float kPassSeconds = Game::kPassSeconds;
// BallMoveDoneCallBack tests the score against this step only when the ball has just changed.
constexpr int kGemsEvery = 50;

// Missing ball data counts as no shield.
bool ShieldUp() {
    const GameBallData* data = GameBallManager::getInstance()->pGameBallData;
    return data && data->bBallShield;
}

// Gives the ball's centre, a quarter of its width past the holder's width. A holder at x 10 and 80
// wide with a ball 40 wide gives x = 10 + 80 + 10 = 100.
engine::Vec2 HoldAt(const engine::Node* holder, const engine::Node* ball, float dy) {
    return {holder->getPositionX() + holder->getContentSize().width + ball->getContentSize().width * 0.25f,
            holder->getPositionY() + dy};
}
}

// The runner who holds the ball must be built first, since the ball's place and depth come from
// it.
void Game::MakeBall() {
    GameBallManager* balls = GameBallManager::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    pBall = common->GetSprite(balls->GetImageBall(balls->GetSelectedBallId()));
    engine::Sprite* holder = bBallUpper ? pUpperHero : pLowerHero;
    if (!pBall || !holder) return;
    pBall->setAnchorPoint({0.5f, 0.5f});
    pBall->setTag(kTagBall);

    if (ShieldUp()) {
        if (engine::Sprite* shield = common->GetSprite("shield1.png")) {
            shield->setAnchorPoint({0, 0});
            // A child is placed in the ball's own coordinates, so half of each width centres it: a
            // ball 40 wide with a shield 60 wide gives x = -10. As a child it travels with the
            // ball and needs no moving in FollowBall.
            shield->setPosition(pBall->getContentSize().width * 0.5f - shield->getContentSize().width * 0.5f,
                                pBall->getContentSize().height * 0.5f - shield->getContentSize().height * 0.5f);
            pBall->addChild(shield, 0, kTagShield);
            if (engine::Action* frames = MakeFrameAnimation({"shield1.png", "shield2.png", "shield3.png"}, 0.15f, true))
                shield->runAction(frames);
            shield->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::DelayTime::create(0.3f), engine::FadeOut::create(0.3f), engine::FadeIn::create(0.3f))));
        }
    }

    pBall->setPosition(HoldAt(holder, pBall, 21));
    addChild(pBall, FieldDepth(pBall->getPositionY()));
    pBall->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));

    // Shadow and flash are siblings of the ball, not children, so they do not spin with it. The
    // price is that FollowBall has to place them.
    pBallShadow = common->GetSprite("Ball_Shadow.png");
    if (pBallShadow) {
        pBallShadow->setAnchorPoint({0, 0});
        pBallShadow->setPosition(pBall->getPositionX() - pBallShadow->getContentSize().width * 0.5f,
                                 pBall->getPositionY() - pBallShadow->getContentSize().height - 3);
        addChild(pBallShadow, FieldDepth(pBall->getPositionY()) - 1);
    }
    pKickFlash = common->GetSprite("Pass_Effect_1.png");
    if (pKickFlash) {
        const float w = pKickFlash->getContentSize().width;
        pKickFlash->setAnchorPoint({0, 0});
        pKickFlash->setPosition(pBall->getPositionX() - w * 0.5f - w * 0.25f, pBall->getPositionY() + 3);
        addChild(pKickFlash, FieldDepth(pKickFlash->getPositionY()));
        if (engine::Action* frames = MakeFrameAnimation({"Pass_Effect_1.png", "Pass_Effect_2.png"}, 0.045f, true))
            pKickFlash->runAction(frames);
        // The frames loop unseen from here on; a kick only fades the flash in and out.
        pKickFlash->setOpacity(0);
    }
}

// the kick flash stays at the kicker while the ball flies
static engine::Vec2 FlashAtKicker(const engine::Node* kicker, const engine::Node* flash, bool upper) {
    return {kicker->getPositionX() + kicker->getContentSize().width - flash->getContentSize().width + 10,
            kicker->getPositionY() - (upper ? 5.0f : 20.0f)};
}

// Positions are set outright from the runners, so repeated calls add up no error. In flight the
// pass action owns the ball and only shadow and flash are placed; once the run has ended with no
// pass in the air, nothing is moved here.
void Game::FollowBall() {
    if (!pBall) return;
    if (bBallFlying) {
        if (pBallShadow)
            pBallShadow->setPosition(pBall->getPositionX() - pBallShadow->getContentSize().width * 0.5f,
                                     pBall->getPositionY() - pBallShadow->getContentSize().height - 15);
        // bBallUpper changes only on arrival, so during the flight it still names the kicker.
        engine::Sprite* kicker = bBallUpper ? pUpperHero : pLowerHero;
        if (pKickFlash && kicker) pKickFlash->setPosition(FlashAtKicker(kicker, pKickFlash, bBallUpper));
    } else if (!bRunEnded) {
        engine::Sprite* holder = bBallUpper ? pUpperHero : pLowerHero;
        if (holder) pBall->setPosition(HoldAt(holder, pBall, 21));
        if (pBallShadow)
            pBallShadow->setPosition(pBall->getPositionX() - pBallShadow->getContentSize().width * 0.5f,
                                     pBall->getPositionY() - pBallShadow->getContentSize().height - 3);
    }
}

void Game::DoPass(engine::Ref* /*sender*/) {
    const bool tutorial = bFirstTutorial || bMoveTutorial;
    if (tutorial && GameHelper::getInstance()->GetGuideNum() < 2) return;
    // One pass at a time: a second during the flight would add another move and another arrival,
    // and so another point.
    if (bPaused || !bStarted || bRunEnded || bBallFlying) return;
    OrvikCommon::getInstance()->PlayEffect("kick.mp3", 0.7f);
    bBallFlying = true;

    engine::Sprite* kicker = bBallUpper ? pUpperHero : pLowerHero;
    engine::Sprite* receiver = bBallUpper ? pLowerHero : pUpperHero;
    if (pBall && kicker && receiver) {
        kicker->stopActionByTag(kActDrift);
        const float jy = bBallUpper ? -10.0f : 10.0f;
        kicker->runAction(engine::Sequence::create(engine::MoveBy::create(0.09f, {10, jy}),
                                                   engine::MoveBy::create(0.09f, {-10, -jy})));
        if (pKickFlash) {
            pKickFlash->setPosition(FlashAtKicker(kicker, pKickFlash, bBallUpper));
            // The fades take 0.16 seconds in all, so the flash is gone just before the ball lands
            // at 0.18.
            pKickFlash->runAction(engine::Sequence::create(engine::FlipY::create(!bBallUpper),
                                                           engine::FadeIn::create(0.01f),
                                                           engine::FadeOut::create(0.15f)));
        }
        // The side is captured at the kick: 1 when the upper runner kicks, which
        // BallMoveDoneCallBack turns into bBallUpper = false.
        const long down = bBallUpper ? 1 : 0;
        // The target is fixed at the kick, so a receiver who moves meanwhile is not chased. After
        // landing FollowBall puts the ball in the holder's hold, at height 21 instead of 25.
        pBall->runAction(engine::Sequence::create(
            engine::MoveTo::create(kPassSeconds, HoldAt(receiver, pBall, 25)),
            engine::CallFuncN::create([this, down](engine::Node* ball) { BallMoveDoneCallBack(ball, down); })));
        StartDrift(kicker, 240, 8);
    }
    RaiseGauge();
}

void Game::BallMoveDoneCallBack(engine::Node* /*node*/, long down) {
    // The holder changes before the flying flag is cleared, so the ball is next pinned to the
    // receiver and not back to the kicker.
    bBallUpper = down != 1;
    StartDrift(bBallUpper ? pUpperHero : pLowerHero, -240, 16);
    bBallFlying = false;

    GameHelper* helper = GameHelper::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    common->PlayEffect(helper->GetGuideNum() <= 2 ? "success.mp3" : "auto_coin.mp3", 1.0f);
    // A tutorial pass ends here, with no score, ball change or coin.
    if (bFirstTutorial || bMoveTutorial) return;

    ScoreManager* scores = ScoreManager::getInstance();
    const std::string key = GameStageManager::getInstance()->GetStageScoreKey(nSelStageId);
    scores->IncreaseScore(key, 1);
    UpdateScore();
    // Only a score strictly above the best counts, and the flag keeps the decoding to one start
    // per run.
    if (!bShotPrefetched && scores->GetNowScore(key) > scores->GetBestScore(key)) {
        bShotPrefetched = true;
        PrefetchShot();
    }

    const int score = engine::saturate<int>(scores->GetNowScore(key));
    GameBallManager* balls = GameBallManager::getInstance();
    if (balls->SetBallIdForInGame(nSelStageId, score)) {
        common->PlayEffect("buy_sucess.wav", 0.5f);
        // Whatever is paused here waits for BallChangeDone, so both branches below must reach it:
        // after 0.4 seconds of fading with the dark layer, at once without it.
        GamePauseAll();
        if (pBall) pBall->setTexture(balls->GetImageBall(balls->GetSelectedBallId()));
        if (pDarkLayer)
            pDarkLayer->runAction(engine::Sequence::create(
                engine::FadeIn::create(0.2f), engine::FadeOut::create(0.2f),
                engine::CallFuncN::create([this](engine::Node* n) { BallChangeDone(n); })));
        else
            BallChangeDone(nullptr);
        if (pBall) {
            if (engine::ParticleSystem* flowers = engine::ParticleSystem::create("Flower.plist")) {
                const engine::Size size = flowers->getContentSize();
                flowers->setScale(2.0f);
                flowers->setAnchorPoint({0, 0});
                // The content size leaves out the scale of 2, hence the doubling before half of it
                // is taken off.
                flowers->setPosition(
                    pBall->getPositionX() + pBall->getContentSize().width * 0.5f - size.width * 2 * 0.5f,
                    pBall->getPositionY() + pBall->getContentSize().height * 0.5f - size.height * 2 * 0.5f);
                flowers->setDuration(0.2f);
                flowers->setLife(0.2f);
                flowers->setAutoRemoveOnFinish(true);
                addChild(flowers, 3000);
            }
        }
        MakeBallGuide();
        // A change at score 150 gives 150 / 50 * 2 = 6 gems, one at 120 gives none.
        if (score % kGemsEvery == 0) {
            GetGem(score / kGemsEvery * 2);
            helper->ToastPopup(this, common->GetStringFromKey("get_gem", "gem"), 0.5f);
        }
    }
    GetCoin();
}

// The node is unused, so the direct call with nullptr is fine.
void Game::BallChangeDone(engine::Node* /*node*/) { GameResumeAll(); }

// The shield picture goes at once, but the flag stays set for the second of blinking, so TestEnemy
// still absorbs hits until ShieldOver clears it.
void Game::ShieldBreak() {
    OrvikCommon::getInstance()->PlayEffect("fail.mp3", 0.7f);
    if (!pBall) return;
    pBall->removeChildByTag(kTagShield);
    pBall->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f),
                                              engine::CallFuncN::create([this](engine::Node* n) { ShieldOver(n); })));
}

void Game::ShieldOver(engine::Node* /*node*/) {
    if (GameBallData* data = GameBallManager::getInstance()->pGameBallData) data->bBallShield = false;
}
