#include "data/GameHeroData.h"

#include "common/OrvikCommon.h"
#include "data/ItemLists.h"

#include <utility>

namespace {

const RecordField<GameHeroDataFields> kFields[] = {
    {"nSelectHero", &GameHeroDataFields::nSelectHero, 1, GameHeroData::kHeroCount},
    {"nMaxAutoCoin", &GameHeroDataFields::nMaxAutoCoin, 0, kMaxAmount},
    {"nMaxAutoUpgradePrice", &GameHeroDataFields::nMaxAutoUpgradePrice, 0, kMaxAmount},
    {"nAutoCoin", &GameHeroDataFields::nAutoCoin, 0, kMaxAmount},
    {"nAtutoCoinGuide", &GameHeroDataFields::nAtutoCoinGuide, 0, kMaxCount},
    {"nHeroAll", &GameHeroDataFields::nHeroAll, 0, kMaxCount},
};

const RecordField<HeroItem> kItemFields[] = {
    {"nHeroId", &HeroItem::nHeroId, 1, GameHeroData::kHeroCount},
    {"bIsOpen", &HeroItem::bIsOpen},
};

constexpr const char* kListKey = "arHeroList";

constexpr double kHeroPrices[GameHeroData::kHeroCount] = {
    0,      200,     400,     700,     1000,    1500,
    3000,   5000,    8000,    12000,   17000,   22000,
    50000,  80000,   120000,  170000,  230000,  300000,
    700000, 1000000, 1600000, 2200000, 3000000, 4000000,
};

// idle-coin base value by the hero's place in its group of six (id mod 6)
constexpr int kAutoCoinByPlace[6] = {20, 1, 2, 4, 6, 10};

} // namespace

GameHeroData::GameHeroData(std::string key) : DataRecord(std::move(key)) {}

GameHeroData::~GameHeroData() { ReplaceList(arHeroList, nullptr); }

bool GameHeroData::Fits(engine::Dictionary* dic) const {
    return FieldsFit(kFields, dic) && ListFits(dic, kListKey, kItemFields) &&
           (CountFieldsIn(kFields, dic) > 0 || dic->hasKey(kListKey));
}

bool GameHeroData::WithinPlay(engine::Dictionary* dic) const {
    return FieldsWithinPlay(kFields, dic) && ListWithinPlay(dic, kListKey, kItemFields, MakeHeroList(), &HeroItem::nHeroId);
}

void GameHeroData::ResetFields() {
    static_cast<GameHeroDataFields&>(*this) = GameHeroDataFields{};
    ReplaceList(arHeroList, nullptr);
}

engine::Array* GameHeroData::MakeHeroList() {
    engine::Array* list = engine::Array::create();
    for (int n = 1; n <= kHeroCount; ++n) {
        HeroItem* hero = AppendNewItem<HeroItem>(list);
        hero->nHeroId = n;
        hero->HERO_NAME = "hero" + std::to_string(n);
        hero->HERO_PRICE = kHeroPrices[n - 1];
        hero->HERO_BALL = n;
        hero->HERO_AUTOCOIN = kAutoCoinByPlace[n % 6];
        hero->bIsOpen = n == 1;
    }
    return list;
}

engine::Array* GameHeroData::DicToArrayForHeroItem(engine::Array* dics) { return DicsToItems(dics, kItemFields); }

void GameHeroData::DicToData() {
    if (!CheckDictionary("DicToData")) return;
    ReadFields<GameHeroDataFields>(*this, kFields, pDic, GameHeroDataFields{});
    ReplaceList(arHeroList, DicToArrayForHeroItem(OrvikCommon::getInstance()->GetArrayFromDictionary(kListKey, pDic)));
}

void GameHeroData::DataToDic() {
    if (!CheckDictionary("DataToDic")) return;
    WriteFields<GameHeroDataFields>(*this, kFields, pDic);
    engine::Array* dics = arHeroList ? ItemsToDics(arHeroList, kItemFields) : engine::Array::create();
    OrvikCommon::getInstance()->SetArrayForDictionary(kListKey, dics, pDic);
}

void GameHeroData::MergeCodeList() {
    MergeCodeItems(arHeroList, MakeHeroList(), kItemFields, &HeroItem::nHeroId,
                   [](HeroItem& stored, const HeroItem& code) {
        stored.HERO_NAME = code.HERO_NAME;
        stored.HERO_PRICE = code.HERO_PRICE;
        stored.HERO_BALL = code.HERO_BALL;
        stored.HERO_AUTOCOIN = code.HERO_AUTOCOIN;
        stored.HERO_AFFORDABLE = code.HERO_AFFORDABLE;
    });
}
