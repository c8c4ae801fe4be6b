// Game: the score panel, the next-ball guide, the best label, the coin and gem pickups and the
// run counter's bound.
#include "game/Game.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

#include <sstream>

namespace {
const engine::Color3B kPanelText{106, 106, 107};
// Number of next-ball guides in a run before the panel changes to the best score.
constexpr int kMaxGuides = 5;
// Highest run count that SetAdControl leaves alone.
constexpr int kGameCountBound = 99999998;

// Labels are anchored at the lower left, which the position sums in this file rely on. The result
// can be null.
engine::Label* NumberLabel(const std::string& text, float size) {
    OrvikCommon* common = OrvikCommon::getInstance();
    engine::Label* label = common->LabelSystemOrTTF(text, common->GetFontForNumber(), common->GetFontSize(size), {},
                                                    engine::TextHAlignment::LEFT, engine::TextVAlignment::BOTTOM);
    if (label) label->setAnchorPoint({0, 0});
    return label;
}

// The current and the best score of a stage are both read under this one key.
std::string ScoreKey(int stage) { return GameStageManager::getInstance()->GetStageScoreKey(stage); }

// a pickup that flies from the holder to its counter on the top bar, with its "+amount"
void FlyPickup(Game* game, const std::string& image, const engine::Vec2& counter, const std::string& amount) {
    // The ball holder is the starting point. If it or the image is missing only the effect is
    // skipped; GetCoin and GetGem have already added the amount.
    engine::Sprite* holder = game->bBallUpper ? game->pUpperHero : game->pLowerHero;
    engine::Sprite* pickup = OrvikCommon::getInstance()->GetSprite(image);
    if (!holder || !pickup) return;
    pickup->setAnchorPoint({0, 0});
    // Runners are anchored at their lower left corner, so half the size is added to reach the
    // middle.
    pickup->setPosition(holder->getPositionX() + holder->getContentSize().width * 0.5f,
                        holder->getPositionY() + holder->getContentSize().height * 0.5f);
    game->addChild(pickup, 7000);
    // The pickup lives 0.7 s: 0.5 s of flight and 0.2 s of fading, then it removes itself.
    pickup->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, counter), engine::FadeOut::create(0.2f),
                                               engine::RemoveSelf::create()));
    if (engine::Label* label = NumberLabel("+" + amount, 16)) {
        label->setPosition(pickup->getContentSize().width,
                           pickup->getContentSize().height * 0.5f - label->getContentSize().height * 0.5f);
        label->setColor({89, 63, 47});
        // Starts invisible for the FadeIn. The label's own sequence lasts 0.6 s, so it is gone
        // before the pickup that carries it.
        label->setOpacity(0);
        pickup->addChild(label, 7000);
        label->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::FadeIn::create(0.2f),
                                                  engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
    }
}

// Expects a child anchored at its left edge and not scaled: a child 60 wide on a panel of 200 gets
// x = 70.
void CentreOnPanel(engine::Node* child, const engine::Node* panel, float y) {
    child->setPosition(panel->getContentSize().width * 0.5f - child->getContentSize().width * 0.5f, y);
}

// Loops until no direct child has the tag. The arrow and ball inside a guide go with their parent.
void RemoveGuides(engine::Node* panel) {
    while (panel->getChildByTag(Game::kTagGuide)) panel->removeChildByTag(Game::kTagGuide);
}
}

// Builds the panel first, as the score label, the guide and the best label are its children.
// Without the panel image none of them appear.
void Game::MakeScore() {
    pScoreBg = OrvikCommon::getInstance()->GetSprite("Score_Bg.png");
    if (!pScoreBg) return;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    pScoreBg->setAnchorPoint({0, 0});
    pScoreBg->setPosition(width * 0.5f - pScoreBg->getContentSize().width * 0.5f, 530);
    addChild(pScoreBg, 3000);
    // The stored score is read as a double elsewhere, so it is brought into int range before
    // IntToString.
    const int score = engine::saturate<int>(ScoreManager::getInstance()->GetNowScore(ScoreKey(nSelStageId)));
    pScoreLabel = NumberLabel(OrvikCommon::getInstance()->IntToString(score), 45);
    if (!pScoreLabel) return;
    pScoreLabel->setColor(kPanelText);
    CentreOnPanel(pScoreLabel, pScoreBg, 48);
    pScoreBg->addChild(pScoreLabel, 1);
}

// Does nothing until MakeScore has built both nodes.
void Game::UpdateScore() {
    if (!pScoreLabel || !pScoreBg) return;
    const int score = engine::saturate<int>(ScoreManager::getInstance()->GetNowScore(ScoreKey(nSelStageId)));
    pScoreLabel->setString(OrvikCommon::getInstance()->IntToString(score));
    // Centred again because the text width changes with the digits, for example from 9 to 10.
    CentreOnPanel(pScoreLabel, pScoreBg, 48);
}

