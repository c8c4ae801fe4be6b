// TopLayer's third bar: the days played decide when stages open, so they show while one is locked.
#include "ui/TopLayer.h"

#include "data/GameHelperData.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"

#include <sstream>

namespace {
constexpr int kStageCount = 4;

bool AnyStageLocked() {
    GameStageManager* stages = GameStageManager::getInstance();
    for (int id = 1; id <= kStageCount; ++id)
        if (!stages->IsOpenStage(id)) return true;
    return false;
}
}

std::string TopLayer::MakeDayText() {
    GameHelper* helper = GameHelper::getInstance();
    if (helper->bInMain && AnyStageLocked())
        return "Day " + std::to_string(helper->pGameHelperData->nDayCount);
    GameStageManager* stages = GameStageManager::getInstance();
    std::ostringstream best;   // default formatting: 6 significant digits
    best << "Best:" << ScoreManager::getInstance()->GetBestScore(
                           stages->GetStageScoreKey(stages->GetSelectedStageId()));
    return best.str();
}
