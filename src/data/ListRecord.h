// ListRecord — a record of stored scalars and one list of items (the heroes, balls and stages):
// its checks, its reset and its two conversions, written once.
//
// Fields holds the scalars with their defaults and the retained list. Table, defined in the
// record's own source (which includes ListRecord.inl and instantiates the template), says the rest:
//   kFields, kItemFields                   the scalars' and the items' field tables
//   kListKey, kList                        the list's key and its member of Fields (the item's id is
//                                          the first of kItemFields)
//   MakeList()                             the list built in code (autoreleased)
//   CopyFromCode(stored, code)             what a stored item takes from its code twin
#pragma once

#include "data/DataRecord.h"

#include <string>

template <class Fields, class Table>
class ListRecord : public DataRecord, public Fields {
public:
                            ~ListRecord() override;

    // the dictionary and the fields
    void                    DicToData() override;
    void                    DataToDic() override;

protected:
    explicit                ListRecord(std::string key);

    // the shared steps of every record, for these tables
    void                    ResetFields() override;
    bool                    Fits(engine::Dictionary* dic) const override;
    bool                    WithinPlay(engine::Dictionary* dic) const override;
    void                    MergeCodeList() override;
};
