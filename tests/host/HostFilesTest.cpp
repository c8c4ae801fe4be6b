// What the host leaves in the writable folder: notifications, shares, the games service, the cloud copy.
#include "host/HostFixture.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "platform/HostCalls.h"

#include <functional>

#include <sys/stat.h>

namespace M = HostMethods;

namespace {

// id -> {message, due} of the notifications file
std::map<int, std::pair<std::string, double>> Notifications(const std::string& path) {
    // Stays empty when the text does not parse to an object, so a caller sees no notifications
    // rather than an error.
    std::map<int, std::pair<std::string, double>> found;
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    // The RefPtr keeps the parsed tree alive while the loop below uses plain pointers into it.
    const engine::RefPtr<engine::Dictionary> file = engine::Json::parseObject(text.str());
    if (!file) return found;
    const auto* list = dynamic_cast<engine::Array*>(file->objectForKey("notifications"));
    for (engine::Ref* item : *list) {
        const auto* entry = dynamic_cast<engine::Dictionary*>(item);
        const int id = dynamic_cast<engine::Number*>(entry->objectForKey("id"))->getIntValue();
        // Checked before the assignment, because the map would silently overwrite the first of two
        // entries with the same id.
        EXPECT_EQ(found.count(id), 0u) << "two entries for id " << id;
        found[id] = {dynamic_cast<engine::String*>(entry->objectForKey("message"))->getString(),
                     dynamic_cast<engine::Number*>(entry->objectForKey("due"))->getDoubleValue()};
    }
    return found;
}

// Paths are relative to the folder and directories are listed too, so a subfolder yields both
// "shares" and "shares/share-1.txt".
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(std::filesystem::relative(entry.path(), folder).string());
    return names;
}

// the file's identity: a crash-safe write replaces it by a new one
ino_t FileId(const std::string& path) {
    struct stat info {};
    // 0 stands for a file that cannot be found; callers must rule it out before comparing two
    // identities.
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

using HostNotifications = HostFixture;
using HostShares = HostFixture;
using HostGamesFile = HostFixture;
using HostCloud = HostFixture;

TEST_F(HostNotifications, ShowingAnIdAgainReplacesItAndCancelRemovesOnlyThatId) {
    HostCallVoid(M::showLocalNotification, {std::string("first"), 432000, 100});
    HostCallVoid(M::showLocalNotification, {std::string("other"), 60, 7});
    // Moves the clock between the two uses of id 100, so the due time shows which call it came
    // from.
    engine::Clock::shared().advance(3600);
    HostCallVoid(M::showLocalNotification, {std::string("second"), 432000, 100});

    auto pending = Notifications(host_->notificationsFile());
    ASSERT_EQ(pending.size(), 2u);
    // The delay counts from the second call: 3600 + 432000 puts it 435600 seconds after the start,
    // where the first call would have given 432000.
    EXPECT_EQ(pending[100], std::make_pair(std::string("second"), kStart + 3600 + 432000));
    EXPECT_EQ(pending[7], std::make_pair(std::string("other"), kStart + 60));

    HostCallVoid(M::cancelLocalNotification, {100});
    pending = Notifications(host_->notificationsFile());
    EXPECT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.count(7), 1u);
    HostCallVoid(M::cancelLocalNotification, {12345});   // an id that is not there changes nothing
    EXPECT_EQ(Notifications(host_->notificationsFile()).size(), 1u);
}

TEST_F(HostNotifications, ABrokenFileIsStartedAfresh) {
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before the host is called.
    std::ofstream(host_->notificationsFile()) << "{not json";
    HostCallVoid(M::showLocalNotification, {std::string("back"), 10, 100});
    EXPECT_EQ(Notifications(host_->notificationsFile()).size(), 1u);
}

