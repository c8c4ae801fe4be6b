// The cloud restore from any text: it restores all eight records or refuses, and a refused
// restore changes nothing, neither a slot of the store nor a record in memory.
#include "FuzzSupport.h"

#include "data/AdData.h"
#include "data/CloudText.h"
#include "data/CoolTimeData.h"
#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/GameStageData.h"
#include "data/MoneyData.h"
#include "data/ScoreData.h"
#include "engine/base/Json.h"

#include <array>

namespace {

struct Records {
    AdData          ad{"A_D"};
    MoneyData       money{"M_D"};
    ScoreData       score{"S_D"};
    CoolTimeData    cool{"C_D"};
    GameHeroData    hero{"HERO_D"};
    GameBallData    ball{"BALL_D"};
    GameStageData   stage{"STAGE_D"};
    GameHelperData  helper{"H_D"};

    CloudText::Records all() { return {&ad, &money, &score, &cool, &hero, &ball, &stage, &helper}; }
};

// the slots and the records' dictionaries, as text
std::array<std::string, 16> Snapshot(Records& records) {
    std::array<std::string, 16> shot;
    const CloudText::Records all = records.all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        shot[i] = engine::UserDefault::shared().getStringForKey(all[i]->GetKey());
        shot[8 + i] = engine::Json::print(all[i]->GetDictionary());
    }
    return shot;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    Records records;
    for (DataRecord* record : records.all()) record->LoadData();
    const auto before = Snapshot(records);

    const bool restored = CloudText::Restore(std::string(fuzz::Text(data, size)), records.all());
    if (!restored && Snapshot(records) != before) fuzz::Broken("a refused restore changed something");
    if (restored)
        for (DataRecord* record : records.all())
            if (!record->CanRead(engine::Json::parseObject(record->DataToString())))
                fuzz::Broken("a restore stored what the record cannot read");

    for (DataRecord* record : records.all()) record->ClearData();   // the next input starts fresh
    fuzz::EndOfInput();
    return 0;
}
