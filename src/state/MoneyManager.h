// MoneyManager — the wallet: coins and gems, spending, and the coin achievements.
//
// A layer only so that it can own the shop popup's nodes and be a menu callback target; it is
// never added to a scene itself. Every change of the coin balance goes through SetCoin or
// AddCoin so that the best coin balance follows it.
#pragma once

#include "engine/scene/Layer.h"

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

    // the shop popup (built with the shop popup)
    void                ShowShopListPopup(engine::Node* parent);
    void                CloseShopListPopup(engine::Ref* sender);

    MoneyData*          pMoneyData = nullptr;

private:
                        MoneyManager() = default;
};
