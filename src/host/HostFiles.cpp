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

bool WriteHostFile(const std::string& path, const std::string& text) {
    engine::removeTemporaryLeftovers(path);
    return engine::writeFileAtomically(path, text);
}

engine::RefPtr<engine::Dictionary> ReadJsonFile(const std::string& path) {
    const std::string text = ReadHostFile(path);
    if (!text.empty()) {
        engine::RefPtr<engine::Dictionary> object = engine::Json::parseObject(text);
        if (object) return object;
        engine::log("host: %s is not a JSON object, starting it afresh", path.c_str());
    }
    return engine::RefPtr<engine::Dictionary>(engine::Dictionary::create());
}

bool WriteJsonFile(const std::string& path, const engine::Dictionary* object) {
    return WriteHostFile(path, engine::Json::print(object));
}