TEST_F(HostShares, TextAndImageLandInTheSharesFolderUnderNamesTheHostMakes) {
    const std::filesystem::path image = folder_ / "screenshot.png";
    // Nine bytes that only begin like a PNG are enough, as the host is expected to copy the image
    // byte for byte. The length is passed explicitly.
    std::ofstream(image, std::ios::binary) << std::string("\x89PNG fake", 9);
    HostCallVoid(M::ShareSNS, {std::string("#quorvel best 42"), image.string()});
    // The message looks like a path, but it may only end up inside the text file; the names come
    // from the host's own numbering.
    HostCallVoid(M::ShareSNS, {std::string("../../escape"), image.string()});

    const std::filesystem::path shares = host_->sharesFolder();
    EXPECT_EQ(FilesIn(shares), (std::set<std::string>{"share-1.txt", "share-1.png", "share-2.txt", "share-2.png"}));
    EXPECT_EQ(Read(shares / "share-1.txt"), "#quorvel best 42");
    EXPECT_EQ(Read(shares / "share-2.png"), Read(image));
    // a new host counts on from what is there: nothing is overwritten
    Start();
    // With no image path only the text is shared.
    HostCallVoid(M::ShareSNS, {std::string("third"), std::string()});
    EXPECT_EQ(Read(shares / "share-1.txt"), "#quorvel best 42");
    EXPECT_EQ(Read(shares / "share-3.txt"), "third");
}

// a share is a screen's PNG: the folder keeps the newest 20 and counts on past those that went
TEST_F(HostShares, OnlyTheLastTwentySharesAreKept) {
    const std::filesystem::path image = folder_ / "screenshot.png";
    std::ofstream(image, std::ios::binary) << std::string("\x89PNG fake", 9);
    const std::filesystem::path shares = host_->sharesFolder();
    std::filesystem::create_directories(shares);
    // A file that does not follow the host's naming must survive the pruning and must not count
    // towards the twenty.
    std::ofstream(shares / "notes.txt") << "not the host's";
    for (int i = 1; i <= 25; ++i) HostCallVoid(M::ShareSNS, {"share " + std::to_string(i), image.string()});
    std::set<std::string> expected = {"notes.txt"};
    // Of 25 shares the newest 20 are numbers 6 to 25, each a text and an image, which with the
    // notes makes 41 names.
    for (int n = 6; n <= 25; ++n)
        expected.insert({"share-" + std::to_string(n) + ".txt", "share-" + std::to_string(n) + ".png"});
    EXPECT_EQ(FilesIn(shares), expected);
    EXPECT_EQ(Read(shares / "share-25.txt"), "share 25");
    Start();
    // The new host must number from the highest share present, not from how many there are: 20
    // remain, yet the next is 26. That one pushes out number 6 and leaves 7 as the oldest.
    HostCallVoid(M::ShareSNS, {std::string("after a restart"), std::string()});
    EXPECT_EQ(Read(shares / "share-26.txt"), "after a restart");
    EXPECT_FALSE(std::filesystem::exists(shares / "share-6.txt"));
    EXPECT_TRUE(std::filesystem::exists(shares / "share-7.txt"));
}

