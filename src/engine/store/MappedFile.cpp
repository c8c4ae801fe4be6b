/*
 * Maps a non-empty regular file read-only and closes its descriptor at once, since the mapping
 * outlives it; when mapping is refused, the bytes are read into a buffer instead.
 */
#include "engine/store/MappedFile.h"

#include "engine/store/FileUtils.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat file {};
    // A length of zero cannot be mapped, so an empty file, like a folder, leaves the object empty.
    const bool regular = ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_size > 0;
    void* at = regular ? ::mmap(nullptr, static_cast<std::size_t>(file.st_size), PROT_READ, MAP_PRIVATE, fd, 0)
                       : MAP_FAILED;
    ::close(fd);
    if (at != MAP_FAILED) {
        mapped_ = static_cast<const uint8_t*>(at);
        size_ = static_cast<std::size_t>(file.st_size);
    } else if (regular && !FileUtils::readBytes(path, read_)) {
        read_.clear();
    }
}

MappedFile::~MappedFile() {
    if (mapped_) ::munmap(const_cast<uint8_t*>(mapped_), size_);
}

} // namespace engine
