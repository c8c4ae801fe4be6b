#include "engine/store/UserDefault.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileUtils.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace engine {

namespace {

constexpr const char* kFileName = "UserDefault.json";

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

// every value must be a string; anything else means the file is not ours to trust
std::optional<std::map<std::string, std::string>> decode(const std::string& text) {
    const Dictionary* dict = Json::parseObject(text);
    if (!dict) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : *dict) {
        const auto* s = dynamic_cast<const String*>(value);
        if (!s) return std::nullopt;
        values[key] = s->getString();
    }
    return values;
}

// "<file>.damaged-<unix time>", then "-1", "-2", ... so an earlier damaged copy is never replaced
bool moveAside(const std::string& path) {
    const std::string base = path + ".damaged-" + std::to_string(Clock::shared().unixSeconds());
    std::string target = base;
    for (int n = 1; pathExists(target); ++n) {
        if (n == INT_MAX) return false;
        target = base + "-" + std::to_string(n);
    }
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        log("UserDefault: cannot move %s aside: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    log("UserDefault: moved the unreadable store to %s", target.c_str());
    return true;
}

std::optional<int> parseInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

UserDefault& UserDefault::shared() {
    static UserDefault store;
    return store;
}

UserDefault::UserDefault() = default;

std::string UserDefault::getFilePath() const { return FileUtils::shared().getWritablePath() + kFileName; }

void UserDefault::ensureLoaded() const {
    if (!loaded_) load();
}

void UserDefault::load() const {
    loaded_ = true;
    keepDamagedFile_ = false;
    values_.clear();
    const std::string path = getFilePath();
    if (!pathExists(path)) return;   // first run: nothing stored yet

    const std::optional<std::string> text = readFile(path);
    if (text) {
        if (auto values = decode(*text)) {
            values_ = std::move(*values);
            return;
        }
    }
    log("UserDefault: %s is not a readable store (%s); starting empty", path.c_str(),
        text ? "not a JSON object of strings" : "cannot be read");
    keepDamagedFile_ = !moveAside(path);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    ensureLoaded();
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string value = getStringForKey(key);
    if (value == "true") return true;
    if (value == "false") return false;
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "true" : "false"); }

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    return parseInt(getStringForKey(key)).value_or(defaultValue);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

bool UserDefault::hasKey(const std::string& key) const {
    ensureLoaded();
    return values_.count(key) != 0;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

bool UserDefault::flush() {
    ensureLoaded();
    const std::string path = getFilePath();
    if (keepDamagedFile_) {
        log("UserDefault: not writing %s: the damaged file there could not be moved aside", path.c_str());
        return false;
    }
    if (!FileUtils::shared().createDirectory(FileUtils::shared().getWritablePath())) {
        log("UserDefault: cannot create the folder of %s", path.c_str());
        return false;
    }

    Dictionary* dict = Dictionary::create();
    for (const auto& [key, value] : values_) dict->setObject(String::create(value), key);
    const std::string text = Json::print(dict);

    const AtomicWriteStop stop = crashBeforeRename_ ? AtomicWriteStop::BeforeRename : AtomicWriteStop::None;
    crashBeforeRename_ = false;
    if (!writeFileAtomically(path, text, stop)) {
        log("UserDefault: flush of %s failed", path.c_str());
        return false;
    }
    return true;
}

void UserDefault::reload() { load(); }

} // namespace engine
