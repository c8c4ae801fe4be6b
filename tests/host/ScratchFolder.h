// ScratchFolder — a fresh temporary folder per test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-host-XXXXXX").string();
        // mkdtemp fills in the X characters in place and creates the folder. On failure path_
        // stays empty, which HostFixture::SetUp asserts against.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code remove_all reports failure without throwing a filesystem error out of
        // the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would both remove the same folder.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string slash() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};
