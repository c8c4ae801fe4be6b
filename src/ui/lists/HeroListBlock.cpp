// The hero list: one pair's block (portrait, name, the two characters passing their ball, and the
// selected mark, the select button or the buy button), and the coins floating up from its passes.
#include "state/GameHeroManager.h"

#include "common/OrvikCommon.h"
#include "data/HeroItem.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "state/GameBallManager.h"
#include "state/MoneyManager.h"
#include "ui/lists/HeroListParts.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"

#include <string>

using namespace HeroListParts;

namespace {
constexpr float kFigureScale = 0.7f;        // characters, ball and shadow
constexpr float kPass = 55;                 // how far the ball travels between the two
constexpr float kBuyBadgeX = 0;             // the affordable mark on a buy button's top-left corner,
constexpr float kBuyBadgeRise = 6;          // standing out above its rim
const engine::Color3B kLockedPortrait{100, 100, 100};
const engine::Color3B kLockedFigure{50, 50, 50};
const engine::Color3B kLockedBall{20, 20, 20};
const engine::Color4B kNameColour{240, 209, 165, 255};

engine::Sprite* MakeFigure(const std::string& file, int z, engine::Node* in) {
    engine::Sprite* figure = PopupKit::MakeSprite(file);
    if (!figure) return nullptr;
    figure->setScale(kFigureScale);
    in->addChild(figure, z);
    return figure;
}

// a character's four walking frames, forever
void Walk(engine::Sprite* figure, const std::string& prefix) {
    if (!figure) return;
    PopupKit::RunFrames(figure, {prefix + "1.png", prefix + "2.png", prefix + "3.png", prefix + "2.png"}, 0.2f);
}

engine::ActionInterval* Forever(const std::vector<engine::FiniteTimeAction*>& steps) {
    return engine::RepeatForever::create(engine::Sequence::create(steps));
}

engine::ActionInterval* Pass(float dx) { return engine::EaseIn::create(engine::MoveBy::create(1.0f, {dx, 0}), 2.0f); }

engine::ActionInterval* Kick(float dx) { return engine::MoveBy::create(0.3f, {dx, 0}); }

// the price with a comma before every group of three characters from the right: 4,000,000
std::string GroupDigits(const std::string& text) {
    std::string grouped;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += ',';
        grouped += text[i];
    }
    return grouped;
}

// the button at the block's right end, centred in height
void PlaceAtRight(engine::Node* button, const engine::Size& block, float margin) {
    const engine::Size own = button->getContentSize();
    button->setAnchorPoint({0, 0});
    button->setPosition(block.width - own.width - margin, block.height / 2 - own.height / 2);
}
}

