// The hero list popup's buttons: buying and selecting a pair, emptying and enlarging the pot.
#include "state/GameHeroManager.h"

#include "common/OrvikCommon.h"
#include "data/GameData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Saturate.h"
#include "engine/scene/MenuItemImage.h"
#include "state/ManagerSupport.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"

namespace {

constexpr int kAllHeroReports = 3;   // the all-pairs achievement is sent at most this often
// the rebuilt upgrade button sits where the tapped one was: it waits this long before a tap buys
// again, so a fast double tap buys once, as on every other buy (whose button turns into another)
constexpr float kUpgradeRestSeconds = 0.4f;

void Rest(engine::MenuItemImage* button, float seconds) {
    if (!button) return;
    button->setEnabled(false);
    button->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                               engine::CallFunc::create([button] { button->setEnabled(true); })));
}

} // namespace

void GameHeroManager::BuyHero(engine::Ref* sender) {
    HeroItem* hero = GetHeroItem(SenderTag(sender));
    if (!hero) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    MoneyManager* money = MoneyManager::getInstance();
    if (hero->HERO_PRICE > money->GetCoin()) {
        common->PlayEffect("btn.mp3", 0.7f);
        if (pPopupParent)
            GameHelper::getInstance()->ToastPopup(pPopupParent, common->GetStringFromKey("need_coin", "Need Coin"),
                                                  2.0f);
        return;
    }
    common->PlayEffect("buy_sucess.wav", 0.7f);
    money->SetCoin(money->GetCoin() - hero->HERO_PRICE);
    RefreshTopBarMoney();
    hero->bIsOpen = true;
    GameData::getInstance()->SaveTogether({pGameHeroData, money->pMoneyData});   // the pair with its coins
    SetSelectHeroId(hero->nHeroId);
    UpdateHeroList();
    UpdateHeroNoti();
    if (IsOpenHeroAll() && pGameHeroData->nHeroAll < kAllHeroReports) {
        GameHelper::getInstance()->AchievementsClear("velomo_open_allfriends");
        pGameHeroData->nHeroAll += 1;
    }
}

void GameHeroManager::SelectHero(engine::Ref* sender) {
    const int id = SenderTag(sender);
    if (!GetHeroItem(id)) return;
    // only open pairs get a select button, so ownership is not checked again
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 0.7f);
    SetSelectHeroId(id);
    UpdateHeroList();
}

void GameHeroManager::GetAutoCoinMoney(engine::Ref* /*sender*/) {
    if (!pGameHeroData) return;
    OrvikCommon::getInstance()->PlayEffect("buy_sucess.wav", 0.7f);
    const double amount = pGameHeroData->nAutoCoin;
    pGameHeroData->nAutoCoin = 0;
    MoneyManager* money = MoneyManager::getInstance();
    money->AddCoin(amount);
    GameData::getInstance()->SaveTogether({pGameHeroData, money->pMoneyData});   // the pot moved to the wallet
    money->CoinAchievmentCheck();
    UpdateAutoCoin();
    UpdateHeroNoti();
    RefreshTopBarMoney();
}

void GameHeroManager::UpgradeAutoCoinMax(engine::Ref* /*sender*/) {
    if (!pGameHeroData) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    MoneyManager* money = MoneyManager::getInstance();
    const double price = GetMaxCoinUpgradePrice();
    if (price > static_cast<double>(money->GetCash())) {
        common->PlayEffect("btn.mp3", 0.7f);
        if (pPopupParent) GameHelper::getInstance()->ShopNudgePopup(pPopupParent);
        return;
    }
    common->PlayEffect("buy_sucess.wav", 0.7f);
    money->UseCash(engine::saturate<int>(price));
    RefreshTopBarMoney();
    IncreaseMaxAutoCoin();
    GameData::getInstance()->SaveTogether({pGameHeroData, money->pMoneyData});   // the cap with its gems
    MakeTopAutoCoinArea();
    Rest(pUpgradeBtn, kUpgradeRestSeconds);
}
