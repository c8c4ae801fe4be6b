// The hero list's pot area: the pot box with what it holds and its cap, the cap-upgrade button and
// the collect button, and the refresh the income tick drives (blinking labels, glow, badge when full).
#include "state/GameHeroManager.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "ui/lists/HeroListParts.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/PopupKit.h"

#include <string>

using namespace HeroListParts;

namespace {
constexpr float kIconScale = 0.8f;          // the gem and coin beside the numbers
// The build and the refresh both place the collect button's coin and number with this height; two
// different values would make the row jump at the first refresh. The pot label's height below is
// shared the same way.
constexpr float kCollectRowY = 45;
constexpr float kPotLabelY = 28;
constexpr int kTagBlink = 1;                // the full pot's red and white blink on a label
const engine::Color4B kDark{40, 40, 41, 255};
const engine::Color3B kWhite{255, 255, 255};

std::string Formatted(double value) { return OrvikCommon::getInstance()->TransNumberPostfix(value); }

// Adds the label to its parent but sets no position, so each caller places it afterwards. A null
// colour leaves the label as MakeLabel made it, which is what the two pot labels that later blink
// ask for.
engine::Label* AddLabel(engine::Node* in, const std::string& text, float size, const engine::Color4B* colour) {
    engine::Label* label = PopupKit::MakeLabel(text, size, true);
    if (!label) return nullptr;
    if (colour) label->setTextColor(*colour);
    in->addChild(label);
    return label;
}

engine::ActionInterval* FadeOutInForever() {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f)));
}

// the full pot: red and white every half second; one blink per label however often it is asked
void Blink(engine::Label* label) {
    // UpdateAutoCoin asks again on each refresh while the pot stays full. Without the tag test,
    // every call would stack another endless tint on the same label.
    if (!label || label->getActionByTag(kTagBlink)) return;
    engine::Action* blink = engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0.5f, 200, 0, 0), engine::TintTo::create(0.5f, kWhite)));
    blink->setTag(kTagBlink);
    label->runAction(blink);
}

void StopBlink(engine::Label* label) {
    if (!label) return;
    // This drops all the label's actions, not just the tagged blink, so another animation put on a
    // pot label would end here too.
    label->stopAllActions();
    // The blink can be cut off at any shade between red and white, so the colour is put back by
    // hand.
    label->setColor(kWhite);
}
}

