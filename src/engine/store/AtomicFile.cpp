#include "engine/store/AtomicFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

class FileDescriptor {
public:
    explicit        FileDescriptor(int fd) : fd_(fd) {}
                    ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }
                    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int             get() const { return fd_; }
    bool            valid() const { return fd_ >= 0; }
    // closing can report a failed write-back, so it is checked rather than left to the destructor
    bool            close() { const int fd = fd_; fd_ = -1; return ::close(fd) == 0; }

private:
    int             fd_;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;   // no progress: give up rather than spin
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// logs the failed step; a half-written temporary file is removed so it is never mistaken for data
bool fail(const char* step, const std::string& path, const std::string& tempToRemove = {}) {
    const int error = errno;
    if (!tempToRemove.empty()) ::unlink(tempToRemove.c_str());
    log("writeFileAtomically: %s failed for %s: %s", step, path.c_str(), std::strerror(error));
    return false;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view data, AtomicWriteStop stop) {
    const std::string temp = path + ".tmp";
    {
        FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!file.valid()) return fail("open", temp);
        if (!writeAll(file.get(), data)) return fail("write", temp, temp);
        if (::fsync(file.get()) != 0) return fail("fsync", temp, temp);
        if (!file.close()) return fail("close", temp, temp);
    }
    if (stop == AtomicWriteStop::BeforeRename) {
        log("writeFileAtomically: stopped before renaming %s", temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", path, temp);
    // the rename itself is durable only once the folder is synced
    FileDescriptor folder(::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return fail("open folder", path);
    if (::fsync(folder.get()) != 0) return fail("fsync folder", path);
    return true;
}

} // namespace engine
