// Each record's load from any slot text: the first byte picks the record, the rest is the decoded
// slot. The record always ends with a dictionary it can read; a slot it did not take is kept
// aside unchanged; SetData with a text that is not the record changes nothing. What was read then
// goes through the rules that do arithmetic on stored values without a scene (the guide steps,
// the days a stage waits, the list tags, the timers), so a value at an end of its range that
// overflows there stops the run.
#include "FuzzSupport.h"

#include "data/AdData.h"
#include "data/CoolTimeData.h"
#include "data/GameBallData.h"
#include "data/GameData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "data/ScoreData.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "data/HeroItem.h"
#include "data/StageItem.h"
#include "host/Base64.h"
#include "state/CoolTimeManager.h"
#include "ui/GameHelper.h"
#include "ui/lists/HeroListParts.h"
#include "ui/lists/StageBlockList.h"

#include <array>
#include <vector>

namespace {

std::unique_ptr<DataRecord> MakeRecord(std::size_t which) {
    switch (which % 8) {
        case 0: return std::make_unique<GameHelperData>("H_D");
        case 1: return std::make_unique<CoolTimeData>("C_D");
        case 2: return std::make_unique<MoneyData>("M_D");
        case 3: return std::make_unique<AdData>("A_D");
        case 4: return std::make_unique<ScoreData>("S_D");
        case 5: return std::make_unique<GameHeroData>("HERO_D");
        case 6: return std::make_unique<GameBallData>("BALL_D");
        default: return std::make_unique<GameStageData>("STAGE_D");
    }
}

template <class Item>
std::vector<Item*> ItemsOf(engine::Array* list) {
    std::vector<Item*> items;
    if (list)
        for (engine::Ref* object : *list) items.push_back(static_cast<Item*>(object));
    return items;
}

// the loaded record lent to the rules that read it, then taken back
void UseStoredValues(DataRecord* record) {
    if (auto* profile = dynamic_cast<GameHelperData*>(record)) {
        GameHelper* helper = GameHelper::getInstance();
        helper->pGameHelperData = profile;
        helper->IncreaseGuideNum();
        helper->IncreaseGuideSubNum();
        static_cast<void>(helper->GetGuideNum());
        static_cast<void>(helper->GetGuideSubNum());
        StageItem stage;
        stage.STAGE_DAY = 10;
        static_cast<void>(StageBlockList::DaysLeft(&stage));
        helper->pGameHelperData = nullptr;
    } else if (auto* stages = dynamic_cast<GameStageData*>(record)) {
        for (StageItem* stage : ItemsOf<StageItem>(stages->arStageList))
            static_cast<void>(StageBlockList::DaysLeft(stage));
    } else if (auto* heroes = dynamic_cast<GameHeroData*>(record)) {
        for (HeroItem* hero : ItemsOf<HeroItem>(heroes->arHeroList))
            static_cast<void>(HeroListParts::BlockTag(hero->nHeroId));
    } else if (auto* timers = dynamic_cast<CoolTimeData*>(record)) {
        CoolTimeManager* manager = CoolTimeManager::getInstance();
        manager->pCoolTimeData = timers;
        manager->AdjustCoolTime();
        manager->ControllCoolTime(1);
        for (CoolTimeItem* timer : ItemsOf<CoolTimeItem>(timers->arCoolTimeList))
            static_cast<void>(manager->GetRemainCoolTimeStr(timer->CoolTime_id));
        static_cast<void>(manager->GetRemainCoolTimeGapForLocalPush());
        manager->pCoolTimeData = nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::SetUpOnce();
    engine::UserDefault& store = engine::UserDefault::shared();
    const std::unique_ptr<DataRecord> record = MakeRecord(data[0]);
    const std::string& key = record->GetKey();
    const std::string json(fuzz::Text(data + 1, size - 1));
    const std::string slot = Base64Encode(json);

    // the same second for every input, so the side key is known
    engine::Clock::shared().set(1700000000);
    const std::string side = key + "_damaged_1700000000";
    store.deleteValueForKey(side);
    store.setStringForKey(key, slot);

    record->LoadData();
    engine::Dictionary* const dic = record->GetDictionary();
    if (!dic || !record->CanRead(dic)) fuzz::Broken("a loaded record holds what it cannot read");
    const bool taken = json != "NODATA" && record->CanRead(engine::Json::parseObject(json));
    if (!taken && json != "NODATA" && !slot.empty() && store.getStringForKey(side) != slot) fuzz::Broken("a refused slot was not kept aside");
    if (taken && store.hasKey(side)) fuzz::Broken("a readable slot was called damaged");

    // replacing by the same text: refused unless it is the record
    const std::string before = engine::Json::print(record->GetDictionary());
    record->SetData(json, true);
    if (!taken && engine::Json::print(record->GetDictionary()) != before) fuzz::Broken("SetData took a text that is no record");
    record->DataToDic();
    UseStoredValues(record.get());

    store.deleteValueForKey(side);
    fuzz::EndOfInput();
    return 0;
}
