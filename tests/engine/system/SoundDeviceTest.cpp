// Something to play sound on: a card's playback device or the session's sound server.
#include "engine/system/SoundDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(SoundDevice, APlaybackDeviceOrASoundServerIsSomethingToPlayOn) {
    // In these device names the last letter tells the direction: pcmC0D0c captures and pcmC0D0p
    // plays. A control device alone plays nothing.
    const struct {
        const char*              name;
        std::vector<std::string> devices;   // under the device folder
        std::vector<std::string> runtime;   // under the session's runtime folder
        bool                     found;
    } cases[] = {
        {"nothing at all", {}, {}, false},
        {"a card that only records, and its control", {"controlC0", "pcmC0D0c"}, {}, false},
        {"a card that plays", {"controlC0", "pcmC0D0c", "pcmC0D0p"}, {}, true},
        {"PulseAudio's socket", {}, {"pulse/native"}, true},
        {"PipeWire's socket", {}, {"pipewire-0"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The process number keeps test programs running at the same time out of each other's
        // folders.
        const fs::path root = fs::temp_directory_path() / ("sound-device-test-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same number may have left when it was cut short.
        fs::remove_all(root);
        fs::create_directories(root / "snd");
        fs::create_directories(root / "run");
        // Empty plain files take the place of devices and sockets, so the answer has to come
        // without playing or connecting.
        for (const std::string& device : c.devices) std::ofstream(root / "snd" / device);
        for (const std::string& socket : c.runtime) {
            // For pulse/native this makes run/pulse; for pipewire-0 the parent is run itself,
            // which is already there and is no error.
            fs::create_directories((root / "run" / socket).parent_path());
            std::ofstream(root / "run" / socket);
        }
        EXPECT_EQ(engine::hasSoundDevice((root / "snd").string(), (root / "run").string()), c.found);
        fs::remove_all(root);
    }
    EXPECT_FALSE(engine::hasSoundDevice("/no/such/folder", ""));
}

} // namespace
