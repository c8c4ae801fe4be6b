/*
 * Builds the ball list in code and describes in BallListTable what ListRecord stores and within
 * which ranges. A ball stores just its id and open flag; CopyFromCode supplies the rest from the
 * code list, so changed names, thresholds or coins also reach existing saves.
 */
#include "data/GameBallData.h"

#include "data/ListRecord.inl"

#include <utility>

namespace {

constexpr int kBallsPerStage = 6;

// by the ball's place in its stage's group of six (id mod 6)
constexpr int kThresholdByPlace[kBallsPerStage] = {100, 0, 10, 30, 50, 80};
// Both tables are indexed by id mod 6, so entry 0 belongs to the last ball of a stage: ball 6 gets
// 100 and 20, ball 7 gets 0 and 1.
constexpr int kCoinByPlace[kBallsPerStage] = {20, 1, 2, 4, 6, 10};

} // namespace

struct BallListTable {
    static constexpr RecordField<GameBallDataFields> kFields[] = {
        {"nSelectBall", &GameBallDataFields::nSelectBall, 1, GameBallData::kBallCount},
        {"bBallShield", &GameBallDataFields::bBallShield},
        {"nBallAll", &GameBallDataFields::nBallAll, 0, kMaxCount},
    };
    static constexpr RecordField<BallItem> kItemFields[] = {
        {"nBallId", &BallItem::nBallId, 1, GameBallData::kBallCount},
        {"bIsOpen", &BallItem::bIsOpen},
    };
    static constexpr const char* kListKey = "arBallList";
    static constexpr engine::Array* GameBallDataFields::* kList = &GameBallDataFields::arBallList;

    static constexpr auto MakeList = &GameBallData::MakeBallList;
    // Leaves bIsOpen alone, since copying it would lock every ball but the first again.
    static void CopyFromCode(BallItem& stored, const BallItem& code) {
        stored.BALL_NAME = code.BALL_NAME;
        stored.BALL_STAGE = code.BALL_STAGE;
        stored.BALL_THRESHOLD = code.BALL_THRESHOLD;
        stored.BALL_NEW = code.BALL_NEW;
        stored.BALL_COIN = code.BALL_COIN;
    }
};

template class ListRecord<GameBallDataFields, BallListTable>;

GameBallData::GameBallData(std::string key) : ListRecord(std::move(key)) {}

engine::Array* GameBallData::MakeBallList() {
    engine::Array* list = engine::Array::create();
    for (int n = 1; n <= kBallCount; ++n) {
        BallItem* ball = AppendNewItem<BallItem>(list);
        ball->nBallId = n;
        ball->BALL_NAME = "ball" + std::to_string(n);
        // Rounds up: ball 6 gives 11 / 6 = 1, ball 7 gives 12 / 6 = 2, ball 24 gives 29 / 6 = 4.
        ball->BALL_STAGE = (n + kBallsPerStage - 1) / kBallsPerStage;
        ball->BALL_THRESHOLD = kThresholdByPlace[n % kBallsPerStage];
        // Ball 1 starts open because nSelectBall defaults to 1.
        ball->bIsOpen = n == 1;
        ball->BALL_COIN = kCoinByPlace[n % kBallsPerStage];
    }
    return list;
}

engine::Array* GameBallData::DicToArrayForBallItem(engine::Array* dics) {
    return DicsToItems(dics, BallListTable::kItemFields);
}
