#include "state/MoneyManager.h"

#include "common/GamesService.h"
#include "data/MoneyData.h"
#include "data/WholeNumbers.h"
#include "state/ManagerSupport.h"

namespace {

// best-coin thresholds and the highest counter value each one still reports at
struct CoinMark {
    double      best;
    int         maxCount;
    const char* key;
};
constexpr CoinMark kCoinMarks[] = {
    {1000, 2, "velomo_coin_1000"},
    {10000, 5, "velomo_coin_10000"},
    {100000, 8, "velomo_coin_100000"},
    {1000000, 11, "velomo_coin_1000000"},
};

} // namespace

MoneyManager* MoneyManager::getInstance() {
    static MoneyManager* const instance = [] {
        auto* manager = new MoneyManager();
        manager->init();   // a layer the size of the screen, never added to one
        return manager;
    }();
    return instance;
}

void MoneyManager::InitData() {
    ReplaceRecord(pMoneyData, "M_D");
}

double MoneyManager::GetCoin() const { return pMoneyData ? pMoneyData->nCoin : 0; }

int MoneyManager::GetCash() const { return pMoneyData ? pMoneyData->nCash : 0; }

void MoneyManager::SetCoin(double coin) {
    if (!pMoneyData) return;
    pMoneyData->nCoin = coin;
    if (pMoneyData->nBestCoin < coin) pMoneyData->nBestCoin = coin;
}

// adds saturate: a balance at the top of its range stays there instead of wrapping (or, for coins,
// becoming infinite, which the store cannot hold)
void MoneyManager::AddCoin(double amount) { SetCoin(ClampToFinite(GetCoin() + amount)); }

void MoneyManager::AddCash(int amount) {
    if (pMoneyData) pMoneyData->nCash = ClampToInt(int64_t{pMoneyData->nCash} + amount);
}

bool MoneyManager::UseCoin(double amount) {
    if (!pMoneyData || amount > pMoneyData->nCoin) return false;
    SetCoin(pMoneyData->nCoin - amount);
    return true;
}

bool MoneyManager::UseCash(int amount) {
    if (!pMoneyData || pMoneyData->nCash < amount) return false;
    pMoneyData->nCash -= amount;
    return true;
}

void MoneyManager::CoinAchievmentCheck() {
    if (!pMoneyData) return;
    // one counter for all four marks: a mark is sent again until the counter passes its bound
    const double best = pMoneyData->nBestCoin;
    for (const CoinMark& mark : kCoinMarks) {
        if (best >= mark.best && pMoneyData->nAhievCoinCount <= mark.maxCount) {
            GamesService::AchievementsClear(mark.key);
            pMoneyData->nAhievCoinCount += 1;
        }
    }
}
