#include "engine/store/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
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

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
    return ".";
}

// the whole file in one read; false (and nothing) when it cannot be read whole
template <class Container>
bool readWholeFile(const std::string& path, Container& out) {
    out.clear();
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    // a folder opens too, and says it ends far out: only a file's bytes are read
    struct stat kind {};
    if (::fstat(::fileno(file), &kind) != 0 || !S_ISREG(kind.st_mode)) {
        std::fclose(file);
        return false;
    }
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    bool read = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (read) {
        out.resize(static_cast<std::size_t>(size));
        read = std::fread(out.data(), 1, out.size(), file) == out.size();
    }
    std::fclose(file);
    if (!read) out.clear();
    return read;
}

template <class Container>
Container readWholeFile(const std::string& path) {
    Container out;
    readWholeFile(path, out);
    return out;
}

} // namespace

FileUtils& FileUtils::shared() {
    static FileUtils files;
    return files;
}

// a relative XDG_DATA_HOME is ignored, as the XDG rules say
std::string FileUtils::defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base = (xdg && xdg[0] == '/') ? std::string(xdg) : homeFolder() + "/.local/share";
    if (base.back() != '/') base.push_back('/');
    return base + "quorvel/";
}

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {}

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
    return readWholeFile(fullPath, bytes);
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
