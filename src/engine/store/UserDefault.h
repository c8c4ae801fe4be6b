// UserDefault — the crash-safe key-value settings store.
//
// One JSON object of string values in <writable folder>/UserDefault.json. flush() writes a
// temporary file, syncs it and renames it over the old one, so a crash leaves one whole file.
// A file that cannot be read is moved aside (never deleted) and the store starts empty.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault& shared();

    // values
    std::string         getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    void                setStringForKey(const std::string& key, const std::string& value);
    bool                getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void                setBoolForKey(const std::string& key, bool value);
    int                 getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    void                setIntegerForKey(const std::string& key, int value);
    bool                hasKey(const std::string& key) const;
    void                deleteValueForKey(const std::string& key);

    // the file
    bool                flush();                 // false (and logged) when the file could not be replaced
    void                reload();                // re-read from the writable folder (after it changes)
    std::string         getFilePath() const;

    // tests: make the next flush stop after the temporary file is written, as a crash would
    void                simulateCrashBeforeRename(bool on) { crashBeforeRename_ = on; }

private:
                        UserDefault();
    void                ensureLoaded() const;    // first use reads the file (getters are const)
    void                load() const;

    // loaded lazily, so filled in by const readers
    mutable std::map<std::string, std::string> values_;
    mutable bool        loaded_ = false;
    mutable bool        keepDamagedFile_ = false; // a damaged file that could not be moved aside: never overwrite it
    bool                crashBeforeRename_ = false;
};

} // namespace engine
