// Bodies of ListRecord, included only by the sources that instantiate it.
#pragma once

#include "common/OrvikCommon.h"
#include "data/ItemLists.h"
#include "data/ListRecord.h"

#include <utility>
#include <variant>

namespace list_record {
// the item's id: the first of its stored fields, a whole number
template <class Table>
constexpr auto ItemId() {
    constexpr auto id = std::get<0>(Table::kItemFields[0].member);
    return id;
}
} // namespace list_record

template <class Fields, class Table>
ListRecord<Fields, Table>::ListRecord(std::string key) : DataRecord(std::move(key)) {}

template <class Fields, class Table>
ListRecord<Fields, Table>::~ListRecord() {
    ReplaceList(static_cast<Fields&>(*this).*Table::kList, nullptr);
}

template <class Fields, class Table>
bool ListRecord<Fields, Table>::Fits(engine::Dictionary* dic) const {
    return FieldsFit(Table::kFields, dic) && ListFits(dic, Table::kListKey, Table::kItemFields) &&
           (CountFieldsIn(Table::kFields, dic) > 0 || dic->hasKey(Table::kListKey));
}

template <class Fields, class Table>
bool ListRecord<Fields, Table>::WithinPlay(engine::Dictionary* dic) const {
    return FieldsWithinPlay(Table::kFields, dic) &&
           ListWithinPlay(dic, Table::kListKey, Table::kItemFields, Table::MakeList(), list_record::ItemId<Table>());
}

template <class Fields, class Table>
void ListRecord<Fields, Table>::ResetFields() {
    Fields& fields = *this;
    ReplaceList(fields.*Table::kList, nullptr);
    fields = Fields{};
}

template <class Fields, class Table>
void ListRecord<Fields, Table>::DicToData() {
    if (!CheckDictionary("DicToData")) return;
    ReadFields<Fields>(*this, Table::kFields, pDic, Fields{});
    engine::Array* const dics = OrvikCommon::getInstance()->GetArrayFromDictionary(Table::kListKey, pDic);
    ReplaceList(static_cast<Fields&>(*this).*Table::kList, DicsToItems(dics, Table::kItemFields));
}

template <class Fields, class Table>
void ListRecord<Fields, Table>::DataToDic() {
    if (!CheckDictionary("DataToDic")) return;
    WriteFields<Fields>(*this, Table::kFields, pDic);
    engine::Array* const list = static_cast<const Fields&>(*this).*Table::kList;
    engine::Array* const dics = list ? ItemsToDics(list, Table::kItemFields) : engine::Array::create();
    OrvikCommon::getInstance()->SetArrayForDictionary(Table::kListKey, dics, pDic);
}

template <class Fields, class Table>
void ListRecord<Fields, Table>::MergeCodeList() {
    MergeCodeItems(static_cast<Fields&>(*this).*Table::kList, Table::MakeList(), Table::kItemFields, list_record::ItemId<Table>(),
                   Table::CopyFromCode);
}
