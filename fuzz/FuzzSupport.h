// FuzzSupport — what the fuzz targets share: a scratch folder for the files a target writes (in
// memory where the system has /dev/shm, so syncing costs nothing), the desktop host with its real
// encoder, a quiet log, and the end of each input (the autorelease pool drained).
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "host/DesktopHost.h"
#include "platform/HostBridge.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace fuzz {

// a fresh folder for this process, removed at exit; ends with '/'
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "quorvel-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return pattern + "/";
    }();
    return folder;
}

// once per process: the store in the scratch folder, the desktop host, nothing logged
inline void SetUpOnce() {
    static const bool done = [] {
        engine::setLogSink([](const std::string&) {});
        engine::setLogVerbose(false);
        engine::setJournalsKept(false);
        engine::FileUtils::shared().setWritablePath(ScratchFolder());
        engine::UserDefault::shared().reload();
        HostBridge::Install(std::make_unique<DesktopHost>(
            DesktopHostOptions{.language = "en", .country = "US", .writablePath = ScratchFolder(), .keepJournal = false}));
        return true;
    }();
    static_cast<void>(done);
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// a broken property: stop with a message the fuzzer keeps with the input
[[noreturn]] inline void Broken(const char* what) {
    engine::setLogSink(nullptr);
    engine::log("property broken: %s", what);
    std::abort();
}

inline void EndOfInput() { engine::AutoreleasePool::shared().drain(); }

} // namespace fuzz
