/*
 * Decides whether the program may write to a path, and explains a refusal. What already stands at
 * the path is tested first, on the path as given; then the path and the data folder are both
 * resolved and compared, so a detour through links or ".." still counts as inside.
 */
#include "app/OutputPaths.h"

#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// the path with every link in its folders followed, as the system will find it
fs::path Resolved(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return fs::path(path).lexically_normal();
    // Works for a file that does not exist yet: the existing part is resolved and the rest is
    // appended.
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : resolved;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    // Comparing whole components keeps /data/game2 out of /data/game, which a text prefix would
    // not. Equal paths count as within.
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;   // the trailing slash of "dir/"
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

} // namespace

bool CheckOutputPath(const std::string& path, const std::string& dataFolder, const std::string& what,
                     std::string& error) {
    struct stat info {};
    // lstat looks at a link itself, not its target, so a link to a regular file is refused too. A
    // missing path passes on to the next test.
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = "will not write the " + what + " " + path + ": it exists and is not a regular file";
        return false;
    }
    if (IsWithin(Resolved(path), Resolved(dataFolder))) {
        error = "will not write the " + what + " " + path + ": it is inside the data folder " + dataFolder +
                ", which keeps the game's progress; choose a path outside it";
        return false;
    }
    return true;
}
