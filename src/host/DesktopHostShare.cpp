// Shares: each one lands in <writable>/shares/ as share-<n>.txt and, when the image is readable,
// share-<n>.png. The host makes every name; the caller's image path is only ever read.
#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"
#include "host/HostArgs.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// the first n for which no share-<n> file exists yet, so earlier shares are never overwritten
int NextShareNumber(const std::filesystem::path& folder) {
    std::error_code error;
    for (int n = 1;; ++n) {
        const std::string stem = "share-" + std::to_string(n);
        if (!std::filesystem::exists(folder / (stem + ".txt"), error) &&
            !std::filesystem::exists(folder / (stem + ".png"), error))
            return n;
    }
}

bool IsReadableRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) && std::ifstream(path).good();
}

} // namespace

std::optional<std::string> DesktopHost::Share(const Args& args) {
    const std::filesystem::path folder = sharesFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::log("host: cannot make %s: %s", folder.c_str(), error.message().c_str());
        return Done();
    }
    const std::string stem = "share-" + std::to_string(NextShareNumber(folder));
    engine::FileUtils::shared().writeStringToFile(TextArg(args, 0), (folder / (stem + ".txt")).string());
    const std::filesystem::path image = TextArg(args, 1);
    if (IsReadableRegularFile(image)) {
        std::filesystem::copy_file(image, folder / (stem + ".png"), error);
        if (error) engine::log("host: share image not copied: %s", error.message().c_str());
    } else if (!image.empty()) {
        engine::log("host: share image %s is not a readable file, text only", image.c_str());
    }
    return Done();
}