// Takes the place of the next-ball guide, so any guide is cleared first.
void Game::MakeBestLabel() {
    if (!pScoreBg) return;
    RemoveGuides(pScoreBg);
    std::ostringstream text;
    text << "BEST : " << ScoreManager::getInstance()->GetBestScore(ScoreKey(nSelStageId));
    engine::Label* best = NumberLabel(text.str(), 14);
    if (!best) return;
    best->setColor(kPanelText);
    best->enableShadow({255, 255, 255, 255}, {0.1f, -0.1f});
    CentreOnPanel(best, pScoreBg, 26);
    pScoreBg->addChild(best, 1);
}

// Shows on the panel what comes next: the score needed, an arrow and the next ball, or the best
// score when no more guides are due.
void Game::MakeBallGuide() {
    GameHelper* helper = GameHelper::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    const double score = ScoreManager::getInstance()->GetNowScore(ScoreKey(nSelStageId));
    // The flag in the profile keeps this toast from repeating. The check comes before the panel
    // test, so it works without a panel too.
    if (score >= 10 && helper->pGameHelperData && !helper->pGameHelperData->bFirstBallChange) {
        helper->ToastPopup(this, common->GetStringFromKey("ball_up", "ball_up"), 2.0f);
        helper->pGameHelperData->bFirstBallChange = true;
    }
    if (!pScoreBg) return;
    RemoveGuides(pScoreBg);

    GameBallManager* balls = GameBallManager::getInstance();
    // Five guides are allowed: the calls that find counts 0 to 4 show one, and the next finds 5
    // and shows the best score. Holding every best ball leads there at once.
    if (nBallGuideCount >= kMaxGuides || balls->IsAllBestBall(nSelStageId)) {
        MakeBestLabel();
        return;
    }
    // Counted before the image is loaded, so a guide that fails to load still uses up one of the
    // five.
    nBallGuideCount += 1;
    engine::Sprite* guide = common->GetSprite("BallGuide_Bg.png");
    if (!guide) return;
    guide->setAnchorPoint({0, 0});
    CentreOnPanel(guide, pScoreBg, 25);
    // The tag is how RemoveGuides finds this node next time.
    pScoreBg->addChild(guide, 3000, kTagGuide);
    const engine::Size size = guide->getContentSize();

    // One id gives both the score on the left and the ball image on the right, so they always
    // belong together.
    const int next = balls->GetNextBallId();
    if (engine::Label* need = NumberLabel(common->IntToString(balls->GetNextBestScore(next)), 16)) {
        need->setPosition(0, size.height * 0.5f - need->getContentSize().height * 0.5f);
        need->setColor(kPanelText);
        guide->addChild(need);
    }
    if (engine::Sprite* arrow = common->GetSprite("Arrow.png")) {
        arrow->setAnchorPoint({0, 0});
        arrow->setPosition(size.width * 0.5f - arrow->getContentSize().width * 0.5f,
                           size.height * 0.5f - arrow->getContentSize().height * 0.5f);
        guide->addChild(arrow, 3000, kTagGuide);
    }
    if (engine::Sprite* ball = common->GetSprite(balls->GetImageBall(next))) {
        ball->setScale(0.6f);
        ball->setAnchorPoint({0, 0});
        // Content size ignores scale, so the 0.6 is applied by hand. A ball 50 wide covers 30, and
        // in a guide 120 wide it starts at x = 90 and ends flush right.
        ball->setPosition(size.width - ball->getContentSize().width * 0.6f,
                          size.height * 0.5f - ball->getContentSize().height * 0.6f * 0.5f);
        guide->addChild(ball, 3000, kTagGuide);
    }
}

// The amount depends on the current ball. Money is added before the top bar is refreshed, so the
// bar reads the new total.
void Game::GetCoin() {
    const int amount = GameBallManager::getInstance()->GetNowBallCoin();
    MoneyManager* money = MoneyManager::getInstance();
    money->AddCoin(amount);     // keeps the best-coin rule
    if (pTopLayer) pTopLayer->Update_Money();
    FlyPickup(this, "coin.png", {10, 670}, std::to_string(amount));
}

// Same order as GetCoin, but the caller sets the amount and it goes to cash.
void Game::GetGem(int amount) {
    MoneyManager::getInstance()->AddCash(amount);
    if (pTopLayer) pTopLayer->Update_Money();
    FlyPickup(this, "Gem.png", {120, 670}, std::to_string(amount));
}

void Game::SetAdControl() {
    GameHelperData* profile = GameHelper::getInstance()->pGameHelperData;
    // A count of 99999999 or more drops to 100, not 0, so the profile does not look like a new
    // one; 99999998 is kept.
    if (profile && profile->nGameCount > kGameCountBound) profile->nGameCount = 100;
}
