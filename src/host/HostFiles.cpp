/*
 * Moves whole JSON objects between disk and memory: a read yields a Dictionary even when the file
 * is absent or malformed, and a write prints the object and replaces the file atomically.
 */
#include "host/HostFiles.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileUtils.h"

engine::RefPtr<engine::Dictionary> ReadJsonFile(const std::string& path) {
    const engine::FileUtils& files = engine::FileUtils::shared();
    if (files.isFileExist(path)) {
        engine::RefPtr<engine::Dictionary> object = engine::Json::parseObject(files.getStringFromFile(path));
        if (object) return object;
        // Nothing is written here; the unreadable file stays until WriteJsonFile replaces it.
        engine::log("host: %s is not a JSON object, starting it afresh", path.c_str());
    }
    return engine::RefPtr<engine::Dictionary>(engine::Dictionary::create());
}

bool WriteJsonFile(const std::string& path, const engine::Dictionary* object) {
    return engine::writeFileAtomically(path, engine::Json::print(object));
}
