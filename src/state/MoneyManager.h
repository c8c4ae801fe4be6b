// MoneyManager — the wallet: coins and gems, spending, and the coin achievements.
//
// A layer only so that it can own the shop popup's nodes and be a menu callback target; it is
// never added to a scene itself. Every change of the coin balance goes through SetCoin or
// AddCoin so that the best coin balance follows it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class MoneyData;

class MoneyManager : public engine::Layer {
public:
    static MoneyManager* getInstance();

    // the record: a fresh one loaded from the store replaces the previous one
    void                InitData();

    // balances
    double              GetCoin() const;
    int                 GetCash() const;

    // changing the coin balance; the best coin balance is raised to it when lower
    void                SetCoin(double coin);
    void                AddCoin(double amount);
    void                AddCash(int amount);

    // spending: false and no change when the balance is short
    bool                UseCoin(double amount);
    bool                UseCash(int amount);

    // reports the coin marks reached, through one counter shared by the four marks
    void                CoinAchievmentCheck();

    // the shop popup: opening it on a scene, its rows, closing it (the Back key too)
    void                ShowShopListPopup(engine::Node* parent);
    void                MakeShopList();
    void                CloseShopListPopup(engine::Ref* sender);

    // the shop's rows: the open-all purchases (paid with gems, saved at once) and the promoted game
    void                BuyAllBall(engine::Ref* sender);
    void                BuyAllHero(engine::Ref* sender);
    void                GoFarhollow(engine::Ref* sender);

    MoneyData*          pMoneyData = nullptr;

    // the shop popup's nodes. The background and the list are retained while the shop is open, so
    // a scene that goes away under it leaves nothing dangling; closing drops them all.
    engine::Node*       pShopParent = nullptr;      // the scene that opened it, while the background is on it
    engine::RefPtr<engine::Sprite> pShopBg;         // the popup background
    engine::RefPtr<engine::Layer> pShopList;        // the list container

private:
                        MoneyManager() = default;

    struct OpenAllOffer;
    void                BuyOpenAll(const OpenAllOffer& offer);
    engine::Node*       LiveShopParent() const;     // the opening scene while the shop is on it, else null
    void                RemoveShopPopup();          // the shop gone, the list flag cleared (delayed on a main scene)
};
