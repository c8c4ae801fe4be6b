#include "engine/store/AtomicFile.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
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

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// a fresh file only: an existing name (a planted symbolic link among them) is refused, and the
// next number is tried
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr int kNameTries = 100;

int createTemporary(const std::string& path, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        temp = temporaryPrefix(path) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(temp.c_str(), kCreateFlags, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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
    std::string temp;
    {
        FileDescriptor file(createTemporary(path, temp));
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

std::string temporaryPrefix(const std::string& path) { return path + ".tmp-"; }

int removeTemporaryLeftovers(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string prefix = nameOf(temporaryPrefix(path));
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        // unlink takes away a link itself, never what it points to
        if (name.rfind(prefix, 0) == 0 && ::unlink((folder + "/" + name).c_str()) == 0) ++removed;
    }
    if (removed > 0) log("writeFileAtomically: removed %d unfinished temporary file(s) of %s", removed, path.c_str());
    return removed;
}

} // namespace engine
