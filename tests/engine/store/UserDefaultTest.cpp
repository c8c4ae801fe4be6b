// The settings store: values across reloads, crash safety of flush, damaged files moved aside.
#include "engine/store/UserDefault.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"
#include "TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr double kNow = 1700000000.5;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        Clock::shared().set(kNow);
        FileUtils::shared().setWritablePath(dir.path());
        store.reload();
    }
    void TearDown() override {
        setLogSink({});
        AutoreleasePool::shared().drain();
    }
    std::string file() const { return dir / "UserDefault.json"; }
    std::string damagedName(const std::string& suffix = "") const {
        return "UserDefault.json.damaged-1700000000" + suffix;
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

    const Dictionary* onDisk = Json::parseObject(dir.read("UserDefault.json"));
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(onDisk->count(), 4u);
    for (const auto& [key, value] : *onDisk) EXPECT_NE(dynamic_cast<const String*>(value), nullptr) << key;
    EXPECT_EQ(static_cast<const String*>(onDisk->objectForKey("bSound"))->getString(), "true");
    EXPECT_EQ(static_cast<const String*>(onDisk->objectForKey("nLang"))->getString(), "-12");

    store.setStringForKey("H_D", "changed but never flushed");
    store.reload();
    EXPECT_EQ(store.getStringForKey("H_D"), "encoded \"text\"");
    EXPECT_TRUE(store.getBoolForKey("bSound"));
    EXPECT_FALSE(store.getBoolForKey("bPush", true));
    EXPECT_EQ(store.getIntegerForKey("nLang"), -12);
    EXPECT_FALSE(store.hasKey("gone"));
}

TEST_F(UserDefaultTest, MissingOrMalformedValuesGiveTheDefault) {
    EXPECT_FALSE(store.hasKey("x"));
    EXPECT_EQ(store.getStringForKey("x", "def"), "def");
    store.setStringForKey("word", "yes");
    store.setStringForKey("big", "99999999999");
    store.setStringForKey("partly", "12abc");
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
    store.simulateCrashBeforeRename(true);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(dir.read("UserDefault.json"), oldBytes);
    EXPECT_TRUE(std::filesystem::exists(file() + ".tmp"));   // the new text got as far as the temporary file

    store.reload();   // as the next start of the program would
    EXPECT_EQ(store.getStringForKey("C_D"), "old");
    EXPECT_FALSE(store.hasKey("extra"));

    store.setStringForKey("C_D", "new");   // the crash was one flush only
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(std::filesystem::exists(file() + ".tmp"));
    store.reload();
    EXPECT_EQ(store.getStringForKey("C_D"), "new");
}

TEST_F(UserDefaultTest, FlushReportsFailureAndLeavesTheOldFile) {
    store.setStringForKey("k", "kept");
    ASSERT_TRUE(store.flush());
    const std::string oldBytes = dir.read("UserDefault.json");
    std::filesystem::create_directory(file() + ".tmp");   // the temporary file cannot be made
    store.setStringForKey("k", "lost");
    logLines.clear();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(logLines.empty());
    EXPECT_EQ(dir.read("UserDefault.json"), oldBytes);
}

TEST_F(UserDefaultTest, FlushFailsWhenTheWritableFolderCannotExist) {
    FileUtils::shared().setWritablePath(dir / "data");
    store.reload();
    std::filesystem::remove(dir / "data");
    dir.write("data", "a file where the folder should be");
    store.setStringForKey("k", "v");
    EXPECT_FALSE(store.flush());
}

TEST_F(UserDefaultTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "garbage", "", "[\"a\"]", "{\"nCoin\":12}", "{\"a\":\"b\"", "NODATA", "{\"a\":{\"b\":\"c\"}}",
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        TempFolder folder;
        FileUtils::shared().setWritablePath(folder.path());
        folder.write("UserDefault.json", content);
        logLines.clear();
        store.reload();

        EXPECT_FALSE(store.hasKey("a"));
        EXPECT_FALSE(store.hasKey("nCoin"));
        EXPECT_FALSE(logLines.empty());
        EXPECT_FALSE(std::filesystem::exists(folder / "UserDefault.json"));
        EXPECT_EQ(folder.read(damagedName()), content);

        store.setStringForKey("fresh", "1");   // the new store never lands on the damaged copy
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(folder.read(damagedName()), content);
    }
}

TEST_F(UserDefaultTest, AnEarlierDamagedCopyIsNeverOverwritten) {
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

} // namespace
