// The shop's open-all purchases: every ball or every pair for gems, the achievement they complete,
// and the shop closing after a success.
#include "state/MoneyManager.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "data/GameData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/ManagerSupport.h"
#include "ui/GameHelper.h"

#include <functional>

namespace {

constexpr int kAllReportsBound = 2;   // the achievement is sent while its counter is at most this

} // namespace

// what differs between the two offers
struct MoneyManager::OpenAllOffer {
    int                     price;
    std::function<void()>   openAll;        // opens everything and saves the record
    std::function<bool()>   isOpenAll;
    int&                    reports;        // the record's count of achievement reports
    const char*             achievement;
    DataInterface&          record;
};

void MoneyManager::BuyAllBall(engine::Ref* /*sender*/) {
    GameBallManager* balls = GameBallManager::getInstance();
    if (!balls->pGameBallData) return;
    BuyOpenAll({balls->GetUnlockAllBallPrice(), [balls] { balls->OpenAllBall(); },
                [balls] { return balls->IsOpenBallAll(); }, balls->pGameBallData->nBallAll, "velomo_open_allball",
                *balls->pGameBallData});
}

void MoneyManager::BuyAllHero(engine::Ref* /*sender*/) {
    GameHeroManager* heroes = GameHeroManager::getInstance();
    if (!heroes->pGameHeroData) return;
    BuyOpenAll({heroes->GetUnlockAllHeroPrice(), [heroes] { heroes->OpenAllHero(); },
                [heroes] { return heroes->IsOpenHeroAll(); }, heroes->pGameHeroData->nHeroAll,
                "velomo_open_allfriends", *heroes->pGameHeroData});
}

void MoneyManager::BuyOpenAll(const OpenAllOffer& offer) {
    if (!pMoneyData) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    GameHelper* helper = GameHelper::getInstance();
    if (GetCash() < offer.price) {
        common->PlayEffect("btn.mp3", 0.7f);
        if (engine::Node* parent = LiveShopParent())
            helper->NotifyPopup(parent, common->GetStringFromKey("need_cash_ori", "Need Gem!"), false);
        return;
    }
    common->PlayEffect("buy_sucess.wav", 0.7f);
    {
        // what is opened and the gems paid reach the store in one write
        const GameData::Batch batch;
        UseCash(offer.price);
        offer.openAll();
        if (offer.isOpenAll() && offer.reports <= kAllReportsBound) {
            helper->AchievementsClear(offer.achievement);
            offer.reports += 1;
            offer.record.SaveData();
        }
        pMoneyData->SaveData();   // the gems paid
    }
    RefreshTopBarMoney();
    engine::Node* parent = LiveShopParent();
    if (!parent) return;
    helper->NotifyPopup(parent, common->GetStringFromKey("iap_sucess", "Success!"), false);
    RemoveShopPopup();
}
