#include "data/MoneyData.h"

#include "data/RecordFields.h"

#include <utility>

namespace {

const RecordField<MoneyDataFields> kFields[] = {
    {"nCoin", &MoneyDataFields::nCoin},
    {"nCash", &MoneyDataFields::nCash},
    {"nBestCoin", &MoneyDataFields::nBestCoin},
    {"nAhievCoinCount", &MoneyDataFields::nAhievCoinCount},
};

} // namespace

MoneyData::MoneyData(std::string key) : DataRecord(std::move(key)) {}

bool MoneyData::Fits(engine::Dictionary* dic) const {
    return FieldsFit(kFields, dic) && CountFieldsIn(kFields, dic) > 0;
}

void MoneyData::ResetFields() { static_cast<MoneyDataFields&>(*this) = MoneyDataFields{}; }

void MoneyData::DicToData() {
    if (CheckDictionary("DicToData")) ReadFields<MoneyDataFields>(*this, kFields, pDic, MoneyDataFields{});
}

void MoneyData::DataToDic() {
    if (CheckDictionary("DataToDic")) WriteFields<MoneyDataFields>(*this, kFields, pDic);
}
