// GameHelper's guide counters: the tutorial and nudge step and the direction-change step.
#include "ui/GameHelper.h"

#include "data/GameHelperData.h"
#include "engine/base/Saturate.h"

namespace {
// a damaged store can hold a negative step; it reads as the first one
int ReadGuideStep(int& stored) {
    if (stored < 0) stored = 0;
    return stored;
}
}

int GameHelper::GetGuideNum() { return ReadGuideStep(pGameHelperData->nGuideNum); }

void GameHelper::IncreaseGuideNum() {
    pGameHelperData->nGuideNum = engine::saturatingAdd(pGameHelperData->nGuideNum, 1);
}

int GameHelper::GetGuideSubNum() { return ReadGuideStep(pGameHelperData->nGuideSubNum); }

void GameHelper::IncreaseGuideSubNum() {
    pGameHelperData->nGuideSubNum = engine::saturatingAdd(pGameHelperData->nGuideSubNum, 1);
}