// Builds the whole area from the pot's current state and keeps pointers to the parts
// UpdateAutoCoin changes later. It needs a popup background that is still attached to a parent.
void GameHeroManager::MakeTopAutoCoinArea() {
    engine::Sprite* bg = LivePopupBg();
    if (!bg) return;
    // Removing the old area by its tag lets a repeated call replace it instead of laying a second
    // one on top.
    bg->removeChildByTag(kTagArea);
    engine::Sprite* area = PopupKit::MakeSprite("Popup_1_UpBg.png");
    engine::Sprite* box = PopupKit::MakeSprite("Popup_1_Box.png");
    if (!area || !box) return;
    PopupKit::CentreX(area, bg, kAreaY);
    bg->addChild(area, 0, kTagArea);
    // The box and both buttons are centred in height by subtracting half their own height from
    // this: in an area 100 high, a box 60 high sits at 50 - 30 = 20.
    const float middle = area->getContentSize().height / 2;
    const engine::Size boxSize = box->getContentSize();

    // the pot: its glow behind it (shown when full), its shine, what it holds over its cap
    box->setPosition(20, middle - boxSize.height / 2);
    pAutoCoinGlow = PopupKit::MakeSprite("Popup_1_Box_Bright2.png");
    if (pAutoCoinGlow) {
        pAutoCoinGlow->setScale(0.9f);
        // With the anchor in its middle the glow spins in place, and its position is the box's
        // centre: a box at x 20 and 80 wide puts it at 60.
        pAutoCoinGlow->setAnchorPoint({0.5f, 0.5f});
        pAutoCoinGlow->setPosition(box->getPositionX() + boxSize.width / 2, box->getPositionY() + boxSize.height / 2);
        pAutoCoinGlow->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f, 360)));
        // Starts hidden even when the pot is already full; the next UpdateAutoCoin that gets past
        // its checks sets the visibility.
        pAutoCoinGlow->setVisible(false);
        area->addChild(pAutoCoinGlow);
    }
    // The glow was added at the default depth, so depth 1 keeps the box in front of it.
    area->addChild(box, 1);
    pAutoCoinBox = box;
    if (engine::Sprite* shine = PopupKit::MakeSprite("Popup_1_Box_Bright.png")) {
        shine->setPosition(0, 0);
        shine->runAction(FadeOutInForever());
        box->addChild(shine);
    }
    pAutoCoinLabel = AddLabel(box, Formatted(GetAutoCoin()), 10, nullptr);
    PopupKit::CentreX(pAutoCoinLabel, box, kPotLabelY);
    const engine::Color4B capColour{230, 255, 255, 255};
    pMaxCoinLabel = AddLabel(box, Formatted(GetMaxCoin()), 10, &capColour);
    PopupKit::CentreX(pMaxCoinLabel, box, 17);

    // the cap upgrade: "MAX", the next cap, its gem price
    engine::MenuItemImage* upgrade = PopupKit::MakeButton(
        "Popup_1_YellowBt.png", "Popup_1_YellowBt_t.png", [this](engine::Ref* sender) { UpgradeAutoCoinMax(sender); });
    pUpgradeBtn = upgrade;
    if (upgrade) {
        const engine::Size own = upgrade->getContentSize();
        upgrade->setPosition(box->getPositionX() + boxSize.width + 10, middle - own.height / 2);
        if (engine::Label* max = AddLabel(upgrade, "MAX", 12, &kDark))
            max->setPosition(boxSize.width / 2 - max->getContentSize().width / 2,
                             own.height - max->getContentSize().height - 8);
        if (engine::Label* next = AddLabel(upgrade, GetMaxCoinUpgradeStr(), 13, &kDark))
            next->setPosition(boxSize.width / 2 - next->getContentSize().width / 2, 44);
        engine::Sprite* gem = PopupKit::MakeSprite("Gem.png");
        engine::Label* price = AddLabel(upgrade, Formatted(GetMaxCoinUpgradePrice()), 16, &kDark);
        // The price already joined the button in AddLabel, while the gem has to be added here;
        // PlaceSideBySide is then left to arrange the two.
        if (gem) {
            gem->setScale(kIconScale);
            upgrade->addChild(gem);
        }
        PopupKit::PlaceSideBySide(upgrade, gem, price, 1, 13, 13);
    }

    // the collect button: the coin and what the pot holds, the badge when full, "Get Coin!"
    pGetCoinBtn = PopupKit::MakeButton("Popup_1_PinkBt.png", "Popup_1_PinkBt_t.png",
                                       [this](engine::Ref* sender) { GetAutoCoinMoney(sender); });
    if (pGetCoinBtn) {
        pGetCoinBtn->setPosition(248, middle - pGetCoinBtn->getContentSize().height / 2);
        pGetCoinIcon = PopupKit::MakeSprite("coin.png");
        if (pGetCoinIcon) {
            pGetCoinIcon->setScale(kIconScale);
            pGetCoinBtn->addChild(pGetCoinIcon);
        }
        pAutoCoinLabel2 = AddLabel(pGetCoinBtn, Formatted(GetAutoCoin()), 16, nullptr);
        PopupKit::PlaceSideBySide(pGetCoinBtn, pGetCoinIcon, pAutoCoinLabel2, 1, kCollectRowY, kCollectRowY);
        // Covers a pot that is full when the area is built; from then on UpdateAutoCoin adds or
        // removes the badge.
        if (CheckAutoCoinMax()) ListPopupFrame::AddBadge(pGetCoinBtn);
        if (engine::Label* text = PopupKit::MakeLabel(PopupKit::Text("get_coin", "Get Coin!"), 12)) {
            PopupKit::CentreX(text, pGetCoinBtn, 14.5f);
            pGetCoinBtn->addChild(text);
        }
    }
    PopupKit::AddMenu(area, {upgrade, pGetCoinBtn});
}

// Refreshes the built nodes in place. ShowHeroListPopup sets bPopupShown last and
// CloseHeroListPopup clears it first, then nulls the pointers, so a call outside that span changes
// nothing.
void GameHeroManager::UpdateAutoCoin() {
    if (!bPopupShown || !LivePopupBg() || !pGetCoinBtn || !pAutoCoinLabel || !pAutoCoinLabel2) return;
    const std::string pot = Formatted(GetAutoCoin());
    pAutoCoinLabel2->setString(pot);
    // A new amount can change the text's width, so the coin and number are arranged again after
    // setString; the pot label is recentred for the same reason.
    PopupKit::PlaceSideBySide(pGetCoinBtn, pGetCoinIcon, pAutoCoinLabel2, 1, kCollectRowY, kCollectRowY);
    pAutoCoinLabel->setString(pot);
    PopupKit::CentreX(pAutoCoinLabel, pAutoCoinBox, kPotLabelY);

    const bool full = CheckAutoCoinMax();
    for (engine::Label* label : {pAutoCoinLabel, pAutoCoinLabel2}) full ? Blink(label) : StopBlink(label);
    if (pAutoCoinGlow) pAutoCoinGlow->setVisible(full);
    // A pot that is no longer full loses its badge; a full one gets a badge only if none is there,
    // so repeated refreshes don't pile them up.
    if (!full)
        pGetCoinBtn->removeChildByTag(ListPopupFrame::kTagBadge);
    else if (!pGetCoinBtn->getChildByTag(ListPopupFrame::kTagBadge))
        ListPopupFrame::AddBadge(pGetCoinBtn);
}