// what a crashed write of the host's files left beside them goes when the file is next used
TEST_F(HostNotifications, LeftoversOfACrashedWriteAreRemovedWhenTheFileIsUsed) {
    // Pairs each file with a call that makes the host use it, since the cleanup is expected on use
    // and not at start.
    const struct {
        std::string         file;
        std::function<void()> use;
    } cases[] = {
        {host_->notificationsFile(), [] { HostCallVoid(M::showLocalNotification, {std::string("m"), 60, 1}); }},
        {host_->gamesServiceFile(), [] { HostCallVoid(M::RecordScore, {std::string("5"), std::string("S1")}); }},
        {host_->cloudSaveFile(), [] { HostCallVoid(M::SaveDataForCloud, {std::string("{}")}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The leftover sits beside the real file and carries its full name plus a suffix, so each
        // case leaves one for its own file only.
        const std::string leftover = c.file + ".tmp-99999-0";
        std::ofstream(leftover) << "cut short";
        c.use();
        EXPECT_FALSE(std::filesystem::exists(leftover));
    }
}

TEST_F(HostShares, AnImageThatIsNotAReadableRegularFileIsNotCopied) {
    // Taken before any share, so that whatever the host adds to the writable folder stands out at
    // the end.
    const std::set<std::string> before = FilesIn(folder_.path());
    // Three kinds of bad image: a path that does not exist, a directory, and a device, which can
    // be opened but is not a regular file. Each share must still leave its text.
    for (const std::string& image : {folder_ / "missing.png", folder_.path(),
                                     std::string("/dev/null")}) {
        HostCallVoid(M::ShareSNS, {std::string("text"), image});
    }
    EXPECT_EQ(FilesIn(host_->sharesFolder()), (std::set<std::string>{"share-1.txt", "share-2.txt", "share-3.txt"}));
    // nothing else appeared in the writable folder
    std::set<std::string> expected = before;
    // The folder itself is expected as an entry because the listing includes directories.
    expected.insert({"shares", "shares/share-1.txt", "shares/share-2.txt", "shares/share-3.txt"});
    EXPECT_EQ(FilesIn(folder_.path()), expected);
}

TEST_F(HostGamesFile, AchievementsAndBestScoresAreKept) {
    HostCallVoid(M::AchievementsClear, {std::string("CgkIq7vE9cEbEAIQAQ")});
    HostCallVoid(M::AchievementsClear, {std::string("CgkIq7vE9cEbEAIQAQ")});
    // An empty id must not become an entry of its own.
    HostCallVoid(M::AchievementsClear, {std::string()});
    HostCallVoid(M::RecordScore, {std::string("120"), std::string("S1")});
    // Lower than the 120 already held, so the board must stay at 120.
    HostCallVoid(M::RecordScore, {std::string("80"), std::string("S1")});
    // Exponent notation counts as a number and must be stored in full, as 1 followed by fifteen
    // zeros.
    HostCallVoid(M::RecordScore, {std::string("1e15"), std::string("C")});
    // Digits followed by a letter are refused as a whole, not read as 12, so S2 does not appear in
    // the file.
    HostCallVoid(M::RecordScore, {std::string("12x"), std::string("S2")});

    const engine::RefPtr<engine::Dictionary> file = engine::Json::parseObject(Read(host_->gamesServiceFile()));
    ASSERT_TRUE(file);
    EXPECT_EQ(engine::Json::print(file->objectForKey("achievements")), R"({"CgkIq7vE9cEbEAIQAQ":true})");
    // The comparison is on printed text, so it also fixes the order: S1 comes before C, as they
    // were first recorded.
    EXPECT_EQ(engine::Json::print(file->objectForKey("leaderboards")), R"({"S1":120,"C":1000000000000000})");
}

TEST_F(HostCloud, ASavedCopyLoadsBackAfterAMoment) {
    const std::string text = R"({"H_D":{"nGameCount":3},"M_D":{"nCoin":1200}})";
    HostCallVoid(M::SaveDataForCloud, {text});
    EXPECT_EQ(Read(host_->cloudSaveFile()), text);

    Start();   // a fresh session of the host reads the same copy
    // Before a load has been asked for the check answers "0", even though a copy already lies on
    // disk.
    EXPECT_EQ(HostCallString(M::CheckLoadDataForCloud, {}, ""), "0");
    HostCallVoid(M::LoadDataForCloud);
    engine::Clock::shared().advance(0.5);
    EXPECT_EQ(HostCallString(M::CheckLoadDataForCloud, {}, ""), "0");
    EXPECT_EQ(HostCallString(M::LoadDataSuccess, {}, ""), "nothing_data");
    // Two halves make the full second after which the load counts as done; until then the result
    // reads as if there were no copy.
    engine::Clock::shared().advance(0.5);
    EXPECT_EQ(HostCallString(M::CheckLoadDataForCloud, {}, ""), "1");
    EXPECT_EQ(HostCallString(M::LoadDataSuccess, {}, ""), text);
}

TEST_F(HostCloud, LoadingWithNoCopyGivesNothingData) {
    HostCallVoid(M::LoadDataForCloud);
    engine::Clock::shared().advance(2);
    // "1" says only that the load has finished, not that it found anything, so the result has to
    // be looked at as well.
    EXPECT_EQ(HostCallString(M::CheckLoadDataForCloud, {}, ""), "1");
    EXPECT_EQ(HostCallString(M::LoadDataSuccess, {}, ""), "nothing_data");
}

// a call that leaves a file's bytes as they are costs no write nor sync; one that changes them does
TEST_F(HostNotifications, AFileIsReplacedOnlyWhenItsBytesChange) {
    const struct {
        const char*         what;
        std::string         file;
        // The first call brings the file to a known state, the second must leave it untouched and
        // the third must change it. The cases share one host and folder and run in order, so the
        // second starts from the reminder that the first one left.
        std::function<void()> first, same, other;
    } cases[] = {
        {"a reminder cancelled twice", host_->notificationsFile(),
         [] { HostCallVoid(M::cancelLocalNotification, {100}); },
         [] { HostCallVoid(M::cancelLocalNotification, {100}); },
         [] { HostCallVoid(M::showLocalNotification, {std::string("m"), 60, 100}); }},
        {"a reminder shown again at the same moment", host_->notificationsFile(),
         [] { HostCallVoid(M::showLocalNotification, {std::string("m"), 60, 100}); },
         [] { HostCallVoid(M::showLocalNotification, {std::string("m"), 60, 100}); },
         [] { HostCallVoid(M::showLocalNotification, {std::string("m"), 61, 100}); }},
        {"an achievement unlocked again", host_->gamesServiceFile(),
         [] { HostCallVoid(M::AchievementsClear, {std::string("A1")}); },
         [] { HostCallVoid(M::AchievementsClear, {std::string("A1")}); },
         [] { HostCallVoid(M::AchievementsClear, {std::string("A2")}); }},
        {"the same cloud copy", host_->cloudSaveFile(),
         [] { HostCallVoid(M::SaveDataForCloud, {std::string("{\"a\":1}")}); },
         [] { HostCallVoid(M::SaveDataForCloud, {std::string("{\"a\":1}")}); },
         [] { HostCallVoid(M::SaveDataForCloud, {std::string("{\"a\":2}")}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.first();
        const ino_t written = FileId(c.file);
        const std::string bytes = Read(c.file);
        // Even cancelling a reminder that was never set must leave a file behind; otherwise the
        // comparisons below would match 0 with 0.
        ASSERT_NE(written, 0u);
        c.same();
        // A replacement would bring a new inode number, so an equal one shows that the file was
        // not swapped for an identical copy.
        EXPECT_EQ(FileId(c.file), written);
        EXPECT_EQ(Read(c.file), bytes);
        c.other();
        // The replacement is written while the old file still exists, so the two cannot share an
        // inode number.
        EXPECT_NE(FileId(c.file), written);
        EXPECT_NE(Read(c.file), bytes);
    }
}

// bytes that match only in length, or a file that a crashed write left half, are written again
TEST_F(HostCloud, AFileThatDiffersInItsBytesOrWasCutShortIsWrittenAgain) {
    const std::string file = host_->cloudSaveFile();
    // As long as the text saved next, seven characters, so comparing sizes alone would wrongly
    // skip the write.
    std::ofstream(file) << "{\"a\":9}";
    HostCallVoid(M::SaveDataForCloud, {std::string("{\"a\":1}")});
    EXPECT_EQ(Read(file), "{\"a\":1}");
    // The first four characters of the text to be saved, so a comparison that stopped at the end
    // of the file would find no difference. The host has also just saved this same text, so
    // remembering its last save would not be enough: it has to look at the file.
    std::ofstream(file) << "{\"a\"";
    HostCallVoid(M::SaveDataForCloud, {std::string("{\"a\":1}")});
    EXPECT_EQ(Read(file), "{\"a\":1}");
}
