#include "engine/store/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// `path` names something inside the folder `root`
bool isUnder(const std::string& path, const std::string& root) {
    if (root.empty() || path.size() <= root.size() || path.compare(0, root.size(), root) != 0) return false;
    return root.back() == '/' || path[root.size()] == '/';
}

// empty when the user has none: a folder relative to wherever the program started is no home
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) : std::string();
}

// the whole of a regular file, read to its end (a size the system reports can be wrong: /proc);
// opened without waiting, so a FIFO or a device is refused rather than waited on
template <class Container>
bool readWholeFile(const std::string& path, Container& out, std::string& why) {
    out.clear();
    if (path.empty()) {
        why = "no file named";
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat kind {};
    if (::fstat(fd, &kind) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(kind.st_mode)) {
        why = S_ISDIR(kind.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        return false;
    }
    out.resize(kind.st_size > 0 ? static_cast<std::size_t>(kind.st_size) : 0);
    std::size_t have = 0;
    char more[4096];
    for (;;) {
        // the size the system gave is filled first; a small read past it finds the end, or what follows
        const bool filled = have == out.size();
        const ssize_t n = filled ? ::read(fd, more, sizeof more) : ::read(fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            out.clear();
            return false;
        }
        if (n == 0) break;
        if (filled) out.insert(out.end(), more, more + n);
        have += static_cast<std::size_t>(n);
    }
    out.resize(have);
    return true;
}

template <class Container>
Container readWholeFile(const std::string& path) {
    Container out;
    std::string why;
    readWholeFile(path, out, why);
    return out;
}

} // namespace

FileUtils& FileUtils::shared() {
    static FileUtils files;
    return files;
}

// a relative XDG_DATA_HOME is ignored, as the XDG rules say
std::string FileUtils::defaultWritablePath(const std::string& folder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const bool fromXdg = xdg && xdg[0] == '/';
    std::string base = fromXdg ? std::string(xdg) : homeFolder();
    if (base.empty()) return {};
    if (!fromXdg) base += "/.local/share";
    if (base.back() != '/') base.push_back('/');
    return base + folder + "/";
}

// the system's own folders, and what lies under those that hold no one's files (processes, devices)
bool FileUtils::isSystemFolder(const std::string& path) {
    static const char* const kSystem[] = {"/", "/bin", "/boot", "/dev", "/etc", "/home", "/lib", "/lib32",
                                          "/lib64", "/libx32", "/media", "/mnt", "/opt", "/proc", "/root",
                                          "/run", "/sbin", "/srv", "/sys", "/tmp", "/usr", "/var"};
    static const char* const kVirtual[] = {"/proc", "/sys", "/dev"};
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) resolved = fs::path(path).lexically_normal();
    std::string full = resolved.string();
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    return std::any_of(std::begin(kSystem), std::end(kSystem), [&](const char* s) { return full == s; }) ||
           std::any_of(std::begin(kVirtual), std::end(kVirtual), [&](const char* s) { return isUnder(full, s); });
}

// no writable folder until the program names one
FileUtils::FileUtils() = default;

void FileUtils::setResourceRoots(std::vector<std::string> roots) {
    roots_ = std::move(roots);
    found_.clear();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    found_.clear();
}

std::vector<std::string> FileUtils::languageSearchPaths(const std::string& folder, const std::string& language) {
    std::string code;
    for (const char c : language) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code.size() < 2 || code.size() > 3) return {folder};
    return {(fs::path(folder) / code).string(), folder};
}

// a miss is not remembered: a file may appear later (one the game writes, a folder filled by a build);
// an answer is, and so is the full path of an asset, which callers hand back (a font found once, then
// opened by it)
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (const auto it = found_.find(name); it != found_.end()) return it->second;
    const fs::path given(name);
    if (given.is_absolute()) {
        if (!isRegularFile(given)) return {};
        if (isAsset(name)) found_.emplace(name, name);
        return name;
    }

    std::vector<fs::path> roots(roots_.begin(), roots_.end());
    if (roots.empty()) {
        std::error_code ec;
        roots.push_back(fs::current_path(ec));
        if (ec) return {};
    }
    const auto answer = [&](const fs::path& candidate) {
        std::string full = candidate.lexically_normal().string();
        // without roots the answer depends on the current folder, so it is not remembered
        if (!roots_.empty()) {
            found_.emplace(name, full);
            if (!full.empty() && full.front() == '/' && isAsset(full)) found_.emplace(full, full);
        }
        return full;
    };
    for (const fs::path& root : roots) {
        for (const std::string& searchPath : searchPaths_) {
            const fs::path candidate = root / searchPath / given;
            if (isRegularFile(candidate)) return answer(candidate);
        }
        const fs::path candidate = root / given;
        if (isRegularFile(candidate)) return answer(candidate);
    }
    return {};
}

// assets stay while the game runs; what the game writes comes and goes, even in a folder under a root
bool FileUtils::isAsset(const std::string& fullPath) const {
    return !isUnder(fullPath, writablePath_) &&
           std::any_of(roots_.begin(), roots_.end(), [&](const std::string& root) { return isUnder(fullPath, root); });
}

bool FileUtils::isFileExist(const std::string& path) const { return !fullPathForFilename(path).empty(); }

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWholeFile<std::string>(fullPathForFilename(name));
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    return readWholeFile<std::vector<uint8_t>>(fullPathForFilename(name));
}

bool FileUtils::readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes) {
    std::string why;
    return readWholeFile(fullPath, bytes, why);
}

bool FileUtils::readText(const std::string& fullPath, std::string& text, std::string& why) {
    return readWholeFile(fullPath, text, why);
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const {
    if (path.empty()) return false;
    return writeFileAtomically(path, data);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

void FileUtils::setWritablePath(const std::string& dir) {
    if (dir.empty()) {
        log("FileUtils: empty writable path ignored");
        return;
    }
    std::error_code ec;
    std::string full = fs::absolute(dir, ec).lexically_normal().string();
    if (ec) full = dir;
    if (full.back() != '/') full.push_back('/');
    if (!createDirectory(full)) log("FileUtils: cannot create writable folder %s", full.c_str());
    writablePath_ = full;
    found_.clear();   // what counts as an asset may have changed
}

} // namespace engine
