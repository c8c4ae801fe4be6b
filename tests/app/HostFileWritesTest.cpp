// A long seeded session of the bot, watched frame by frame: the host's files are replaced only when
// what they hold changes. The game cancels the reminder and unlocks the same achievements again and
// again; each of those used to cost a crash-safe write and its syncs.
#include "app/AutoplayBot.h"
#include "app/ProgramControls.h"
#include "host/DesktopHost.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kSessionSeconds = 20 * 60;

// one of the host's files as last seen: its identity (a write makes a new one) and its bytes
struct Watched {
    explicit            Watched(std::string file) : path(std::move(file)) {}
    std::string         path;
    ino_t               id = 0;
    std::string         bytes;
    int                 replaced = 0;
};

ino_t FileId(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HostFileWrites, ALongSessionReplacesAHostFileOnlyWhenItsBytesChange) {
    GameHarness h({.language = "en", .country = "US", .seed = 11});
    h.launch();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<Watched> files = {Watched(h.host().notificationsFile()), Watched(h.host().gamesServiceFile())};
    AutoplayBot bot(11);
    ProgramControls controls(h.platform());
    for (long frame = 0; frame < static_cast<long>(kSessionSeconds / kFrame); ++frame) {
        bot.Advance(kFrame, controls);
        h.frame();
        for (Watched& file : files) {
            const ino_t id = FileId(file.path);
            if (id == file.id) continue;
            const std::string bytes = Bytes(file.path);
            EXPECT_NE(bytes, file.bytes) << file.path << " written again unchanged at frame " << frame;
            file.id = id;
            file.bytes = bytes;
            ++file.replaced;
        }
        if (HasFailure()) break;
    }
    // the session did call for those files, more often than their bytes changed
    EXPECT_GT(h.hostCalls("cancelLocalNotification").size(), size_t(files[0].replaced));
    EXPECT_GT(h.hostCalls("AchievementsClear").size() + h.hostCalls("RecordScore").size(), size_t(files[1].replaced));
    for (const Watched& file : files) EXPECT_GT(file.replaced, 0) << file.path;
}

} // namespace
