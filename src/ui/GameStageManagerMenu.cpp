// The stage list popup's buttons: choosing an open stage and opening one early for gems.
#include "state/GameStageManager.h"

#include "common/OrvikCommon.h"
#include "data/GameBallData.h"
#include "data/GameData.h"
#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "state/GameBallManager.h"
#include "state/ManagerSupport.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"

void GameStageManager::SelectStage(engine::Ref* sender) {
    StageItem* stage = GetStageItem(SenderTag(sender));
    if (!stage) return;
    stage->STAGE_NEW = false;
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 0.7f);
    SetSelectStageId(stage->nStageId);
    // the thrown ball follows the stage
    GameBallManager::getInstance()->InitBallForStage(GetSelectedStageId());
    UpdateStageBlock();
    RefreshTopBarMoney();
    bStageChanged = true;
}

void GameStageManager::BuyStage(engine::Ref* sender) {
    StageItem* stage = GetStageItem(SenderTag(sender));
    if (!stage) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    MoneyManager* money = MoneyManager::getInstance();
    const int price = GetStagePrice(stage->nStageId);
    if (money->GetCash() < price) {
        common->PlayEffect("btn.mp3", 0.7f);
        if (pPopupParent) GameHelper::getInstance()->ShopNudgePopup(pPopupParent.get());
        return;
    }
    common->PlayEffect("buy_sucess.wav", 0.7f);
    money->UseCash(price);
    stage->bIsOpen = true;   // bought, not found by day: no new mark
    GameBallManager* balls = GameBallManager::getInstance();
    balls->OpenFirstBallForStage(stage->nStageId);
    SetSelectStageId(stage->nStageId);
    balls->InitBallForStage(GetSelectedStageId());
    // the bar after the stage is open and chosen: the last one bought turns its days to this best
    RefreshTopBarMoney();
    // the stage, its first ball and the gems paid reach the store together
    GameData::getInstance()->SaveTogether({pGameStageData, balls->pGameBallData, money->pMoneyData});
    UpdateStageBlock();
    bStageChanged = true;
}
