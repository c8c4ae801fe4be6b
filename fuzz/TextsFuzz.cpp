// The string tables and the configuration from any file: the first byte picks which, the rest is
// the file. Every lookup answers, with the table's text or the fall-back.
#include "FuzzSupport.h"

#include "common/GameConfig.h"
#include "platform/HostMethods.h"

#include <fstream>

namespace {

// Besides plain keys, the list has an empty key, a lone dot and a path one step below another key,
// share.reward_gems.x, so lookups also meet odd splits and values that may hold nothing beneath
// them.
const char* const kConfigKeys[] = {"links.download", "share.reward_gems", "games_service.leaderboards.S1",
                                   "privacy.google", "store", "", ".", "share.reward_gems.x"};
const char* const kTextKeys[] = {"post_desc", "need_coin", "font_size", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::SetUpOnce();
    const std::string root = fuzz::ScratchFolder() + "assets/";
    std::filesystem::create_directories(root + "strings");
    // An even first byte picks the configuration, an odd one the string table: 4 writes
    // config.json, 7 writes strings/fz.json. The byte is read here, which is why empty input
    // returns earlier.
    const bool config = data[0] % 2 == 0;
    const std::string file = root + (config ? "config.json" : "strings/fz.json");
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before anything reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << fuzz::Text(data + 1, size - 1);
    engine::FileUtils::shared().setResourceRoots({root});

    if (config) {
        GameConfig& configuration = GameConfig::Get();
        configuration.Reload();
        // The results are dropped: each key is asked for as every type, whatever the file holds
        // there.
        for (const char* key : kConfigKeys) {
            configuration.String(key, "fallback");
            configuration.Int(key, 1);
            configuration.Double(key, 1);
            configuration.Bool(key, true);
        }
        if (configuration.String("no.such.key", "fallback") != "fallback") fuzz::Broken("a missing key lost its fall-back");
    } else {
        // The language must match the name of the file written above, strings/fz.json.
        DesktopHost host(DesktopHostOptions{.language = "fz", .writablePath = fuzz::ScratchFolder(), .keepJournal = false});
        for (const char* key : kTextKeys) {
            const auto text = host.CallInstance(HostMethods::getStringFromKey.name, HostMethods::getStringFromKey.signature,
                                                {std::string(key), std::string("English")});
            if (!text) fuzz::Broken("a text lookup gave no answer");
        }
    }
    std::filesystem::remove(file);
    fuzz::EndOfInput();
    return 0;
}
