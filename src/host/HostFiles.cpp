/*
 * Reads and replaces host files whole, with the JSON pair built on the text pair. A write compares
 * the bytes on disk first and goes through the atomic replace only when they differ. A JSON read
 * gives an empty object where there is nothing usable, so callers can edit the result and write it
 * back without a null check.
 */
#include "host/HostFiles.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileUtils.h"

#include <sys/stat.h>

std::string ReadHostFile(const std::string& path) {
    engine::removeTemporaryLeftovers(path);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};   // not written yet
    std::string text;
    std::string why;
    if (!engine::FileUtils::readText(path, text, why)) engine::log("host: cannot read %s: %s", path.c_str(), why.c_str());
    return text;
}

namespace {

// the file is there, whole, with these bytes: each write replaces it whole and synced
bool Holds(const std::string& path, const std::string& text) {
    struct stat info {};
    // lstat does not follow links, so a symbolic link fails the regular-file test and counts as
    // different. The size test spares reading the file when the lengths already differ.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != off_t(text.size())) return false;
    std::string current;
    std::string why;
    return engine::FileUtils::readText(path, current, why) && current == text;
}

} // namespace

bool WriteHostFile(const std::string& path, const std::string& text) {
    engine::removeTemporaryLeftovers(path);
    // the same bytes again would cost a write and its syncs for nothing
    if (Holds(path, text)) return true;
    return engine::writeFileAtomically(path, text);
}

engine::RefPtr<engine::Dictionary> ReadJsonFile(const std::string& path) {
    const std::string text = ReadHostFile(path);
    if (!text.empty()) {
        // Text that does not parse is only logged here; the file keeps its old bytes until a
        // caller writes.
        engine::RefPtr<engine::Dictionary> object = engine::Json::parseObject(text);
        if (object) return object;
        engine::log("host: %s is not a JSON object, starting it afresh", path.c_str());
    }
    return engine::RefPtr<engine::Dictionary>(engine::Dictionary::create());
}

bool WriteJsonFile(const std::string& path, const engine::Dictionary* object) {
    return WriteHostFile(path, engine::Json::print(object));
}
