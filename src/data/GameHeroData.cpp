/*
 * Builds the hero list in code and gives ListRecord the table of stored fields, their ranges and
 * the list's key. A hero stores just its id and open flag, while CopyFromCode supplies name,
 * price, ball and idle coins from the code list. Prices can therefore be changed here without
 * touching saved progress.
 */
#include "data/GameHeroData.h"

#include "data/ListRecord.inl"

#include <utility>

namespace {


// Ordered by id from 1, so the index is id - 1: hero 1 costs 0, hero 7 costs 3000. Raising
// kHeroCount without adding prices would leave the new heroes at 0.
constexpr double kHeroPrices[GameHeroData::kHeroCount] = {
    0,      200,     400,     700,     1000,    1500,
    3000,   5000,    8000,    12000,   17000,   22000,
    50000,  80000,   120000,  170000,  230000,  300000,
    700000, 1000000, 1600000, 2200000, 3000000, 4000000,
};

// idle-coin base value by the hero's place in its group of six (id mod 6)
constexpr int kAutoCoinByPlace[6] = {20, 1, 2, 4, 6, 10};

} // namespace

struct HeroListTable {
    static constexpr RecordField<GameHeroDataFields> kFields[] = {
        {"nSelectHero", &GameHeroDataFields::nSelectHero, 1, GameHeroData::kHeroCount},
        {"nMaxAutoCoin", &GameHeroDataFields::nMaxAutoCoin, 0, kMaxAmount},
        {"nMaxAutoUpgradePrice", &GameHeroDataFields::nMaxAutoUpgradePrice, 0, kMaxAmount},
        {"nAutoCoin", &GameHeroDataFields::nAutoCoin, 0, kMaxAmount},
        {"nAtutoCoinGuide", &GameHeroDataFields::nAtutoCoinGuide, 0, kMaxCount},
        {"nHeroAll", &GameHeroDataFields::nHeroAll, 0, kMaxCount},
    };
    static constexpr RecordField<HeroItem> kItemFields[] = {
        {"nHeroId", &HeroItem::nHeroId, 1, GameHeroData::kHeroCount},
        {"bIsOpen", &HeroItem::bIsOpen},
    };
    static constexpr const char* kListKey = "arHeroList";
    static constexpr engine::Array* GameHeroDataFields::* kList = &GameHeroDataFields::arHeroList;

    static constexpr auto MakeList = &GameHeroData::MakeHeroList;
    // bIsOpen is left out so that opened heroes stay open. MakeHeroList does not set
    // HERO_AFFORDABLE, so a merge puts it back to its default.
    static void CopyFromCode(HeroItem& stored, const HeroItem& code) {
        stored.HERO_NAME = code.HERO_NAME;
        stored.HERO_PRICE = code.HERO_PRICE;
        stored.HERO_BALL = code.HERO_BALL;
        stored.HERO_AUTOCOIN = code.HERO_AUTOCOIN;
        stored.HERO_AFFORDABLE = code.HERO_AFFORDABLE;
    }
};

// Pairs with the extern template in the header and must follow HeroListTable, whose members the
// bodies need.
template class ListRecord<GameHeroDataFields, HeroListTable>;

GameHeroData::GameHeroData(std::string key) : ListRecord(std::move(key)) {}

engine::Array* GameHeroData::MakeHeroList() {
    engine::Array* list = engine::Array::create();
    for (int n = 1; n <= kHeroCount; ++n) {
        HeroItem* hero = AppendNewItem<HeroItem>(list);
        hero->nHeroId = n;
        hero->HERO_NAME = "hero" + std::to_string(n);
        hero->HERO_PRICE = kHeroPrices[n - 1];
        hero->HERO_BALL = n;
        // Entry 0 is the sixth place: hero 6 gets 20, hero 7 starts again at 1, hero 24 gets 20.
        hero->HERO_AUTOCOIN = kAutoCoinByPlace[n % 6];
        hero->bIsOpen = n == 1;
    }
    return list;
}

engine::Array* GameHeroData::DicToArrayForHeroItem(engine::Array* dics) {
    return DicsToItems(dics, HeroListTable::kItemFields);
}
