/*
 * Answers who is owned, selected and affordable, and fills the idle-coin pot, all from the one
 * record that InitData loads. Without a record the queries fall back to resting values such as id
 * 1 or 0 coins, and the changes do nothing. IncreaseAutoCoin adds to the pot up to its cap, and
 * IncreaseMaxAutoCoin raises that cap. Apart from OpenAllHero, the methods that change the record
 * here do not save it themselves.
 */
#include "state/GameHeroManager.h"

#include "common/OrvikCommon.h"
#include "data/GameHeroData.h"
#include "engine/base/Saturate.h"
#include "state/GameBallManager.h"
#include "state/MoneyManager.h"
#include "state/RecordLists.h"
#include "state/ManagerSupport.h"

GameHeroManager* GameHeroManager::getInstance() {
    static GameHeroManager* const instance = [] {
        auto* manager = new GameHeroManager();
        manager->init();   // a layer the size of the screen, never added to one
        return manager;
    }();
    return instance;
}

void GameHeroManager::InitData() {
    ReplaceRecord(pGameHeroData, "HERO_D");
    nPrevSelectHeroId = 1;
    bPopupShown = false;
}

HeroItem* GameHeroManager::GetHeroItem(int id) const {
    if (!pGameHeroData) return nullptr;
    for (HeroItem* hero : Items<HeroItem>(pGameHeroData->arHeroList))
        if (hero->nHeroId == id) return hero;
    return nullptr;
}

int GameHeroManager::GetSelectedHeroId() const { return pGameHeroData ? pGameHeroData->nSelectHero : 1; }

void GameHeroManager::SetSelectHeroId(int id) {
    if (!pGameHeroData) return;
    nPrevSelectHeroId = pGameHeroData->nSelectHero;
    pGameHeroData->nSelectHero = id;
}

// Draws a number up to the roster size and steps to the next one if it hits the selection,
// wrapping at the end: with 5 pairs and 5 selected, a draw of 5 becomes 6 and then 1. The number
// is used as an id, so ids must run from 1 without gaps. A roster of one always gives 1, even when
// that is the selection.
int GameHeroManager::GetNotSelectedHeroID() const {
    const int count = pGameHeroData ? static_cast<int>(Items<HeroItem>(pGameHeroData->arHeroList).size()) : 0;
    if (count < 1) return 1;
    const int drawn = OrvikCommon::getInstance()->GetRandom(1, count);
    if (drawn != GetSelectedHeroId()) return drawn;
    return drawn + 1 > count ? 1 : drawn + 1;
}

std::string GameHeroManager::GetImageHeroA(int id) const { return "Hero" + std::to_string(id) + "_A_0"; }

std::string GameHeroManager::GetImageHeroB(int id) const { return "Hero" + std::to_string(id) + "_B_0"; }

// Counts the pairs still locked, not the unlocked ones. Without a record it gives 0, so
// IsOpenHeroAll then answers true.
int GameHeroManager::GetUnlockHeroNum() const {
    int locked = 0;
    if (pGameHeroData)
        for (const HeroItem* hero : Items<HeroItem>(pGameHeroData->arHeroList))
            if (!hero->bIsOpen) ++locked;
    return locked;
}

bool GameHeroManager::IsOpenHeroAll() const { return GetUnlockHeroNum() == 0; }

void GameHeroManager::OpenAllHero() {
    if (!pGameHeroData) return;
    for (HeroItem* hero : Items<HeroItem>(pGameHeroData->arHeroList)) hero->bIsOpen = true;
    pGameHeroData->SaveData();
}

// The price falls as pairs are opened: 3 still locked cost 60, none cost 0.
int GameHeroManager::GetUnlockAllHeroPrice() const { return 20 * GetUnlockHeroNum(); }

