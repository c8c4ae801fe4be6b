// Main: the four list buttons with their badges, Start, the shield purchase.
#include "ui/front/Main.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "data/GameData.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/PopupKit.h"
#include "ui/SceneSteps.h"
#include "ui/TopLayer.h"

namespace {
constexpr float kRowY = 80;
constexpr float kGap = 20;
constexpr float kBadgeMargin = 5;

void PlayButtonSound() { PopupKit::PlayButtonSound(0.7f); }   // the main scene clicks softer

// top-right when built with the button, top-left when the two-second check adds it
void AddBadge(engine::MenuItemImage* button, bool left) {
    engine::Sprite* badge = PopupKit::MakeSprite("Noti_icon.png");
    const engine::Size size = button->getContentSize();
    const engine::Size own = badge->getContentSize();
    // With a button 100 wide and a badge 20 wide, x is 75 on the right and 5 on the left.
    badge->setPosition(left ? kBadgeMargin : size.width - own.width - kBadgeMargin,
                       size.height - own.height - kBadgeMargin);
    button->addChild(badge, 0, Main::kTagBadge);
    // One second per blink. The action runs on the badge itself, so removing the badge ends it.
    badge->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f))));
}

// The three rules are plain functions so that CheckUpdateNoti can keep them in a table beside
// their buttons.
bool HeroRule() { return GameHeroManager::getInstance()->CheckHeroBtnNoti(); }
bool BallRule() { return GameBallManager::getInstance()->CheckBallBtnNoti(); }
bool StageRule() { return GameStageManager::getInstance()->CheckStageBtnNoti(); }
}

// Builds the row in two passes: the widths are collected first because the starting x depends on
// their total, then the buttons are placed from left to right. The badges are set once here and
// kept up to date by CheckUpdateNoti.
void Main::MakeMainBtn() {
    // Wraps a member function in a callback that remembers this, so the four handlers can be
    // passed to MakeButton alike.
    auto call = [this](void (Main::*method)(engine::Ref*)) {
        return [this, method](engine::Ref* sender) { (this->*method)(sender); };
    };
    pFriendBtn = PopupKit::MakeButton("Intro_charac_Bt.png", "Intro_charac_Bt_t.png", call(&Main::HeroPopup));
    pBallBtn = PopupKit::MakeButton("Intro_Ball_Bt.png", "Intro_Ball_Bt_t.png", call(&Main::BallPopup));
    pStageBtn = PopupKit::MakeButton("Intro_Bg_Bt.png", "Intro_Bg_Bt_t.png", call(&Main::StagePopup));
    pShopBtn = PopupKit::MakeButton("Intro_Store_Bt.png", "Intro_Store_Bt_t.png", call(&Main::ShopPopup));
    const std::vector<engine::MenuItemImage*> buttons = {pFriendBtn, pBallBtn, pStageBtn, pShopBtn};
    std::vector<float> widths;
    // A missing button counts as width 0 but keeps its place in the list, so widths[i] still
    // belongs to buttons[i] in the loop below.
    for (const engine::MenuItemImage* button : buttons) widths.push_back(button ? button->getContentSize().width : 0);
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // The double cast drops the fraction, so the row starts on a whole number: 37.6 becomes 37.
    float x = static_cast<float>(static_cast<int>(PopupKit::RowStart(visibleWidth, widths, kGap)));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) buttons[i]->setPosition(x, kRowY);
        x += widths[i] + kGap;
    }
    if (pFriendBtn && HeroRule()) AddBadge(pFriendBtn, false);
    if (pBallBtn && BallRule()) AddBadge(pBallBtn, false);
    if (pStageBtn && StageRule()) AddBadge(pStageBtn, false);
    PopupKit::AddMenu(this, buttons);
    // The menu made by AddMenu is reached through the friend button's parent; without that button
    // its z-order stays as AddMenu left it.
    if (engine::Node* menu = pFriendBtn ? pFriendBtn->getParent() : nullptr) menu->setLocalZOrder(kZButtons);
    schedule([this](float elapsed) { CheckUpdateNoti(elapsed); }, 2.0f, "CheckUpdateNoti");
}

