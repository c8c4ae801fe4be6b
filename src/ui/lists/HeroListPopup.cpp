// The hero list popup ("Friends"): opening and closing it, the list of pairs, and the partial
// rebuilds that purchases and selections ask for. The pot area and the blocks live beside it.
#include "state/GameHeroManager.h"

#include "common/OrvikCommon.h"
#include "data/GameHeroData.h"
#include "engine/base/Saturate.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "state/MoneyManager.h"
#include "state/RecordLists.h"
#include "ui/GameHelper.h"
#include "ui/lists/HeroListParts.h"
#include "ui/lists/ListPopupFrame.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

using namespace HeroListParts;

#include <algorithm>

namespace {
const engine::Size kListView(394, 448);
constexpr int kBlockGap = 4;
constexpr int kLastTutorialStep = 3;    // the pot tutorial is shown up to this step
}

engine::Sprite* GameHeroManager::LivePopupBg() const {
    return pPopupBg && pPopupBg->getParent() ? pPopupBg.get() : nullptr;
}

void GameHeroManager::ShowHeroListPopup(engine::Node* parent) {
    GameHelper::getInstance()->bListPopupOpen = true;
    if (!parent) return;
    pPopupParent = parent;
    Main* main = dynamic_cast<Main*>(parent);
    if (main && GetAutoCoinGuideNum() <= kLastTutorialStep) main->StatAutoCoinTutorial();

    pPopupBg = ListPopupFrame::Open(parent, "character", "Friends",
                                    [this](engine::Ref* sender) { CloseHeroListPopup(sender); });
    if (!pPopupBg) return;
    MakeTopAutoCoinArea();
    MakeHeroList();
    ListPopupFrame::SlideUp(pPopupBg.get());
    bPopupShown = true;
}

void GameHeroManager::CloseHeroListPopup(engine::Ref* sender) {
    bPopupShown = false;
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 0.7f);
    GameHelper::getInstance()->bListPopupOpen = false;
    // the scene that opened the popup while it is still up; otherwise the node that asks (the
    // shop nudge closes whatever list is open on its scene), never a scene that is gone
    engine::Node* parent = LivePopupBg() ? pPopupParent : dynamic_cast<engine::Node*>(sender);
    if (Main* main = dynamic_cast<Main*>(parent)) main->MakeMidGround();

    // let go of the nodes before they leave, so the list's purge frees the images they show
    pPopupParent = nullptr;
    pPopupBg.reset();
    pHeroList.reset();
    pAutoCoinGlow = nullptr;
    pAutoCoinBox = nullptr;
    pUpgradeBtn = nullptr;
    pGetCoinBtn = nullptr;
    pGetCoinIcon = nullptr;
    pAutoCoinLabel = nullptr;
    pMaxCoinLabel = nullptr;
    pAutoCoinLabel2 = nullptr;
    if (parent) parent->removeChildByTag(ListPopupFrame::kTagFrame);
}

void GameHeroManager::MakeHeroList() {
    engine::Sprite* bg = LivePopupBg();
    if (!bg || !pGameHeroData) return;
    engine::Layer* list = engine::Layer::create();
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);

    // from the last pair up, so the first pair is at the top of the list
    const auto heroes = Items<HeroItem>(pGameHeroData->arHeroList);
    int y = 0;
    engine::Size block;
    for (auto it = heroes.rbegin(); it != heroes.rend(); ++it) {
        engine::Sprite* node = PopupKit::MakeSprite("Popup_1_BlankBG.png");
        if (!node) continue;
        block = node->getContentSize();
        node->setPosition(bg->getContentSize().width / 2 - block.width / 2, static_cast<float>(y));
        list->addChild(node, 0, BlockTag((*it)->nHeroId));
        MakeHeroBlock(node, *it);
        y += static_cast<int>(block.height) + kBlockGap;
    }
    list->setContentSize({static_cast<float>(static_cast<int>(block.width)), static_cast<float>(y)});
    pHeroList = list;

    // opened towards the last pair the coins can buy (at the top when there is none); half a block
    // a pair falls short of it from pair 9 on, so never less than shows that pair whole at the bottom
    const int towardsId = GetBuyEnableHeroId();
    const float towards = block.height / 2 * static_cast<float>(engine::saturatingSub(towardsId, 1));
    float offset = kListView.height - static_cast<float>(y) + towards;
    if (const engine::Node* target = list->getChildByTag(BlockTag(towardsId)))
        offset = std::max(offset, -target->getPositionY());
    ListPopupFrame::AddList(bg, list, kListView, {0, offset});
}

void GameHeroManager::UpdateHeroList() {
    if (!LivePopupBg() || !pHeroList || !pGameHeroData) return;
    const int selected = GetSelectedHeroId();
    for (HeroItem* hero : Items<HeroItem>(pGameHeroData->arHeroList))
        if (hero->nHeroId == nPrevSelectHeroId || hero->nHeroId == selected)
            MakeHeroBlock(dynamic_cast<engine::Sprite*>(pHeroList->getChildByTag(BlockTag(hero->nHeroId))),
                          hero);
}

void GameHeroManager::UpdateHeroNoti() {
    if (!LivePopupBg() || !pHeroList || !pGameHeroData) return;
    // a badge shown, or one the balance now earns: the block is rebuilt to match
    const double coin = MoneyManager::getInstance()->GetCoin();
    for (HeroItem* hero : Items<HeroItem>(pGameHeroData->arHeroList))
        if (!hero->bIsOpen && (hero->HERO_AFFORDABLE || coin >= hero->HERO_PRICE))
            MakeHeroBlock(dynamic_cast<engine::Sprite*>(pHeroList->getChildByTag(BlockTag(hero->nHeroId))),
                          hero);
}
