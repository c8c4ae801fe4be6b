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

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    fd_ = createTemporary(path_, temp_);
    if (fd_ < 0) fail("open", errno);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    // a half-written temporary file is removed so it is never mistaken for data
    if (!finished_ && !temp_.empty() && ok()) ::unlink(temp_.c_str());
}

bool AtomicFileWriter::fail(const char* step, int error) {
    if (!ok()) return false;
    error_ = std::string(step) + ": " + std::strerror(error);
    log("writeFileAtomically: %s failed for %s: %s", step, path_.c_str(), std::strerror(error));
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // nothing of a failed write stays behind (a name that could not be created was never ours)
    if (!finished_ && std::string_view(step) != "open") ::unlink(temp_.c_str());
    errno = error;   // for the caller of writeFileAtomically to tell why
    return false;
}

bool AtomicFileWriter::append(std::string_view data) {
    if (!ok() || finished_) return false;
    return writeAll(fd_, data) || fail("write", errno);
}

bool AtomicFileWriter::commit(AtomicWriteStop stop) {
    if (!ok() || finished_) return false;
    if (::fsync(fd_) != 0) return fail("fsync", errno);
    const int fd = fd_;
    fd_ = -1;
    // closing can report a failed write-back, so it is checked rather than left to the destructor
    if (::close(fd) != 0) return fail("close", errno);
    if (stop == AtomicWriteStop::BeforeRename) {
        finished_ = true;
        log("writeFileAtomically: stopped before renaming %s", temp_.c_str());
        return false;
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) return fail("rename", errno);
    finished_ = true;
    // the rename itself is durable only once the folder is synced
    FileDescriptor folder(::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return fail("open folder", errno);
    if (::fsync(folder.get()) != 0) return fail("fsync folder", errno);
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view data, AtomicWriteStop stop) {
    AtomicFileWriter file(path);
    return file.append(data) && file.commit(stop);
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
