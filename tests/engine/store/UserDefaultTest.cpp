// The settings store: values across reloads, crash safety of flush, damaged files moved aside.
#include "engine/store/UserDefault.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr double kNow = 1700000000.5;

// Each test gets a folder of its own, but the store, the clock, the log sink and the writable path
// are shared by the whole process. The store takes up a new writable path at reload(), so a test
// that changes the path calls reload() after it, which also drops the values an earlier test left
// in memory.
class UserDefaultTest : public ::testing::Test {
protected:
    // The order matters: the sink and the clock are in place before reload(), which may log and
    // may name a damaged copy after the time, and the path is set before it so that the store
    // reads this test's folder.
    void SetUp() override {
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        Clock::shared().set(kNow);
        FileUtils::shared().setWritablePath(dir.path());
        store.reload();
    }
    // The sink holds a pointer to this fixture, so it is taken out before the fixture and its
    // logLines go away.
    void TearDown() override {
        setLogSink({});
        AutoreleasePool::shared().drain();
    }
    std::string file() const { return dir / "UserDefault.json"; }
    // The first copy made in a second has no suffix, the next ones have "-1" and "-2". As the
    // clock stands still, all copies in a test share the same second.
    std::string damagedName(const std::string& suffix = "") const {
        return "UserDefault.json.damaged-1700000000" + suffix;
    }
    // temporary files of the store left in the folder
    std::size_t leftovers() const {
        std::size_t n = 0;
        // rfind from position 0 can match only at the start of the name, so this tests a prefix.
        // The store's file and its damaged copies do not count, and neither does a folder other
        // than dir.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            n += entry.path().filename().string().rfind("UserDefault.json.tmp", 0) == 0 ? 1 : 0;
        return n;
    }

    TempFolder dir;
    UserDefault& store = UserDefault::shared();
    std::vector<std::string> logLines;
};

TEST_F(UserDefaultTest, ValuesSurviveAReloadAsOneJsonObjectOfStrings) {
    store.setStringForKey("H_D", "encoded \"text\"");
    store.setBoolForKey("bSound", true);
    store.setBoolForKey("bPush", false);
    store.setIntegerForKey("nLang", -12);
    store.setStringForKey("gone", "x");
    store.deleteValueForKey("gone");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.getFilePath(), file());

    // Parsed straight from the disk rather than through the store, so the format itself is
    // checked. The four entries are H_D, bSound, bPush and nLang; "gone" was deleted before the
    // flush.
    const Dictionary* onDisk = Json::parseObject(dir.read("UserDefault.json"));
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->count(), 4u);
    for (const auto& [key, value] : *onDisk) EXPECT_NE(dynamic_cast<const String*>(value), nullptr) << key;
    EXPECT_EQ(static_cast<const String*>(onDisk->objectForKey("bSound"))->getString(), "true");
    EXPECT_EQ(static_cast<const String*>(onDisk->objectForKey("nLang"))->getString(), "-12");

    // reload() replaces what is in memory with what is in the file, so a change without a flush is
    // lost here.
    store.setStringForKey("H_D", "changed but never flushed");
    store.reload();
    EXPECT_EQ(store.getStringForKey("H_D"), "encoded \"text\"");
    EXPECT_TRUE(store.getBoolForKey("bSound"));
    // The default is the opposite of the stored value, so a false can only come from the file.
    EXPECT_FALSE(store.getBoolForKey("bPush", true));
    EXPECT_EQ(store.getIntegerForKey("nLang"), -12);
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(UserDefaultTest, MissingOrMalformedValuesGiveTheDefault) {
    EXPECT_FALSE(store.hasKey("x"));
    EXPECT_EQ(store.getStringForKey("x", "def"), "def");
    store.setStringForKey("word", "yes");
    // Past the largest 32-bit int, 2147483647: the default is given, not a number cut to fit.
    store.setStringForKey("big", "99999999999");
    // Leading digits are not enough, the whole text has to be a number; otherwise this would give
    // 12.
    store.setStringForKey("partly", "12abc");
    // "yes" is not a bool to the store. Asking with both defaults shows that the answer follows
    // the default and is not a fixed false.
    EXPECT_TRUE(store.getBoolForKey("word", true));
    EXPECT_FALSE(store.getBoolForKey("word", false));
    EXPECT_EQ(store.getIntegerForKey("big", 5), 5);
    EXPECT_EQ(store.getIntegerForKey("partly", 5), 5);
    EXPECT_EQ(store.getIntegerForKey("missing", 7), 7);
}

