/*
 * Moves the four wallet values between the fields and the dictionary, with one table driving
 * reading, writing and both checks.
 */
#include "data/MoneyData.h"

#include "data/RecordFields.h"

#include <utility>

namespace {

const RecordField<MoneyDataFields> kFields[] = {
    {"nCoin", &MoneyDataFields::nCoin, 0, kMaxAmount},
    {"nCash", &MoneyDataFields::nCash, 0, kMaxCount},
    {"nBestCoin", &MoneyDataFields::nBestCoin, 0, kMaxAmount},
    {"nAhievCoinCount", &MoneyDataFields::nAhievCoinCount, 0, kMaxCount},
};

} // namespace

MoneyData::MoneyData(std::string key) : DataRecord(std::move(key)) {}

bool MoneyData::Fits(engine::Dictionary* dic) const {
    // FieldsFit passes a dictionary that holds none of the keys, so the count turns an empty one
    // away.
    return FieldsFit(kFields, dic) && CountFieldsIn(kFields, dic) > 0;
}

bool MoneyData::WithinPlay(engine::Dictionary* dic) const { return FieldsWithinPlay(kFields, dic); }

void MoneyData::ResetFields() { static_cast<MoneyDataFields&>(*this) = MoneyDataFields{}; }

void MoneyData::DicToData() {
    // A missing key takes its default: without nCash the field reads 5.
    if (CheckDictionary("DicToData")) ReadFields<MoneyDataFields>(*this, kFields, pDic, MoneyDataFields{});
}

void MoneyData::DataToDic() {
    if (CheckDictionary("DataToDic")) WriteFields<MoneyDataFields>(*this, kFields, pDic);
}
