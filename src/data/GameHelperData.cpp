/*
 * Maps the profile's plain fields to dictionary keys through one table, which checking, reading
 * and writing share. There is no list, so the empty MergeCodeList of the base class stays in use.
 * A new stored field needs a member with its default and a row in the table; without the row it is
 * reset with the others but neither saved nor loaded.
 */
#include "data/GameHelperData.h"

#include "data/RecordFields.h"

#include <utility>

namespace {

// the day is a month-day number, 101 to 1231 (0 before the first)
constexpr double kLastDay = 1231;

const RecordField<GameHelperDataFields> kFields[] = {
    {"nGameCount", &GameHelperDataFields::nGameCount, 0, kMaxCount},
    {"nDay", &GameHelperDataFields::nDay, 0, kLastDay},
    {"nDayCount", &GameHelperDataFields::nDayCount, 0, kMaxCount},
    {"bReviewOK", &GameHelperDataFields::bReviewOK},
    {"bSound", &GameHelperDataFields::bSound},
    {"bPush", &GameHelperDataFields::bPush},
    {"nGuideNum", &GameHelperDataFields::nGuideNum, 0, kMaxCount},
    {"nGuideSubNum", &GameHelperDataFields::nGuideSubNum, 0, kMaxCount},
    {"bFirstBallChange", &GameHelperDataFields::bFirstBallChange},
    {"strUserId", &GameHelperDataFields::strUserId},
    {"strTempUserId", &GameHelperDataFields::strTempUserId},
    {"bIdFix", &GameHelperDataFields::bIdFix},
    {"bGDPR_P", &GameHelperDataFields::bGDPR_P},
    {"bData_Ok", &GameHelperDataFields::bData_Ok},
};

} // namespace

GameHelperData::GameHelperData(std::string key) : DataRecord(std::move(key)) {}

bool GameHelperData::Fits(engine::Dictionary* dic) const {
    // At least one known key is required, so an empty object is refused even though nothing in it
    // has a wrong kind.
    return FieldsFit(kFields, dic) && CountFieldsIn(kFields, dic) > 0;
}

bool GameHelperData::WithinPlay(engine::Dictionary* dic) const { return FieldsWithinPlay(kFields, dic); }

// Assigns through the fields base only, which leaves strKey and pDic untouched.
void GameHelperData::ResetFields() { static_cast<GameHelperDataFields&>(*this) = GameHelperDataFields{}; }

void GameHelperData::DicToData() {
    if (CheckDictionary("DicToData"))
        ReadFields<GameHelperDataFields>(*this, kFields, pDic, GameHelperDataFields{});
}

void GameHelperData::DataToDic() {
    if (CheckDictionary("DataToDic")) WriteFields<GameHelperDataFields>(*this, kFields, pDic);
}
