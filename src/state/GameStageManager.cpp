/*
 * Keeps the stage roster: which stages are open, which is selected, and what an early unlock
 * costs. Everything reads the record that InitData loads, while the player's day count comes from
 * the profile in PlayerSettings. StageOpenByDay compares that count with each stage's day, opens
 * the stages that are due and has GameBallManager open their first ball. GetStagePrice turns the
 * days still missing into gems.
 */
#include "state/GameStageManager.h"

#include "common/PlayerSettings.h"
#include "data/GameHelperData.h"
#include "data/GameStageData.h"
#include "engine/base/Saturate.h"
#include "state/GameBallManager.h"
#include "state/ManagerSupport.h"
#include "state/RecordLists.h"

#include <algorithm>

namespace {

constexpr int kGemsPerDay = 25;

// Without a profile the count is 0, so only stages with a day of 0 or less are due.
int DayCount() {
    const GameHelperData* profile = PlayerSettings::Get().pGameHelperData;
    return profile ? profile->nDayCount : 0;
}

} // namespace

GameStageManager* GameStageManager::getInstance() {
    static GameStageManager* const instance = [] {
        auto* manager = new GameStageManager();
        manager->init();   // a layer the size of the screen, never added to one
        return manager;
    }();
    return instance;
}

void GameStageManager::InitData() {
    ReplaceRecord(pGameStageData, "STAGE_D");
}

// Gives null for an unknown id without reporting it; IsOpenStage and GetStageNameKey add the
// report themselves.
StageItem* GameStageManager::GetStageItem(int id) const {
    if (!pGameStageData) return nullptr;
    for (StageItem* stage : Items<StageItem>(pGameStageData->arStageList))
        if (stage->nStageId == id) return stage;
    return nullptr;
}

engine::Array* GameStageManager::GetStageList() const { return pGameStageData ? pGameStageData->arStageList : nullptr; }

int GameStageManager::GetSelectedStageId() const { return pGameStageData ? pGameStageData->nSelectStage : 1; }

// Keeps the old selection in nPrevSelectStageId, so it must be read before the new id overwrites
// it.
void GameStageManager::SetSelectStageId(int id) {
    if (!pGameStageData) return;
    nPrevSelectStageId = pGameStageData->nSelectStage;
    pGameStageData->nSelectStage = id;
}

bool GameStageManager::IsOpenStage(int id) const {
    const StageItem* stage = GetStageItem(id);
    if (!stage) ReportMissing("stage", std::to_string(id));
    return stage && stage->bIsOpen;
}

bool GameStageManager::CheckStageBtnNoti() const {
    if (!pGameStageData) return false;
    for (const StageItem* stage : Items<StageItem>(pGameStageData->arStageList))
        if (stage->bIsOpen && stage->STAGE_NEW) return true;
    return false;
}

std::string GameStageManager::GetStageNameKey(int id) const {
    const StageItem* stage = GetStageItem(id);
    if (!stage) {
        ReportMissing("stage", std::to_string(id));
        return "stage" + std::to_string(id);
    }
    return stage->STAGE_NAME;
}

std::string GameStageManager::GetStageScoreKey(int id) const { return "Stage" + std::to_string(id) + "_Score"; }

// Any kind other than 2, 3 or 4 falls back to A; stage 3 with kind 2 gives "Stage03_B_0".
std::string GameStageManager::GetStageImgForEnemy(int stage, int kind) const {
    const char* letter = kind == 2 ? "B" : kind == 3 ? "C" : kind == 4 ? "D" : "A";
    return "Stage0" + std::to_string(stage) + "_" + letter + "_0";
}

// A stage of day 7 on day 4 costs 3 * 25 = 75 gems; on day 9 the product is -50 and the price is
// 0. An unknown id also gives 0, so 0 alone does not prove that the stage exists.
int GameStageManager::GetStagePrice(int id) const {
    const StageItem* stage = GetStageItem(id);
    if (!stage) return 0;
    // a stage whose day has come costs nothing; it never pays gems back
    return std::max(0, engine::saturatingMul(engine::saturatingSub(stage->STAGE_DAY, DayCount()), kGemsPerDay));
}

void GameStageManager::StageOpenByDay() {
    if (!pGameStageData) return;
    const int days = DayCount();
    GameBallManager* balls = GameBallManager::getInstance();
    for (StageItem* stage : Items<StageItem>(pGameStageData->arStageList)) {
        if (stage->STAGE_DAY > days) continue;
        // Has to come before bIsOpen is set, so that only stages opened by this pass are marked
        // new and a repeated call does not mark them again.
        if (!stage->bIsOpen) stage->STAGE_NEW = true;
        stage->bIsOpen = true;
        // Runs for stages that were already open too, not just for those opened in this pass.
        balls->OpenFirstBallForStage(stage->nStageId);
    }
}