namespace {

// the pair's picture at the block's left, with its name (or "?????" while locked)
void AddPortrait(engine::Sprite* bg, const HeroItem* item) {
    const engine::Size size = bg->getContentSize();
    const int id = item->nHeroId;
    const bool open = item->bIsOpen;
    if (engine::Sprite* portrait = PopupKit::MakeSprite("Popup_CouplePic_" + std::to_string(id) + ".png")) {
        portrait->setPosition(3, size.height / 2 - portrait->getContentSize().height / 2);
        if (!open) portrait->setColor(kLockedPortrait);
        bg->addChild(portrait);
        const std::string name = open ? PopupKit::Text(item->HERO_NAME, "Friend") : "?????";
        if (engine::Label* label = PopupKit::MakeLabel(name, 10)) {
            label->setTextColor(kNameColour);
            PopupKit::CentreX(label, portrait, 60);
            portrait->addChild(label);
        }
    }
}

// the two characters with the ball and its shadow: walking and passing when the pair is open and
// its ball too, dark and still while locked; false when one of their images is missing
bool AddFigures(GameHeroManager* heroes, engine::Sprite* bg, const HeroItem* item) {
    const engine::Size size = bg->getContentSize();
    const int id = item->nHeroId;
    const bool open = item->bIsOpen;
    GameBallManager* balls = GameBallManager::getInstance();
    const bool ballOpen = balls->IsOpenBall(item->HERO_BALL);
    // the two characters with the ball at A's feet and its shadow under it
    const std::string prefixA = heroes->GetImageHeroA(id);
    const std::string prefixB = heroes->GetImageHeroB(id);
    engine::Sprite* a = MakeFigure(prefixA + "1.png", kZFront, bg);
    engine::Sprite* b = MakeFigure(prefixB + "1.png", kZFront, bg);
    engine::Sprite* ball = MakeFigure(balls->GetImageBall(item->HERO_BALL), kZFront, bg);
    engine::Sprite* shadow = MakeFigure("Ball_Shadow.png", 1, bg);
    if (!a || !b || !ball || !shadow) return false;
    const auto figureY = [&](const engine::Sprite* s) {
        return size.height / 2 - s->getContentSize().height * kFigureScale / 2;
    };
    a->setPosition(103, figureY(a));
    b->setPosition(228, figureY(b));
    b->setFlippedX(true);
    const engine::Size ballSize = ball->getContentSize();
    const engine::Size shadowSize = shadow->getContentSize();
    ball->setAnchorPoint({0.5f, 0.5f});
    ball->setPosition(a->getPositionX() + a->getContentSize().width * kFigureScale + ballSize.width * 0.5f,
                      a->getPositionY() + ballSize.height * 0.5f);
    if (!ballOpen) ball->setColor(kLockedBall);
    shadow->setPosition(ball->getPositionX() - shadowSize.width * kFigureScale / 2,
                        ball->getPositionY() - shadowSize.height * kFigureScale - 3);

    if (open) {
        Walk(a, prefixA);
        Walk(b, prefixB);
        if (ballOpen) {
            // the ball flies to B and back, paying its floating coin at each end
            ball->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
            ball->runAction(Forever({Pass(kPass), engine::CallFunc::create([heroes, ball, id] { heroes->AutoCoinAni(ball, id); }),
                                     Pass(-kPass),
                                     engine::CallFunc::create([heroes, ball, id] { heroes->AutoCoinAni2(ball, id); })}));
            shadow->runAction(Forever({Pass(kPass), Pass(-kPass)}));
            a->runAction(Forever({Kick(5), Kick(-5), engine::DelayTime::create(0.4f)}));
            b->runAction(Forever({engine::DelayTime::create(0.4f), Kick(5), Kick(-5)}));
        }
    } else {
        a->setColor(kLockedFigure);
        b->setColor(kLockedFigure);
        ball->setPosition(size.width / 2 - 10, 27);
        shadow->setPosition(size.width / 2 - shadowSize.width * kFigureScale / 2 - 10, 10);
    }
    return true;
}

// at the block's right: the selected mark, the select button, or the buy button with its price
// and, when the wallet holds it, the affordable mark
void AddBlockButton(GameHeroManager* heroes, engine::Sprite* bg, HeroItem* item, bool selected) {
    const engine::Size size = bg->getContentSize();
    const int id = item->nHeroId;
    const bool open = item->bIsOpen;
    if (open && selected) {
        if (engine::Sprite* mark = PopupKit::MakeSprite("Popup_1_SelectBt.png")) {
            PlaceAtRight(mark, size, 8);
            bg->addChild(mark, kZFront);
            if (engine::Label* caption = PopupKit::MakeLabel(PopupKit::Text("selected", "Selected"), 12)) {
                caption->setPosition(40, mark->getContentSize().height / 2 - caption->getContentSize().height / 2);
                mark->addChild(caption);
            }
        }
    } else if (open) {
        if (ScrollButtonLayer* button = ScrollButtonLayer::buttonWithFile("Popup_1_DoneBt.png", "Popup_1_DoneBt_t.png",
                                                                          "Popup_1_DoneBt_t.png", heroes,
                                                                          &GameHeroManager::SelectHero)) {
            button->setTag(id);
            PlaceAtRight(button, size, 3);
            bg->addChild(button, kZFront);
            if (engine::Label* caption = PopupKit::MakeLabel(PopupKit::Text("select", "Select"), 13)) {
                PopupKit::Centre(caption, button);
                button->addChild(caption);
            }
        }
    } else if (ScrollButtonLayer* button = ScrollButtonLayer::buttonWithFile(
                   "Popup_1_OrangeBt.png", "Popup_1_OrangeBt_t.png", "Popup_1_OrangeBt_t.png", heroes,
                   &GameHeroManager::BuyHero)) {
        button->setTag(id);
        PlaceAtRight(button, size, 3);
        bg->addChild(button, kZFront);
        engine::Sprite* coin = PopupKit::MakeSprite("coin.png");
        engine::Label* price = PopupKit::MakeLabel(
            GroupDigits(OrvikCommon::getInstance()->TransNumberPostfix(item->HERO_PRICE)), 15, true);
        if (coin && price) {
            const float height = button->getContentSize().height;
            PopupKit::PlaceSideBySide(button, coin, price, 1, height / 2 - coin->getContentSize().height / 2,
                                      height / 2 - price->getContentSize().height / 2);
            button->addChild(coin);
            button->addChild(price);
        }
        item->HERO_AFFORDABLE = MoneyManager::getInstance()->GetCoin() >= item->HERO_PRICE;
        if (item->HERO_AFFORDABLE) {
            ListPopupFrame::AddBadge(button);
            // from five digits on the price fills the button: the badge sits on its top-left
            // corner instead, clear of the coin at every price
            if (engine::Node* badge = button->getChildByTag(ListPopupFrame::kTagBadge))
                badge->setPosition(kBuyBadgeX, button->getContentSize().height - badge->getContentSize().height +
                                                   kBuyBadgeRise);
        }
    }
}

} // namespace

