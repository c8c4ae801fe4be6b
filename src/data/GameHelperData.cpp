#include "data/GameHelperData.h"

#include "data/RecordFields.h"

#include <utility>

namespace {

const RecordField<GameHelperDataFields> kFields[] = {
    {"nGameCount", &GameHelperDataFields::nGameCount},
    {"nDay", &GameHelperDataFields::nDay},
    {"nDayCount", &GameHelperDataFields::nDayCount},
    {"bReviewOK", &GameHelperDataFields::bReviewOK},
    {"bSound", &GameHelperDataFields::bSound},
    {"bPush", &GameHelperDataFields::bPush},
    {"nGuideNum", &GameHelperDataFields::nGuideNum},
    {"nGuideSubNum", &GameHelperDataFields::nGuideSubNum},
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
    return FieldsFit(kFields, dic) && CountFieldsIn(kFields, dic) > 0;
}

void GameHelperData::ResetFields() { static_cast<GameHelperDataFields&>(*this) = GameHelperDataFields{}; }

void GameHelperData::DicToData() {
    if (CheckDictionary("DicToData"))
        ReadFields<GameHelperDataFields>(*this, kFields, pDic, GameHelperDataFields{});
}

void GameHelperData::DataToDic() {
    if (CheckDictionary("DataToDic")) WriteFields<GameHelperDataFields>(*this, kFields, pDic);
}
