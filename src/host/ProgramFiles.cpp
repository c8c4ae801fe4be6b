#include "host/ProgramFiles.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// the installed layout: bin/quorvel and share/quorvel/ under one prefix
constexpr const char* kInstalledData = "../share/quorvel";
} // namespace

std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path().string();
    // no /proc (a page): the folder it was started in, whole, so every path made from it is too
    const fs::path here = fs::current_path(ec);
    return ec ? std::string() : here.string();
}

std::vector<std::string> AssetFolderCandidates(const std::string& executableFolder) {
    const fs::path here(executableFolder);
    return {(here / "assets").string(), (here / kInstalledData).lexically_normal().string()};
}

std::vector<std::string> HostJarCandidates(const std::string& executableFolder) {
    const fs::path here(executableFolder);
    return {(here / "java" / "quorvel-host.jar").string(),
            (here / kInstalledData / "quorvel-host.jar").lexically_normal().string()};
}

std::string FirstHolding(const std::vector<std::string>& candidates, const std::string& probe) {
    std::error_code ec;
    for (const std::string& folder : candidates) {
        const fs::path path = probe.empty() ? fs::path(folder) : fs::path(folder) / probe;
        if (fs::exists(path, ec)) return folder;
    }
    return candidates.empty() ? std::string() : candidates.front();
}
