/*
 * Looks for a sound server's socket in the session's runtime folder first, then for a playback
 * device in the device folder; the first match answers.
 */
#include "engine/system/SoundDevice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool hasSoundDevice(const std::string& devFolder, const std::string& runtimeFolder) {
    std::error_code ec;
    if (!runtimeFolder.empty()) {
        for (const char* server : {"pulse/native", "pipewire-0"})
            if (fs::exists(fs::path(runtimeFolder) / server, ec)) return true;
    }
    if (devFolder.empty() || !fs::is_directory(devFolder, ec)) return false;
    // ALSA's playback devices are pcmC<card>D<device>p
    for (const auto& entry : fs::directory_iterator(devFolder, ec)) {
        const std::string name = entry.path().filename().string();
        // The last letter tells the direction: pcmC0D0p matches, while the capture device pcmC0D0c
        // does not.
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

bool hasSoundDevice() {
    // Unset outside a user session; the empty text then skips the server check.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return hasSoundDevice("/dev/snd", runtime ? runtime : "");
}

} // namespace engine
