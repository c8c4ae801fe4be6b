// GameConfig — the configuration of assets/config.json: addresses, links, service ids.
//
// Loaded once through FileUtils; a key the file lacks (or a missing file) reads from the
// defaults built in. Keys are dotted paths into the JSON object, e.g. "links.download".
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

class GameConfig {
public:
    static GameConfig&      Get();

    // loading: Get() loads on first use; Reload() reads the file again (a test changed it)
    void                    Reload();
    bool                    LoadedFromFile() const { return fromFile_; }

    // typed getters: the file's value, else the built-in one, else fallback
    std::string             String(const std::string& key, const std::string& fallback = "") const;
    int                     Int(const std::string& key, int fallback = 0) const;
    double                  Double(const std::string& key, double fallback = 0) const;
    bool                    Bool(const std::string& key, bool fallback = false) const;

private:
                            GameConfig();
    engine::Ref*            Find(const std::string& key) const;

    engine::RefPtr<engine::Dictionary> file_;
    engine::RefPtr<engine::Dictionary> builtIn_;
    bool                    fromFile_ = false;
};
