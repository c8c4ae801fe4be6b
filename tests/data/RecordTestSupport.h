// RecordTestSupport — making any of the eight records by key, and reading stored values.
#pragma once

#include "data/AdData.h"
#include "data/CoolTimeData.h"
#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "data/ScoreData.h"
#include "engine/base/Json.h"
#include "engine/base/Value.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// the cloud order, written out here rather than taken from the code under test
inline const std::vector<std::string> kCloudOrder = {"A_D", "M_D", "S_D", "C_D", "HERO_D", "BALL_D", "STAGE_D", "H_D"};

inline const std::vector<std::string> kAllKeys = {"H_D", "C_D", "M_D", "A_D", "S_D", "HERO_D", "BALL_D", "STAGE_D"};

inline std::unique_ptr<DataRecord> MakeRecord(const std::string& key) {
    if (key == "H_D") return std::make_unique<GameHelperData>(key);
    if (key == "C_D") return std::make_unique<CoolTimeData>(key);
    if (key == "M_D") return std::make_unique<MoneyData>(key);
    if (key == "A_D") return std::make_unique<AdData>(key);
    if (key == "S_D") return std::make_unique<ScoreData>(key);
    if (key == "HERO_D") return std::make_unique<GameHeroData>(key);
    if (key == "BALL_D") return std::make_unique<GameBallData>(key);
    return std::make_unique<GameStageData>(key);
}

template <class Record>
std::unique_ptr<Record> Loaded(const std::string& key) {
    auto record = std::make_unique<Record>(key);
    record->LoadData();
    return record;
}

// a number of a dictionary; NaN when absent or not a number
inline double NumberAt(engine::Dictionary* dic, const std::string& key) {
    auto* number = dic ? dynamic_cast<engine::Number*>(dic->objectForKey(key)) : nullptr;
    return number ? number->getDoubleValue() : std::nan("");
}

// the list's items as typed pointers
template <class Item>
std::vector<Item*> ItemsOf(engine::Array* list) {
    std::vector<Item*> items;
    if (list)
        for (engine::Ref* object : *list) items.push_back(static_cast<Item*>(object));
    return items;
}
