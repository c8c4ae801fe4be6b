// GameHeroData — the pairs of characters and the idle-coin pot (key "HERO_D").
#pragma once

#include "data/ListRecord.h"
#include "data/HeroItem.h"

namespace engine { class Array; }

// the stored scalars with their defaults, and the list
struct GameHeroDataFields {
    int                     nSelectHero = 1;
    double                  nMaxAutoCoin = 200;         // idle-coin cap
    double                  nMaxAutoUpgradePrice = 10;  // gems for the next cap upgrade
    double                  nAutoCoin = 0;              // coins waiting in the pot
    int                     nAtutoCoinGuide = 0;        // idle-coin tutorial step
    int                     nHeroAll = 0;               // all-heroes achievement reports
    engine::Array*          arHeroList = nullptr;       // of HeroItem, retained
};

// the tables ListRecord reads, beside the bodies
struct HeroListTable;
extern template class ListRecord<GameHeroDataFields, HeroListTable>;

class GameHeroData : public ListRecord<GameHeroDataFields, HeroListTable> {
public:
    explicit                GameHeroData(std::string key);

    // the list built in code (autoreleased) and the conversion of the stored list
    static engine::Array*   MakeHeroList();
    static engine::Array*   DicToArrayForHeroItem(engine::Array* dics);     // retained; null for null

    static constexpr int    kHeroCount = 24;
};
