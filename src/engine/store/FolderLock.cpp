#include "engine/store/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

std::string joined(const std::string& folder, const char* name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// the process id the holder wrote, for the message; empty when there is none to read
std::string holderOf(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return {};
    std::string_view text(buffer, static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\0')) text.remove_suffix(1);
    return std::string(text);
}

} // namespace

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = joined(folder, kFileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        const std::string holder = why == EWOULDBLOCK ? holderOf(fd) : std::string();
        ::close(fd);
        if (why != EWOULDBLOCK) {
            error_ = "cannot lock " + path + ": " + std::strerror(why);
            return;
        }
        error_ = "another program is already using the data folder " + folder +
                 (holder.empty() ? std::string() : " (process " + holder + ")") +
                 "; close it first or choose another folder with --data-dir";
        return;
    }
    fd_ = fd;
    const std::string pid = std::to_string(::getpid()) + "\n";
    // only a refusal's message reads it: the lock holds whether or not it was written
    const bool written = ::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) > 0;
    static_cast<void>(written);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);   // closing drops the lock
}

} // namespace engine
