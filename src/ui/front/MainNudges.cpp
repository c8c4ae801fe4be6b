// Main: the one nudge of each entry (share, a pair to buy, review, then the button pointers) and the
// idle-coin tutorial of the friends list.
#include "ui/front/Main.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/lists/HeroListParts.h"
#include "ui/PopupKit.h"

#include <iterator>
#include <string>

namespace {
constexpr int kGameCountLimit = 99999998;
constexpr float kToastSeconds = 2.5f;
constexpr float kSparkleDelay = 0.5f;
constexpr float kPotTipGap = 4;
// Guide number at which the table below begins; smaller numbers point at no button here.
constexpr int kFirstPointer = 3;

// The key serves both as the name of the text and as the name of the scheduled call, so it must
// differ from row to row.
struct Pointer {
    const char*         key;
    void                (Main::*sparkle)(float);
};
// The order of the rows is the order of the guide steps. Inserting or moving a row changes which
// button a saved guide number points at.
constexpr Pointer kPointers[] = {
    {"friend_nudge", &Main::FriendNudge}, {"ball_nudge", &Main::BallNudge},   {"stage_nudge", &Main::StageNudge},
    {"shop_nudge", &Main::ShopNudge},     {"shield_nudge", &Main::ShieldNudge}, {"video_nudge", &Main::VideoNudge},
};

void Toast(Main* main, const std::string& key) {
    // The key is also passed as the fallback text, so a missing translation shows the key itself.
    GameHelper::getInstance()->ToastPopup(main, OrvikCommon::getInstance()->GetStringFromKey(key, key), kToastSeconds);
}

// the pot's tips stand below the pot, over the list, so the friends list's title and the pot's
// buttons they point at stay in view
void PotTip(Main* main, const std::string& key) {
    Toast(main, key);
    engine::Node* toast = main->getChildByTag(PopupKit::kTagToast);
    if (!toast) return;
    // Starts from the toast's own height in case it has no children; otherwise the last child
    // visited decides.
    float wordsTop = toast->getContentSize().height;
    for (const engine::Node* words : toast->getChildren())
        wordsTop = words->getPositionY() + words->getContentSize().height;
    // Puts the top of the words kPotTipGap below kAreaY. Words at y 10 with height 30 end at 40,
    // so the toast is placed 44 below kAreaY.
    toast->setPositionY(HeroListParts::kAreaY - kPotTipGap - wordsTop);
}
}

// Tries the nudges in order of priority. The share and purchase popups end the search, and a new
// ball stops it before the review and the pointers. The review request does not return, so a
// pointer can follow it in the same call.
void Main::ShowNudgeShare(float /*elapsed*/) {
    GameHelper* helper = GameHelper::getInstance();
    GameHelperData* profile = helper->pGameHelperData;
    // Repeated from Build because, when there is no new ball, Build calls this before its own
    // correction.
    if (profile->nGameCount > kGameCountLimit) profile->nGameCount = 100;
    const int games = profile->nGameCount;

    ScoreManager* scores = ScoreManager::getInstance();
    GameStageManager* stages = GameStageManager::getInstance();
    const double lastScore = scores->GetNowScore(stages->GetStageScoreKey(stages->GetSelectedStageId()));
    // Needs a score of at least 20 and a count of at least five games.
    if (scores->GetIsBestScoreShareNudge() && lastScore >= 20 && games > 4) {
        helper->ShareScreenNudgePopup(this, false);
        return;
    }
    if (GameHeroManager::getInstance()->IsBuyEnableHero()) {
        helper->HeroBuyNudge(this, false);
        return;
    }
    if (bNewBall) return;
    if ((games == 10 || games == 15) && !profile->bReviewOK) helper->ReviewNudgePopup(this);

    // Guide number 3 gives row 0 and 8 gives row 5. With 2 the step is -1 and with 9 it is 6; both
    // leave by the range check.
    const int step = helper->GetGuideNum() - kFirstPointer;
    if (step < 0 || step >= static_cast<int>(std::size(kPointers))) return;
    const Pointer& pointer = kPointers[step];
    Toast(this, pointer.key);
    // The sparkle follows half a second after the toast. The method pointer is copied into the
    // lambda, so the call does not depend on the local reference.
    scheduleOnce([this, sparkle = pointer.sparkle](float elapsed) { (this->*sparkle)(elapsed); }, kSparkleDelay,
                 pointer.key);
}

