// FolderLock — one program at a time on a writable folder.
//
// Holds an exclusive lock on "<folder>/.lock" for its lifetime. The system drops the lock when the
// holder ends in any way, a kill included, so a crashed program never keeps the next one out.
#pragma once

#include <string>

namespace engine {

class FolderLock {
public:
    explicit            FolderLock(const std::string& folder);
                        ~FolderLock();
                        FolderLock(const FolderLock&) = delete;
    FolderLock&         operator=(const FolderLock&) = delete;

    // the outcome: held, or why not (another holder names its process id when it wrote one)
    bool                isHeld() const { return fd_ >= 0; }
    const std::string&  error() const { return error_; }

    static constexpr const char* kFileName = ".lock";

private:
    int                 fd_ = -1;
    std::string         error_;
};

} // namespace engine
