// GameHeroManager — the pairs of characters: ownership, selection, and the idle-coin pot.
//
// A layer so that it can own the hero list popup's nodes and be the target of its menu
// callbacks; the popup itself is built in the ui folder.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

class GameHeroData;
class HeroItem;

class GameHeroManager : public engine::Layer {
public:
    static GameHeroManager* getInstance();

    // the record: a fresh one loaded from the store replaces the previous one
    void                InitData();

    // the roster
    HeroItem*           GetHeroItem(int id) const;
    int                 GetSelectedHeroId() const;
    void                SetSelectHeroId(int id);
    int                 GetPrevSelectHeroId() const { return nPrevSelectHeroId; }
    int                 GetNotSelectedHeroID() const;
    std::string         GetImageHeroA(int id) const;
    std::string         GetImageHeroB(int id) const;
    int                 GetUnlockHeroNum() const;
    bool                IsOpenHeroAll() const;
    void                OpenAllHero();
    int                 GetUnlockAllHeroPrice() const;

    // what the coins can buy
    bool                IsBuyEnableHero() const;
    int                 GetBuyEnableHeroId() const;
    bool                CheckHeroBtnNoti() const;

    // the idle-coin pot and its cap
    double              GetAutoCoin() const;
    double              GetMaxCoin() const;
    bool                CheckAutoCoinMax() const;
    int                 GetHeroAutoCoin(int id) const;
    double              GetMaxCoinUpgradePrice() const;
    std::string         GetMaxCoinUpgradeStr() const;
    void                IncreaseAutoCoin();
    void                IncreaseMaxAutoCoin();

    // the idle-coin tutorial step of the main scene
    int                 GetAutoCoinGuideNum();
    void                IncreaseAutoCoinGuideNum();

    // menu callbacks of the hero list popup (the sender's tag is the hero id where it matters)
    void                BuyHero(engine::Ref* sender);
    void                SelectHero(engine::Ref* sender);
    void                GetAutoCoinMoney(engine::Ref* sender);
    void                UpgradeAutoCoinMax(engine::Ref* sender);

    // the hero list popup (built with the hero list popup)
    void                ShowHeroListPopup(engine::Node* parent);
    void                CloseHeroListPopup(engine::Ref* sender);
    void                MakeTopAutoCoinArea();
    void                UpdateHeroList();
    void                UpdateHeroNoti();
    void                UpdateAutoCoin();

    GameHeroData*       pGameHeroData = nullptr;
    int                 nPrevSelectHeroId = 1;
    bool                bPopupShown = false;        // the hero list popup is open
    engine::Node*       pPopupParent = nullptr;     // the scene that opened it

private:
                        GameHeroManager() = default;
    HeroItem*           LastAffordableLockedHero() const;
};