// The effect removes itself when finished, so callers use the returned pointer just to place it
// and must not keep it. Null means that the particle file could not be loaded.
engine::Node* Main::Sparkle(float scale, float seconds, int z) {
    engine::ParticleSystem* effect = engine::ParticleSystem::create("Flower.plist");
    if (!effect) return nullptr;
    effect->setAnchorPoint({0, 0});
    effect->setDuration(seconds);
    effect->setLife(seconds);
    effect->setAutoRemoveOnFinish(true);
    effect->setScale(scale);
    addChild(effect, z);
    return effect;
}

// centred on the button; nothing at all (not even the step) when the button is missing
void Main::ButtonSparkle(engine::MenuItemImage* button) {
    if (!button) return;
    // The guide moves on here, not when the toast appears. If the delayed call does not run, the
    // same pointer comes up on the next entry.
    GameHelper::getInstance()->IncreaseGuideNum();
    const engine::Vec2 at = button->getPosition();
    const engine::Size size = button->getContentSize();
    if (engine::Node* effect = Sparkle(1.0f, 1.5f, kZNudge)) {
        const engine::Size own = effect->getContentSize();
        effect->setPosition(at.x + size.width / 2 - own.width / 2, at.y + size.height / 2 - own.height / 2);
    }
}

void Main::FriendNudge(float /*elapsed*/) { ButtonSparkle(pFriendBtn); }
void Main::BallNudge(float /*elapsed*/) { ButtonSparkle(pBallBtn); }
void Main::StageNudge(float /*elapsed*/) { ButtonSparkle(pStageBtn); }
void Main::ShopNudge(float /*elapsed*/) { ButtonSparkle(pShopBtn); }

// Has no button pointer to test, so the step is counted in any case and the place is fixed. The
// width is multiplied by 1.5 because the content size leaves out the scale: 100 wide is drawn 150
// wide and shifted left by 75.
void Main::ShieldNudge(float /*elapsed*/) {
    GameHelper::getInstance()->IncreaseGuideNum();
    if (engine::Node* effect = Sparkle(1.5f, 1.5f, kZNudge)) {
        const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
        effect->setPosition(visibleWidth / 2 - effect->getContentSize().width * 1.5f / 2, 278);
    }
}

void Main::VideoNudge(float /*elapsed*/) {
    // Counted before the effect is created, so a missing particle file does not hold the guide at
    // this step.
    GameHelper::getInstance()->IncreaseGuideNum();
    if (engine::Node* effect = Sparkle(1.5f, 2.0f, kZNudge)) effect->setPosition(355, 479);
}

// Shows one tip per call, chosen by the saved step; from step 3 on it does nothing. Steps 0 and 1
// are counted by their delayed sparkle, so a tip cut short is shown again.
void Main::StatAutoCoinTutorial() {
    GameHeroManager* heroes = GameHeroManager::getInstance();
    const int step = heroes->GetAutoCoinGuideNum();
    if (step == 0) {
        PotTip(this, "autocoin_desc");
        // The delay equals the toast's duration, so the sparkle starts as the tip ends.
        scheduleOnce([this](float elapsed) { AutoCoinTutorial1(elapsed); }, kToastSeconds, "AutoCoinTutorial1");
    } else if (step == 1) {
        PotTip(this, "max_coin");
        scheduleOnce([this](float elapsed) { AutoCoinTutorial2(elapsed); }, kToastSeconds, "AutoCoinTutorial2");
    } else if (step == 2) {
        PotTip(this, "autocoin_game");
        // This tip has no sparkle to wait for, so its step is counted right away.
        heroes->IncreaseAutoCoinGuideNum();
    }
}

// only while the friends list is still open
void Main::AutoCoinTutorial1(float /*elapsed*/) {
    // Both tests are needed: the flag does not say which list is open, and nListKind keeps its
    // value after the list closes. Leaving here does not advance the step.
    if (!GameHelper::getInstance()->bListPopupOpen || nListKind != kListHeroes) return;
    if (engine::Node* effect = Sparkle(1.5f, 0.5f, kZTutorial)) effect->setPosition(310, 490);
    GameHeroManager::getInstance()->IncreaseAutoCoinGuideNum();
}

void Main::AutoCoinTutorial2(float /*elapsed*/) {
    // Same condition as for the first sparkle; with the list closed, step 1 stays and its tip
    // returns.
    if (!GameHelper::getInstance()->bListPopupOpen || nListKind != kListHeroes) return;
    if (engine::Node* effect = Sparkle(1.5f, 0.5f, kZTutorial)) effect->setPosition(205, 490);
    GameHeroManager::getInstance()->IncreaseAutoCoinGuideNum();
}
