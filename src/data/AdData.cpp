/*
 * One table of names, members and ranges drives the checks, the loading and the saving of the ad
 * state, so a new field needs a member in AdDataFields and a row here.
 */
#include "data/AdData.h"

#include "data/RecordFields.h"

#include <utility>

namespace {

// The names are the keys in the stored dictionary, so a renamed row no longer finds the value
// saved under the old name.
const RecordField<AdDataFields> kFields[] = {
    {"nAdcnt", &AdDataFields::nAdcnt, 0, kMaxCount},
    {"Ad_Show_Ok", &AdDataFields::Ad_Show_Ok},
    {"nDailyVideoCnt", &AdDataFields::nDailyVideoCnt, 0, kMaxCount},
    {"install_farhollow", &AdDataFields::install_farhollow},
    {"install_bastionet", &AdDataFields::install_bastionet},
};

} // namespace

AdData::AdData(std::string key) : DataRecord(std::move(key)) {}

// A dictionary with none of these keys is refused, even if nothing in it contradicts the table.
bool AdData::Fits(engine::Dictionary* dic) const {
    return FieldsFit(kFields, dic) && CountFieldsIn(kFields, dic) > 0;
}

bool AdData::WithinPlay(engine::Dictionary* dic) const { return FieldsWithinPlay(kFields, dic); }

// The cast limits the assignment to the fields' base, leaving the DataRecord part as it is.
void AdData::ResetFields() { static_cast<AdDataFields&>(*this) = AdDataFields{}; }

void AdData::DicToData() {
    if (CheckDictionary("DicToData")) ReadFields<AdDataFields>(*this, kFields, pDic, AdDataFields{});
}

void AdData::DataToDic() {
    if (CheckDictionary("DataToDic")) WriteFields<AdDataFields>(*this, kFields, pDic);
}
