// Files in a folder others can write to: a planted link is never followed, each write has a
// temporary file of its own, and one program at a time holds a data folder.
#include "engine/store/AtomicFile.h"
#include "engine/store/FolderLock.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(AtomicFileTest, PlantedLinksAtTheTemporaryNamesAreNeverFollowed) {
    TempFolder dir;
    dir.write("victim", "precious");
    const std::string path = dir / "UserDefault.json";
    // a link at the old fixed name and at the first names this process would pick
    std::filesystem::create_symlink(dir / "victim", path + ".tmp");
    const std::string pid = std::to_string(::getpid());
    for (int n = 0; n < 20; ++n)
        std::filesystem::create_symlink(dir / "victim", temporaryPrefix(path) + pid + "-" + std::to_string(n));

    ASSERT_TRUE(writeFileAtomically(path, "the store"));
    EXPECT_EQ(dir.read("victim"), "precious");
    EXPECT_EQ(dir.read("UserDefault.json"), "the store");
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".tmp"));   // left alone, not written through
}

TEST(AtomicFileTest, LeftoversOfACrashedWriteAreRemovedAndLinksAmongThemOnlyUnlinked) {
    TempFolder dir;
    dir.write("victim", "precious");
    const std::string path = dir / "UserDefault.json";
    ASSERT_FALSE(writeFileAtomically(path, "cut short", AtomicWriteStop::BeforeRename));
    std::filesystem::create_symlink(dir / "victim", temporaryPrefix(path) + "planted");
    dir.write("UserDefault.json.other", "not ours");

    EXPECT_EQ(removeTemporaryLeftovers(path), 2);
    EXPECT_EQ(dir.read("victim"), "precious");
    EXPECT_EQ(dir.read("UserDefault.json.other"), "not ours");
    EXPECT_EQ(removeTemporaryLeftovers(path), 0);
}

TEST(FolderLockTest, ASecondHolderIsRefusedWithAMessageUntilTheFirstLetsGo) {
    TempFolder dir;
    {
        const FolderLock first(dir.path());
        ASSERT_TRUE(first.isHeld()) << first.error();
        const FolderLock second(dir.path());
        EXPECT_FALSE(second.isHeld());
        EXPECT_NE(second.error().find(dir.path()), std::string::npos) << second.error();
        EXPECT_NE(second.error().find("process " + std::to_string(::getpid())), std::string::npos) << second.error();

        TempFolder other;   // another folder is free
        EXPECT_TRUE(FolderLock(other.path()).isHeld());
    }
    EXPECT_TRUE(FolderLock(dir.path()).isHeld());
}

TEST(FolderLockTest, AFolderThatCannotHoldALockSaysWhy) {
    TempFolder dir;
    const FolderLock lock(dir / "missing");
    EXPECT_FALSE(lock.isHeld());
    EXPECT_NE(lock.error().find("cannot open the lock file"), std::string::npos) << lock.error();
}

} // namespace