TEST_F(UserDefaultTest, EachWritableFolderHasItsOwnStore) {
    store.setStringForKey("k", "first folder");
    ASSERT_TRUE(store.flush());
    TempFolder other;
    // The new path counts from the reload() after it. The first folder's file stays untouched and
    // is read again when the path returns.
    FileUtils::shared().setWritablePath(other.path());
    store.reload();
    EXPECT_FALSE(store.hasKey("k"));
    FileUtils::shared().setWritablePath(dir.path());
    store.reload();
    EXPECT_EQ(store.getStringForKey("k"), "first folder");
}

TEST_F(UserDefaultTest, ACrashBeforeTheRenameKeepsTheOldFileWhole) {
    store.setStringForKey("C_D", "old");
    ASSERT_TRUE(store.flush());
    const std::string oldBytes = dir.read("UserDefault.json");

    store.setStringForKey("C_D", "new");
    store.setStringForKey("extra", "new too");
    // Arms the next write only: it stops after the temporary file is written and before the
    // rename, the step that would put the new text in place of the old.
    store.simulateCrashBeforeRename(true);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(dir.read("UserDefault.json"), oldBytes);
    EXPECT_EQ(leftovers(), 1u);   // the new text got as far as the temporary file

    store.reload();   // as the next start of the program would: the leftover goes
    EXPECT_EQ(leftovers(), 0u);
    EXPECT_EQ(store.getStringForKey("C_D"), "old");
    EXPECT_FALSE(store.hasKey("extra"));

    store.setStringForKey("C_D", "new");   // the crash was one flush only
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(leftovers(), 0u);
    store.reload();
    EXPECT_EQ(store.getStringForKey("C_D"), "new");
}

TEST_F(UserDefaultTest, FlushReportsFailureAndLeavesNoTemporaryFile) {
    // SetUp has already reloaded an empty folder, so the store meets this obstacle at the write
    // and not while reading. With something inside it, the folder cannot be replaced by renaming a
    // file onto it.
    std::filesystem::create_directories(dir / "UserDefault.json/taken");   // a folder where the file goes
    store.setStringForKey("k", "lost");
    // Drops earlier lines, so the check below sees only what the flush itself logged.
    logLines.clear();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(logLines.empty());
    EXPECT_EQ(leftovers(), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "UserDefault.json/taken"));
}

TEST_F(UserDefaultTest, FlushesInsideABatchAreOneWriteWhenTheOutermostBatchEnds) {
    store.setStringForKey("M_D", "old wallet");
    ASSERT_TRUE(store.flush());
    const std::string before = dir.read("UserDefault.json");
    // The store outlives single tests and its count goes on, so the checks compare with this start
    // and not with fixed numbers.
    const int writes = store.getWriteCount();
    {
        const UserDefault::Batch outer;
        store.setStringForKey("M_D", "paid");
        // Inside a batch a true from flush() does not mean that the file was written, only that
        // the flush was taken note of.
        EXPECT_TRUE(store.flush());
        {
            const UserDefault::Batch inner;
            store.setStringForKey("HERO_D", "bought");
            EXPECT_TRUE(store.flush());
        }
        // The end of the inner batch wrote nothing, as the outer one is still open.
        EXPECT_TRUE(store.isInBatch());
        EXPECT_EQ(dir.read("UserDefault.json"), before);   // nothing half-done reaches the file
        EXPECT_EQ(store.getWriteCount(), writes);
    }
    EXPECT_FALSE(store.isInBatch());
    // Two flushes, one in each batch, came to a single write when the outer batch ended.
    EXPECT_EQ(store.getWriteCount(), writes + 1);
    store.reload();
    EXPECT_EQ(store.getStringForKey("M_D"), "paid");
    EXPECT_EQ(store.getStringForKey("HERO_D"), "bought");

    { const UserDefault::Batch idle; }   // a batch that flushed nothing writes nothing
    EXPECT_EQ(store.getWriteCount(), writes + 1);
}

