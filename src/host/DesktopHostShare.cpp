// Shares: each one lands in <writable>/shares/ as share-<n>.txt and, when the image is readable,
// share-<n>.png. The host makes every name; the caller's image path is only ever read. Only the
// last kSharesKept shares stay (each one a screen's PNG, some 300 KB).
#include "host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"
#include "host/HostArgs.h"
#ifdef __EMSCRIPTEN__
#include "host/DesktopHostWeb.h"
#endif

#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <system_error>

namespace {

constexpr int kSharesKept = 20;

// n of a name "share-<n>.txt" or "share-<n>.png"; 0 for any other name
int ShareNumber(const std::string& name) {
    constexpr std::string_view kPrefix = "share-";
    if (!name.starts_with(kPrefix) || !(name.ends_with(".txt") || name.ends_with(".png"))) return 0;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - 4;
    int n = 0;
    const auto [end, error] = std::from_chars(first, last, n);
    return error == std::errc() && end == last && n > 0 ? n : 0;
}

// the share files there, by number
std::multimap<int, std::filesystem::path> Shares(const std::filesystem::path& folder) {
    std::multimap<int, std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (const int n = ShareNumber(it->path().filename().string()); n > 0) found.emplace(n, it->path());
    return found;
}

// the oldest shares go once more than kSharesKept are there; only the host's own names are touched
void RemoveOldShares(const std::filesystem::path& folder, int newest) {
    std::error_code error;
    for (const auto& [n, path] : Shares(folder))
        if (n <= newest - kSharesKept) std::filesystem::remove(path, error);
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
    // one past the newest, so no share is overwritten, even once the oldest are gone
    const std::multimap<int, std::filesystem::path> shares = Shares(folder);
    const int newest = shares.empty() ? 0 : std::prev(shares.end())->first;
    if (newest == INT_MAX) {
        engine::log("host: no share number is left after %s", shares.rbegin()->second.c_str());
        return Done();
    }
    const int number = newest + 1;
    const std::string stem = "share-" + std::to_string(number);
    engine::FileUtils::shared().writeStringToFile(TextArg(args, 0), (folder / (stem + ".txt")).string());
    const std::filesystem::path image = TextArg(args, 1);
    if (IsReadableRegularFile(image)) {
        std::filesystem::copy_file(image, folder / (stem + ".png"), error);
        if (error) engine::log("host: share image not copied: %s", error.message().c_str());
    } else if (!image.empty()) {
        engine::log("host: share image %s is not a readable file, text only", image.c_str());
    }
    RemoveOldShares(folder, number);
#ifdef __EMSCRIPTEN__
    // in a page the browser's share sheet takes the kept copy
    const std::filesystem::path kept = folder / (stem + ".png");
    WebShare(TextArg(args, 0), std::filesystem::exists(kept, error) ? kept.string() : std::string());
#endif
    return Done();
}