// Searches from the end of the roster, so the latest affordable entry wins, whatever the prices of
// the others.
HeroItem* GameHeroManager::LastAffordableLockedHero() const {
    if (!pGameHeroData) return nullptr;
    const double coin = MoneyManager::getInstance()->GetCoin();
    const auto heroes = Items<HeroItem>(pGameHeroData->arHeroList);
    for (auto it = heroes.rbegin(); it != heroes.rend(); ++it)
        if (!(*it)->bIsOpen && (*it)->HERO_PRICE <= coin) return *it;
    return nullptr;
}

bool GameHeroManager::IsBuyEnableHero() const { return LastAffordableLockedHero() != nullptr; }

// The fallback 1 is also a valid id; only IsBuyEnableHero tells whether anything can be bought.
int GameHeroManager::GetBuyEnableHeroId() const {
    const HeroItem* hero = LastAffordableLockedHero();
    return hero ? hero->nHeroId : 1;
}

bool GameHeroManager::CheckHeroBtnNoti() const { return CheckAutoCoinMax() || IsBuyEnableHero(); }

double GameHeroManager::GetAutoCoin() const { return pGameHeroData ? pGameHeroData->nAutoCoin : 0; }

double GameHeroManager::GetMaxCoin() const { return pGameHeroData ? pGameHeroData->nMaxAutoCoin : 0; }

// Exact equality works on these doubles because IncreaseAutoCoin sets an overfull pot to the very
// value of the cap.
bool GameHeroManager::CheckAutoCoinMax() const {
    return pGameHeroData && pGameHeroData->nAutoCoin == pGameHeroData->nMaxAutoCoin;
}

// Doubled to match what IncreaseAutoCoin pays per pair, though the locks are not checked here.
int GameHeroManager::GetHeroAutoCoin(int id) const {
    const HeroItem* hero = GetHeroItem(id);
    return hero ? 2 * hero->HERO_AUTOCOIN : 1;
}

double GameHeroManager::GetMaxCoinUpgradePrice() const {
    return pGameHeroData ? pGameHeroData->nMaxAutoUpgradePrice : 0;
}

// Shows the cap as it would be after the next upgrade, so the factor must match the doubling in
// IncreaseMaxAutoCoin.
std::string GameHeroManager::GetMaxCoinUpgradeStr() const {
    return OrvikCommon::getInstance()->TransNumberPostfix(2 * GetMaxCoin());
}

void GameHeroManager::IncreaseAutoCoin() {
    if (!pGameHeroData) return;
    // a pair earns only once both it and its ball are unlocked
    int sum = 0;
    GameBallManager* balls = GameBallManager::getInstance();
    for (const HeroItem* hero : Items<HeroItem>(pGameHeroData->arHeroList))
        if (hero->bIsOpen && balls->IsOpenBall(hero->HERO_BALL)) sum += hero->HERO_AUTOCOIN;
    // Rates of 3 and 5 add 16; a pot of 495 under a cap of 500 would reach 511 and is cut back to
    // 500 below.
    pGameHeroData->nAutoCoin += 2.0 * sum;
    if (pGameHeroData->nAutoCoin > pGameHeroData->nMaxAutoCoin)
        pGameHeroData->nAutoCoin = pGameHeroData->nMaxAutoCoin;
    UpdateAutoCoin();
}

// Only raises the cap and the next price; no payment is taken here. A cap of 500 becomes 1000, so
// a full pot has room again.
void GameHeroManager::IncreaseMaxAutoCoin() {
    if (!pGameHeroData) return;
    pGameHeroData->nMaxAutoCoin *= 2;
    pGameHeroData->nMaxAutoUpgradePrice += 20;
}

// Not const because a negative step is also corrected to 0 in the record.
int GameHeroManager::GetAutoCoinGuideNum() {
    if (!pGameHeroData) return 0;
    if (pGameHeroData->nAtutoCoinGuide < 0) pGameHeroData->nAtutoCoinGuide = 0;
    return pGameHeroData->nAtutoCoinGuide;
}

void GameHeroManager::IncreaseAutoCoinGuideNum() {
    if (pGameHeroData) pGameHeroData->nAtutoCoinGuide = engine::saturatingAdd(pGameHeroData->nAtutoCoinGuide, 1);
}
