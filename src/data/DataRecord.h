// DataRecord — the loading, saving and replacing that all eight records share.
//
// A record keeps its store key, the dictionary that is printed to JSON (retained; null until
// LoadData) and, in the subclass, the typed fields. Subclasses say how to reset their fields to
// the defaults and, for the list records, how to merge the list built in code after a load.
#pragma once

#include "data/DataInterface.h"

#include <string>

namespace engine { class Dictionary; }

class DataRecord : public DataInterface {
public:
                            ~DataRecord() override;

    // the common operations
    void                    LoadData() override;
    void                    SaveData() override;
    void                    SetData(const std::string& json, bool force) override;
    void                    ClearData() override;
    std::string             DataToString() override;

    // what the record is
    const std::string&      GetKey() const { return strKey; }
    engine::Dictionary*     GetDictionary() const { return pDic; }
    // whether a stored dictionary is this record: its keys of the right kinds, its list entries
    // objects with an id; anything else is damage, kept aside rather than read
    bool                    CanRead(engine::Dictionary* dic) const;
    // whether a dictionary from outside (a cloud copy) is one play can make: readable, numbers
    // within their fields' limits, list ids those of the code lists and each once, waits within
    // their cool time
    bool                    CouldPlayMake(engine::Dictionary* dic) const;

    static constexpr const char* kTimeFlag = "TIME_FLAG";

protected:
    explicit                DataRecord(std::string key);

    // the fields back to their defaults (the list records drop their list)
    virtual void            ResetFields() = 0;
    // the record's own check of a stored dictionary (CanRead adds the common "TIME_FLAG")
    virtual bool            Fits(engine::Dictionary* dic) const = 0;
    // the record's own check of a readable dictionary from outside (CouldPlayMake adds "TIME_FLAG")
    virtual bool            WithinPlay(engine::Dictionary* dic) const = 0;
    // after the fields were read from a dictionary: bring in the list built in code
    virtual void            MergeCodeList() {}
    // false (with the "Error" box) when there is no dictionary yet; operation names the caller
    bool                    CheckDictionary(const char* operation) const;

    const std::string       strKey;
    engine::Dictionary*     pDic = nullptr;

private:
    void                    AdoptDictionary(engine::Dictionary* dic);
    void                    StartFromDefaults();
};
