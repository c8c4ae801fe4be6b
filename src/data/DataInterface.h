// DataInterface — what every persisted record can do with its slot of the settings store.
#pragma once

#include <string>

class DataInterface {
public:
    virtual                 ~DataInterface() = default;

    // the slot: load it (defaults on first use), save the fields into it, empty it, read it back
    virtual void            LoadData() = 0;
    virtual void            SaveData() = 0;
    // replace the record by a JSON text when it is newer than the record, or always when forced
    virtual void            SetData(const std::string& json, bool force) = 0;
    virtual void            ClearData() = 0;
    virtual std::string     DataToString() = 0;      // the stored JSON text, not the memory state

    // between the dictionary and the typed fields
    virtual void            DicToData() = 0;
    virtual void            DataToDic() = 0;

protected:
                            DataInterface() = default;
                            DataInterface(const DataInterface&) = delete;
    DataInterface&          operator=(const DataInterface&) = delete;
};
