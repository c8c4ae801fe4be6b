// The localised texts: strings/<language>.json from the resource roots.
#include "host/DesktopHost.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"
#include "host/HostArgs.h"

namespace {

// a missing or broken table is an empty one: every key then falls back to its English text
std::map<std::string, std::string> LoadTable(const std::string& language) {
    std::map<std::string, std::string> table;
    const std::string name = "strings/" + language + ".json";
    const std::string path = engine::FileUtils::shared().fullPathForFilename(name);
    if (path.empty()) {
        engine::log("host: no string table %s, English texts stand", name.c_str());
        return table;
    }
    std::string text, why;
    if (!engine::FileUtils::readText(path, text, why)) {
        engine::log("host: string table %s cannot be read (%s), English texts stand", path.c_str(), why.c_str());
        return table;
    }
    const engine::RefPtr<engine::Dictionary> dict = engine::Json::parseObject(text);
    if (!dict) {
        engine::log("host: string table %s is not a JSON object, English texts stand", path.c_str());
        return table;
    }
    // A value that is not a string is skipped alone and the rest of the table stays usable; its
    // key then falls back like a missing one.
    for (const auto& [key, value] : *dict) {
        if (const auto* text = dynamic_cast<const engine::String*>(value)) table[key] = text->getString();
    }
    return table;
}

} // namespace

// Argument 0 is the key and argument 1 the text to return when the table lacks it. Each language's
// table is loaded on its first lookup and kept in stringTables_. An empty table from a failed load
// is kept as well, so the failure is logged once per language, not on each lookup, and a file
// added later is not picked up while that entry stays.
std::optional<std::string> DesktopHost::GetStringFromKey(const Args& args) {
    auto table = stringTables_.find(language_);
    if (table == stringTables_.end()) table = stringTables_.emplace(language_, LoadTable(language_)).first;
    const auto text = table->second.find(TextArg(args, 0));
    return text != table->second.end() ? text->second : TextArg(args, 1);
}