// Brings the badges in line with the rules every two seconds. The lookup by tag keeps a button
// from collecting a second badge on the next tick, and a badge already there stays in its corner.
// The shop button has no rule and so no badge.
void Main::CheckUpdateNoti(float /*elapsed*/) {
    const std::pair<engine::MenuItemImage*, bool (*)()> checks[] = {
        {pFriendBtn, HeroRule}, {pBallBtn, BallRule}, {pStageBtn, StageRule}};
    for (const auto& [button, rule] : checks) {
        if (!button) continue;
        if (!rule())
            button->removeChildByTag(kTagBadge);
        else if (!button->getChildByTag(kTagBadge))
            AddBadge(button, true);
    }
}

void Main::HeroPopup(engine::Ref* /*sender*/) {
    if (GameHelper::getInstance()->bListPopupOpen) return;
    PlayButtonSound();
    // The kind is recorded before the list is shown, because CloseOpenList and the friends list
    // tutorial use it to tell which list is open.
    nListKind = kListHeroes;
    GameHeroManager::getInstance()->ShowHeroListPopup(this);
}

void Main::BallPopup(engine::Ref* /*sender*/) {
    if (GameHelper::getInstance()->bListPopupOpen) return;
    PlayButtonSound();
    nListKind = kListBalls;
    GameBallManager::getInstance()->ShowBallListPopup(this);
}

void Main::StagePopup(engine::Ref* /*sender*/) {
    if (GameHelper::getInstance()->bListPopupOpen) return;
    PlayButtonSound();
    nListKind = kListStages;
    GameStageManager::getInstance()->ShowStageListPopup(this);
}

void Main::ShopPopup(engine::Ref* /*sender*/) {
    if (GameHelper::getInstance()->bListPopupOpen) return;
    PlayButtonSound();
    OpenShopList();
}

// the shop button, and the shop nudge over whatever list it found open (that list has just closed)
void Main::OpenShopList() {
    // Sets the kind itself, since the nudge does not come through ShopPopup. Otherwise Back would
    // close the shop through the manager of the previous list.
    nListKind = kListShop;
    MoneyManager::getInstance()->ShowShopListPopup(this);
}

void Main::PlayGame(engine::Ref* /*sender*/) {
    // Done ahead of the popup check, so the id is refreshed even when the tap starts no game.
    RefreshUserId();
    GameHelper* helper = GameHelper::getInstance();
    if (helper->bPopupOpen || helper->bListPopupOpen) return;
    PlayButtonSound();
    SceneSteps::Get().newGameScene();
}

// Does nothing while a popup or list is open, when the ball data is missing, or when the shield is
// already owned, so it cannot be paid for twice.
void Main::BuyShieldCheck(engine::Ref* /*sender*/) {
    GameHelper* helper = GameHelper::getInstance();
    GameBallData* balls = GameBallManager::getInstance()->pGameBallData;
    if (helper->bPopupOpen || helper->bListPopupOpen || !balls || balls->bBallShield) return;
    MoneyManager* money = MoneyManager::getInstance();
    OrvikCommon* common = OrvikCommon::getInstance();
    // Having exactly kShieldPrice is enough. With less, the shop nudge opens and nothing is spent.
    if (money->GetCash() < kShieldPrice) {
        PlayButtonSound();
        helper->ShopNudgePopup(this);
        return;
    }
    // The payment can still be refused here; the shield is granted only after it succeeds.
    if (!money->UseCash(kShieldPrice)) return;
    if (pTopLayer) pTopLayer->Update_Money();
    common->PlayEffect("buy_sucess.wav", 0.7f);
    // The explanation is for the first two counted days, and the flag keeps a later purchase from
    // repeating it while it stays set.
    if (helper->pGameHelperData->nDayCount <= 2 && !helper->bShieldHintShown) {
        helper->ToastPopup(this, common->GetStringFromKey("shield_explain", "Get Shield!"), 2.5f);
        helper->bShieldHintShown = true;
    }
    // Set before the save, so that the stored ball data holds the shield, and before the rebuild,
    // which reads the flag to choose its layout.
    balls->bBallShield = true;
    GameData::getInstance()->SaveTogether({balls, money->pMoneyData});   // the shield with its gems
    MakeMidGround();
}
