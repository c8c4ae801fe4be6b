// GameHeroManager — the pairs of characters: ownership, selection, and the idle-coin pot.
//
// A layer so that it can own the hero list popup's nodes and be the target of its menu
// callbacks; the popup itself is built in the ui folder.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Label;
class MenuItemImage;
}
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

    // the hero list popup: opening and closing it
    void                ShowHeroListPopup(engine::Node* parent);
    void                CloseHeroListPopup(engine::Ref* sender);

    // its parts, built and rebuilt: the pot area, the list, one pair's block
    void                MakeTopAutoCoinArea();
    void                MakeHeroList();
    void                MakeHeroBlock(engine::Sprite* block, HeroItem* item);

    // partial refreshes: the two blocks a selection touches, the locked blocks whose badge may
    // change, the pot with its full-pot effects (each does nothing while the popup is closed)
    void                UpdateHeroList();
    void                UpdateHeroNoti();
    void                UpdateAutoCoin();

    // the coin and amount floating up at each end of a block's pass, and their removal
    void                AutoCoinAni(engine::Node* ball, int heroId);
    void                AutoCoinAni2(engine::Node* ball, int heroId);
    void                CoinMoveDone(engine::Node* node);
    void                LabelMoveDone(engine::Node* node);

    GameHeroData*       pGameHeroData = nullptr;
    int                 nPrevSelectHeroId = 1;

    // the popup's nodes. The background and the list are retained while the popup is open, so a
    // scene that goes away under an open popup leaves nothing dangling; closing drops them all.
    bool                bPopupShown = false;        // the hero list popup is open
    engine::Node*       pPopupParent = nullptr;     // the scene that opened it
    engine::RefPtr<engine::Sprite> pPopupBg;
    engine::RefPtr<engine::Layer>  pHeroList;       // the blocks' container
    engine::Sprite*     pAutoCoinGlow = nullptr;    // inside the background, valid while it is held
    engine::Sprite*     pAutoCoinBox = nullptr;
    engine::MenuItemImage* pUpgradeBtn = nullptr;
    engine::MenuItemImage* pGetCoinBtn = nullptr;
    engine::Sprite*     pGetCoinIcon = nullptr;
    engine::Label*      pAutoCoinLabel = nullptr;   // in the pot box
    engine::Label*      pMaxCoinLabel = nullptr;
    engine::Label*      pAutoCoinLabel2 = nullptr;  // on the collect button

private:
                        GameHeroManager() = default;
    HeroItem*           LastAffordableLockedHero() const;
    engine::Sprite*     LivePopupBg() const;        // the background while it is on its parent, else null
};
