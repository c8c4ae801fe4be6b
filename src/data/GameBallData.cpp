#include "data/GameBallData.h"

#include "common/OrvikCommon.h"
#include "data/ItemLists.h"

#include <utility>

namespace {

const RecordField<GameBallDataFields> kFields[] = {
    {"nSelectBall", &GameBallDataFields::nSelectBall, 1, GameBallData::kBallCount},
    {"bBallShield", &GameBallDataFields::bBallShield},
    {"nBallAll", &GameBallDataFields::nBallAll, 0, kMaxCount},
};

const RecordField<BallItem> kItemFields[] = {
    {"nBallId", &BallItem::nBallId, 1, GameBallData::kBallCount},
    {"bIsOpen", &BallItem::bIsOpen},
};

constexpr const char* kListKey = "arBallList";
constexpr int kBallsPerStage = 6;

// by the ball's place in its stage's group of six (id mod 6)
constexpr int kThresholdByPlace[kBallsPerStage] = {100, 0, 10, 30, 50, 80};
constexpr int kCoinByPlace[kBallsPerStage] = {20, 1, 2, 4, 6, 10};

} // namespace

GameBallData::GameBallData(std::string key) : DataRecord(std::move(key)) {}

GameBallData::~GameBallData() { ReplaceList(arBallList, nullptr); }

bool GameBallData::Fits(engine::Dictionary* dic) const {
    return FieldsFit(kFields, dic) && ListFits(dic, kListKey, kItemFields) &&
           (CountFieldsIn(kFields, dic) > 0 || dic->hasKey(kListKey));
}

bool GameBallData::WithinPlay(engine::Dictionary* dic) const {
    return FieldsWithinPlay(kFields, dic) && ListWithinPlay(dic, kListKey, kItemFields, MakeBallList(), &BallItem::nBallId);
}

void GameBallData::ResetFields() {
    static_cast<GameBallDataFields&>(*this) = GameBallDataFields{};
    ReplaceList(arBallList, nullptr);
}

engine::Array* GameBallData::MakeBallList() {
    engine::Array* list = engine::Array::create();
    for (int n = 1; n <= kBallCount; ++n) {
        BallItem* ball = AppendNewItem<BallItem>(list);
        ball->nBallId = n;
        ball->BALL_NAME = "ball" + std::to_string(n);
        ball->BALL_STAGE = (n + kBallsPerStage - 1) / kBallsPerStage;
        ball->BALL_THRESHOLD = kThresholdByPlace[n % kBallsPerStage];
        ball->bIsOpen = n == 1;
        ball->BALL_COIN = kCoinByPlace[n % kBallsPerStage];
    }
    return list;
}

engine::Array* GameBallData::DicToArrayForBallItem(engine::Array* dics) { return DicsToItems(dics, kItemFields); }

void GameBallData::DicToData() {
    if (!CheckDictionary("DicToData")) return;
    ReadFields<GameBallDataFields>(*this, kFields, pDic, GameBallDataFields{});
    ReplaceList(arBallList, DicToArrayForBallItem(OrvikCommon::getInstance()->GetArrayFromDictionary(kListKey, pDic)));
}

void GameBallData::DataToDic() {
    if (!CheckDictionary("DataToDic")) return;
    WriteFields<GameBallDataFields>(*this, kFields, pDic);
    engine::Array* dics = arBallList ? ItemsToDics(arBallList, kItemFields) : engine::Array::create();
    OrvikCommon::getInstance()->SetArrayForDictionary(kListKey, dics, pDic);
}

void GameBallData::MergeCodeList() {
    MergeCodeItems(arBallList, MakeBallList(), kItemFields, &BallItem::nBallId,
                   [](BallItem& stored, const BallItem& code) {
        stored.BALL_NAME = code.BALL_NAME;
        stored.BALL_STAGE = code.BALL_STAGE;
        stored.BALL_THRESHOLD = code.BALL_THRESHOLD;
        stored.BALL_NEW = code.BALL_NEW;
        stored.BALL_COIN = code.BALL_COIN;
    });
}