// a launch's batch is written beside the frames that follow it: it lands whole, before any write
// made after it, and tells how it went like any other
TEST_F(UserDefaultTest, ABatchWrittenBesideLandsBeforeLaterWritesAndTellsHowItWent) {
    store.setStringForKey("M_D", "old wallet");
    ASSERT_TRUE(store.flush());
    const int writes = store.getWriteCount();
    {
        UserDefault::Batch launch;
        store.setStringForKey("M_D", "defaults");
        EXPECT_TRUE(store.flush());
        // Called before the batch ends, as the write happens at the closing brace; this only
        // chooses how it is done.
        launch.writeBeside();
    }
    EXPECT_EQ(store.getWriteCount(), writes + 1);
    store.setStringForKey("HERO_D", "bought later");
    // This later write must not be overtaken by the one beside it: if the older text landed last,
    // HERO_D would be missing after the reload.
    ASSERT_TRUE(store.flush());
    store.reload();
    EXPECT_EQ(store.getStringForKey("M_D"), "defaults");
    EXPECT_EQ(store.getStringForKey("HERO_D"), "bought later");
    EXPECT_EQ(store.getLastWriteError(), 0);

    // one that fails says so, and leaves the old file as it was
    std::filesystem::remove(file());
    std::filesystem::create_directories(dir / "UserDefault.json/taken");
    {
        UserDefault::Batch launch;
        store.setStringForKey("M_D", "lost");
        // True although the write is going to fail: it is made after this call has returned, so
        // the failure is told by getLastWriteError() alone.
        EXPECT_TRUE(store.flush());
        launch.writeBeside();
    }
    EXPECT_EQ(store.getLastWriteError(), EISDIR);
    EXPECT_EQ(leftovers(), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "UserDefault.json/taken"));
}

TEST_F(UserDefaultTest, ACrashInsideABatchLosesTheWholeBatchAndNothingElse) {
    store.setStringForKey("M_D", "10 coins");
    store.setStringForKey("HERO_D", "hero 1");
    ASSERT_TRUE(store.flush());
    {
        const UserDefault::Batch batch;
        store.setStringForKey("M_D", "0 coins");
        store.flush();
        store.setStringForKey("HERO_D", "hero 1 and 2");
        store.flush();
        // Armed inside the batch, since the two flushes above wrote nothing and the only write
        // comes at the closing brace. It carries both values, so the reload finds both old ones
        // and never "0 coins" beside "hero 1".
        store.simulateCrashBeforeRename(true);
    }
    store.reload();
    EXPECT_EQ(store.getStringForKey("M_D"), "10 coins");
    EXPECT_EQ(store.getStringForKey("HERO_D"), "hero 1");
}

TEST_F(UserDefaultTest, FlushFailsWhenTheWritableFolderCannotExist) {
    FileUtils::shared().setWritablePath(dir / "data");
    store.reload();
    // remove() does nothing when the path does not exist, so this works whether or not the folder
    // has been made by now. A plain file then takes its name, and nothing can be created below a
    // plain file.
    std::filesystem::remove(dir / "data");
    dir.write("data", "a file where the folder should be");
    store.setStringForKey("k", "v");
    EXPECT_FALSE(store.flush());
}

TEST_F(UserDefaultTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // No case is a whole JSON object of strings: plain words, an empty file, an array, an object
    // without its end, a bare string. The last one has its length given because the text would
    // otherwise stop at the zero byte after b.
    const std::string damaged[] = {
        "garbage", "", "[\"a\"]", "{\"a\":\"b\"", "NODATA", "\"a\"", std::string("{\"a\":\"b\0\"}", 11),
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        // A new folder for each case, so each damaged copy gets the name without a suffix although
        // the clock stands still.
        TempFolder folder;
        FileUtils::shared().setWritablePath(folder.path());
        folder.write("UserDefault.json", content);
        logLines.clear();
        store.reload();

        // The object without its end does hold "a", but no value is taken from a text that does
        // not parse as a whole.
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_FALSE(logLines.empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "UserDefault.json"));
        EXPECT_EQ(folder.read(damagedName()), content);

        store.setStringForKey("fresh", "1");   // the new store never lands on the damaged copy
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(folder.read(damagedName()), content);
    }
}

