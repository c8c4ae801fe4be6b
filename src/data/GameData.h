// GameData — the save store: one encoded JSON text per record key in the settings store.
//
// A slot holds the host's encoding of the record's JSON; the encoding of "NODATA" marks an empty
// slot. Every write is flushed at once, or at the end of the batch it is part of.
#pragma once

#include "engine/store/UserDefault.h"

#include <initializer_list>
#include <string>

class DataInterface;
namespace engine { class Dictionary; }

class GameData {
public:
    static GameData*        getInstance();

    // reading a slot
    bool                    IsInitData(const std::string& key) const;    // the slot holds something
    std::string             GetDataStr(const std::string& key) const;    // the decoded text
    engine::Dictionary*     LoadData(const std::string& key) const;      // autoreleased; null when not an object

    // writing a slot
    void                    SaveData(const std::string& key, engine::Dictionary* dic);
    void                    ClearData(const std::string& key);
    // a slot that does not read as a record: its raw value is copied under a new side key
    // ("<key>_damaged_<unix time>") so that nothing is lost; gives that key, empty when nothing to keep
    std::string             KeepDamagedData(const std::string& key);
    // how the last write of the store went: 0 when it landed, else the system's error number
    int                     GetSaveError() const;

    // several records in one write of the store (null ones skipped): a purchase with what paid for
    // it, a reward, the end of a run; a crash leaves all of them saved or none. A Batch does the
    // same for every save made while it lives
    void                    SaveTogether(std::initializer_list<DataInterface*> records);
    using Batch = engine::UserDefault::Batch;

    static constexpr const char* kNoData = "NODATA";

private:
                            GameData() = default;
    bool                    WriteSlot(const std::string& key, const std::string& text);
};