void GameHeroManager::MakeHeroBlock(engine::Sprite* block, HeroItem* item) {
    if (!block || !item) return;
    block->removeChildByTag(kTagBlockBg);
    const bool selected = item->nHeroId == GetSelectedHeroId();
    engine::Sprite* bg = PopupKit::MakeSprite(selected ? "Popup_1_LineBg.png" : "Popup_1_Bg.png");
    if (!bg) return;
    bg->setPosition(0, 0);
    block->addChild(bg, 0, kTagBlockBg);
    AddPortrait(bg, item);
    if (!AddFigures(this, bg, item)) return;
    AddBlockButton(this, bg, item, selected);
}

namespace {
// the coin and its "+amount" rising beside the ball; side -1 puts the coin left of the ball's
// left edge, +1 right of it
void FloatCoin(GameHeroManager* heroes, engine::Node* ball, int heroId, float side) {
    engine::Node* parent = ball ? ball->getParent() : nullptr;
    engine::Sprite* coin = PopupKit::MakeSprite("coin.png");
    if (!parent || !coin) return;
    constexpr float kCoinScale = 0.8f;
    const engine::Size coinSize = coin->getContentSize();
    coin->setScale(kCoinScale);
    coin->setOpacity(0);
    coin->setPosition(ball->getPositionX() - ball->getContentSize().width * 0.5f +
                          side * coinSize.width * kCoinScale * 0.5f,
                      ball->getPositionY());
    parent->addChild(coin, kZFront);
    coin->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.3f), engine::MoveBy::create(0.3f, {0, 30})),
        engine::FadeOut::create(0.2f),
        engine::CallFuncN::create([heroes](engine::Node* node) { heroes->CoinMoveDone(node); })));

    engine::Label* amount = PopupKit::MakeLabel("+" + std::to_string(heroes->GetHeroAutoCoin(heroId)), 14, true);
    if (amount) {
        amount->setPosition(coin->getPositionX() + coinSize.width - 2, coin->getPositionY() + coinSize.height);
        parent->addChild(amount);
        amount->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::FadeIn::create(0.3f), engine::MoveBy::create(0.3f, {0, 5})),
            engine::FadeOut::create(0.2f),
            engine::CallFuncN::create([heroes](engine::Node* node) { heroes->LabelMoveDone(node); })));
    }
    if (heroId == 1) OrvikCommon::getInstance()->PlayEffect("auto_coin.mp3", 1.0f);
}
}

// decoration only: the pot itself fills by the one-second income tick
void GameHeroManager::AutoCoinAni(engine::Node* ball, int heroId) {
    if (LivePopupBg()) FloatCoin(this, ball, heroId, -1);
}

void GameHeroManager::AutoCoinAni2(engine::Node* ball, int heroId) {
    if (LivePopupBg()) FloatCoin(this, ball, heroId, 1);
}

void GameHeroManager::CoinMoveDone(engine::Node* node) {
    if (node) node->removeFromParent();
}

void GameHeroManager::LabelMoveDone(engine::Node* node) {
    if (node) node->removeFromParent();
}