TEST_F(UserDefaultTest, AFileWithValuesThatAreNotTextKeepsItsTextValuesAndACopyOfItAll) {
    // Unlike damaged text, these parse, so the store keeps the entries that are strings. It does
    // not look into nested objects: "b" in the second case is not kept. The third case keeps
    // nothing and is copied aside all the same.
    const struct {
        std::string content;
        std::map<std::string, std::string> kept;
    } cases[] = {
        {"{\"M_D\":\"wallet\",\"nCoin\":12}", {{"M_D", "wallet"}}},
        {"{\"a\":{\"b\":\"c\"},\"H_D\":\"profile\",\"x\":null}", {{"H_D", "profile"}}},
        {"{\"only\":[1]}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        TempFolder folder;
        FileUtils::shared().setWritablePath(folder.path());
        folder.write("UserDefault.json", c.content);
        logLines.clear();
        store.reload();

        for (const auto& [key, value] : c.kept) EXPECT_EQ(store.getStringForKey(key), value);
        EXPECT_FALSE(store.hasKey("nCoin"));
        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_FALSE(logLines.empty());
        EXPECT_EQ(folder.read(damagedName()), c.content);   // byte for byte

        store.reload();   // the file now holds only the good values: no second copy
        // With the clock fixed, a second copy would have to be named "-1", so its absence shows
        // that none was made.
        EXPECT_FALSE(std::filesystem::exists(folder / damagedName("-1")));
        for (const auto& [key, value] : c.kept) EXPECT_EQ(store.getStringForKey(key), value);
    }
}

TEST_F(UserDefaultTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    // All three damages fall in the same second and compete for one name; each later copy has to
    // take the next free suffix.
    dir.write("UserDefault.json", "first damage");
    store.reload();
    dir.write("UserDefault.json", "second damage");
    store.reload();
    dir.write("UserDefault.json", "third damage");
    store.reload();
    EXPECT_EQ(dir.read(damagedName()), "first damage");
    EXPECT_EQ(dir.read(damagedName("-1")), "second damage");
    EXPECT_EQ(dir.read(damagedName("-2")), "third damage");
}

TEST_F(UserDefaultTest, AFailedWriteIsToldWithItsErrorAndTheNextFlushTriesAgain) {
    const struct {
        const char* name;
        // The caller holds the fault through the returned pointer, and dropping that pointer ends
        // it, whatever type is behind the void.
        std::function<std::shared_ptr<void>(TempFolder&)> fail;   // the fault, undone when dropped
        int error;
    } cases[] = {
        {"a full disk", [](TempFolder&) { return std::make_shared<FileSizeLimit>(16); }, EFBIG},
        {"a folder where the file goes",
         [](TempFolder& folder) {
             std::filesystem::remove(folder / "UserDefault.json");
             std::filesystem::create_directories(folder / "UserDefault.json/taken");
             // A shared_ptr runs its deleter even for a null pointer, so this one exists only for
             // the clean-up. It refers to the folder, which therefore has to outlive it.
             return std::shared_ptr<void>(nullptr, [&folder](void*) {
                 std::filesystem::remove_all(folder / "UserDefault.json");
             });
         },
         EISDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        FileUtils::shared().setWritablePath(folder.path());
        store.reload();
        store.setStringForKey("before", "saved");
        // Gives the folder case a file to remove, and both cases an older state that the failures
        // must not harm.
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(store.getLastWriteError(), 0);
        {
            const std::shared_ptr<void> fault = c.fail(folder);
            store.setStringForKey("during", "kept in memory");
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(store.getLastWriteError(), c.error);
            const int writes = store.getWriteCount();
            EXPECT_FALSE(store.flush());                   // tried again, failing again
            // Failed attempts are counted too, so the count shows that the second flush really
            // tried again and did not just repeat the first answer.
            EXPECT_EQ(store.getWriteCount(), writes + 1);
            EXPECT_EQ(store.getLastWriteError(), c.error);
        }
        // Nothing was set since the failures, so the store has to remember by itself that "during"
        // is still unsaved.
        EXPECT_TRUE(store.flush());                        // the fault gone, the next save lands whole
        EXPECT_EQ(store.getLastWriteError(), 0);
        store.reload();
        EXPECT_EQ(store.getStringForKey("before"), "saved");
        EXPECT_EQ(store.getStringForKey("during"), "kept in memory");
        EXPECT_EQ(leftovers(), 0u);
    }
}

TEST_F(UserDefaultTest, ADamagedFileThatCouldNotBeCopiedAsideIsCopiedAtALaterWriteBeforeItIsReplaced) {
    // 237 bytes, well over the limit of 64 set below. The long note is text, so the store keeps it
    // and the new file would be too long as well.
    const std::string content = "{\"M_D\":\"wallet\",\"nCoin\":12,\"note\":\"" + std::string(200, 'n') + "\"}";
    dir.write("UserDefault.json", content);
    {
        // The limit stops writing, not reading: M_D is still loaded while the copy fails.
        FileSizeLimit full(64);      // no room for the copy
        store.reload();
        EXPECT_EQ(store.getStringForKey("M_D"), "wallet");
        EXPECT_FALSE(std::filesystem::exists(dir / damagedName()));
        store.setStringForKey("H_D", "profile");
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(dir.read("UserDefault.json"), content);   // never written over while no copy exists
        EXPECT_NE(store.getLastWriteError(), 0);
    }
    // With room again, one flush does both steps in order: first the copy of the old bytes, then
    // the new file in their place. The other way round, nCoin would be lost, as the store did not
    // keep it.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getLastWriteError(), 0);
    EXPECT_EQ(dir.read(damagedName()), content);            // byte for byte
    store.reload();
    EXPECT_EQ(store.getStringForKey("M_D"), "wallet");
    EXPECT_EQ(store.getStringForKey("H_D"), "profile");
}

} // namespace

namespace {

// what is at a path, a link not followed
std::filesystem::file_type KindOf(const std::string& path) {
    // With an error code nothing is thrown, and a path with nothing there simply gives a type of
    // its own.
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type();
}

} // namespace

// a store that cannot be read is no damage: it stays where it is, as it is, the store starts empty,
// says why, and never writes over it; nothing waits on a FIFO
TEST_F(UserDefaultTest, AFileThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
    namespace fs = std::filesystem;
    // Each case puts something at the path that gives no contents, with a part of the reason
    // expected in readError(). /proc/self/mem can be opened, but reading it from the start fails
    // because nothing is mapped at address 0.
    const struct {
        const char*         name;
        void              (*make)(const std::string& path);
        const char*         why;
    } cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "folder"},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "not a regular file"},
        {"a read error", [](const std::string& p) { fs::create_symlink("/proc/self/mem", p); }, "Input/output error"},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        FileUtils::shared().setWritablePath(folder.path());
        const std::string path = folder / "UserDefault.json";
        c.make(path);
        // Renaming a file onto a FIFO or a link would succeed and leave a regular file, so
        // comparing the kind afterwards shows whether the store wrote there.
        const fs::file_type before = KindOf(path);
        store.reload();

        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_NE(store.readError().find("cannot read " + path + ": "), std::string::npos) << store.readError();
        EXPECT_NE(store.readError().find(c.why), std::string::npos) << store.readError();
        store.setStringForKey("fresh", "1");
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(KindOf(path), before);
        std::size_t others = 0;
        // Adds one for each entry other than the path itself, so a damaged copy and a leftover
        // temporary file would both show up.
        for (const auto& entry : fs::directory_iterator(folder.path())) others += entry.path() != path;
        EXPECT_EQ(others, 0u) << "moved aside or copied";
    }
    // a readable store after it reads and writes again
    FileUtils::shared().setWritablePath(dir.path());
    // Reading a usable folder clears the error, and with it the refusal to write.
    store.reload();
    EXPECT_EQ(store.readError(), "");
    store.setStringForKey("k", "v");
    EXPECT_TRUE(store.flush());
}
