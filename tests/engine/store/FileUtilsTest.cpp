// File lookup over roots and search paths, whole-file reading and writing, the writable folder.
#include "engine/store/FileUtils.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using engine::FileUtils;

// Two roots, each with an "hd" search folder:
//   A/hd/a.png  A/a.png  A/b.png  A/hd/d.png/ (a folder)
//   B/hd/b.png  B/c.png  B/d.png
class FileLookupTest : public ::testing::Test {
protected:
    // Each file holds its own relative name, so reading it also tells which of the copies was
    // found.
    void SetUp() override {
        for (const char* name : {"A/hd/a.png", "A/a.png", "A/b.png", "B/hd/b.png", "B/c.png", "B/d.png"})
            tree.write(name, name);
        // Takes the place where "d.png" is looked for first, to show that the lookup checks for a
        // regular file and not merely for a name.
        std::filesystem::create_directories(tree / "A/hd/d.png");
        files.setResourceRoots({tree / "A", tree / "B"});
        files.setSearchPaths({"hd"});
    }
    // FileUtils is one shared object. Roots left behind would point later tests at a folder that
    // has been deleted.
    void TearDown() override {
        files.setResourceRoots({});
        files.setSearchPaths({});
    }
    TempFolder tree;
    FileUtils& files = FileUtils::shared();
};

TEST_F(FileLookupTest, SearchPathsComeBeforeTheRootAndEarlierRootsWin) {
    // The order is root by root, and within a root the search paths before the bare folder.
    // "b.png" is tried at A/hd, then found at A, before B/hd is looked at. "d.png" passes the
    // folder in A/hd, then A and B/hd, where there is nothing, and ends at B.
    const struct { const char* name; std::string expected; } cases[] = {
        {"a.png", tree / "A/hd/a.png"},   // search path before the bare root
        {"b.png", tree / "A/b.png"},      // root A, even bare, before root B
        {"c.png", tree / "B/c.png"},
        {"d.png", tree / "B/d.png"},      // a folder of that name is not a file
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
}

TEST_F(FileLookupTest, AbsolutePathsStandForThemselves) {
    EXPECT_EQ(files.fullPathForFilename(tree / "B/hd/b.png"), tree / "B/hd/b.png");
    // A full path is not retried under the roots: if nothing is there, the answer is empty.
    EXPECT_EQ(files.fullPathForFilename(tree / "B/nothing.png"), "");
    EXPECT_TRUE(files.isFileExist(tree / "B/c.png"));
    EXPECT_TRUE(files.isFileExist("c.png"));
    EXPECT_FALSE(files.isFileExist("nothing.png"));
    EXPECT_FALSE(files.isFileExist(tree / "A/hd"));
}

TEST_F(FileLookupTest, SearchPathsAreTriedInOrder) {
    tree.write("A/sd/a.png", "sd");
    files.setSearchPaths({"sd", "hd"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), tree / "A/sd/a.png");
    files.setSearchPaths({"hd/", "sd"});   // a trailing slash changes nothing
    EXPECT_EQ(files.fullPathForFilename("a.png"), tree / "A/hd/a.png");
}

TEST_F(FileLookupTest, ALanguageFolderComesFirstAndAnAnswerNeverOutlivesTheSearchPaths) {
    tree.write("A/hd/ko/a.png", "ko");
    // The call yields "hd/ko" and then "hd", so a file without a form in that language falls
    // through to the shared folder and then to the root.
    files.setSearchPaths(FileUtils::languageSearchPaths("hd", "ko"));
    EXPECT_EQ(files.fullPathForFilename("a.png"), tree / "A/hd/ko/a.png");
    EXPECT_EQ(files.fullPathForFilename("b.png"), tree / "A/b.png") << "no Korean form: the shared one";
    // a remembered answer: asked again after the file is gone, the lookup does not go to the disk
    std::filesystem::remove(tree / "A/hd/ko/a.png");
    EXPECT_EQ(files.fullPathForFilename("a.png"), tree / "A/hd/ko/a.png");
    // but another language, or other roots, start over
    tree.write("A/hd/ko/a.png", "ko");
    // The file is back on disk, so the different answer comes from the search paths alone. It also
    // shows that setting them forgets the remembered path, which is still a file.
    files.setSearchPaths(FileUtils::languageSearchPaths("hd", "en"));
    EXPECT_EQ(files.fullPathForFilename("a.png"), tree / "A/hd/a.png");
    files.setSearchPaths(FileUtils::languageSearchPaths("hd", "ko"));
    EXPECT_EQ(files.fullPathForFilename("a.png"), tree / "A/hd/ko/a.png");
    files.setResourceRoots({tree / "B"});
    // Root B has no "a.png" in any folder, so only a remembered path from A could answer here.
    EXPECT_EQ(files.fullPathForFilename("a.png"), "");
}

TEST_F(FileLookupTest, AFileNotFoundIsLookedForAgainLater) {
    // Only hits are remembered. If this miss were kept, the file written next would stay invisible
    // until the roots or search paths were set again.
    EXPECT_EQ(files.fullPathForFilename("late.png"), "");
    tree.write("B/hd/late.png", "written since");
    EXPECT_EQ(files.fullPathForFilename("late.png"), tree / "B/hd/late.png");
}

// assets stay while the game runs, so a full path found once is not looked for again; what the game
// writes, and anything outside the roots, is
TEST_F(FileLookupTest, FullPathsOfAssetsAreRememberedButNotThoseOfWrittenOrOutsideFiles) {
    TempFolder outside;
    outside.write("o.png", "o");
    tree.write("A/data/w.json", "w");
    const std::string previous = files.getWritablePath();
    // The writable folder lies inside root A on purpose: w.json is below a root and below the
    // writable path at once, and the second must win, so it is looked up on disk each time.
    files.setWritablePath(tree / "A/data");
    const std::string answer = files.fullPathForFilename("c.png");   // found by name: B/c.png
    const std::string asset = tree / "A/hd/a.png";                   // asked for by its full path
    const std::string written = tree / "A/data/w.json";
    const std::string other = outside / "o.png";
    // This first pass is what makes the lookup remember. The files are then deleted, so a path
    // that still comes back can only be a remembered one.
    for (const std::string& path : {answer, asset, written, other}) ASSERT_TRUE(files.isFileExist(path)) << path;
    for (const std::string& path : {answer, asset, written, other}) std::filesystem::remove(path);
    EXPECT_EQ(files.fullPathForFilename(answer), answer);
    EXPECT_EQ(files.fullPathForFilename(asset), asset);
    EXPECT_EQ(files.fullPathForFilename(written), "") << "the game's own files come and go";
    EXPECT_EQ(files.fullPathForFilename(other), "");
    // new roots start over
    files.setResourceRoots({tree / "A", tree / "B"});
    // The roots are the same two as before, yet setting them is enough to drop what was
    // remembered.
    EXPECT_EQ(files.fullPathForFilename(asset), "");
    files.setWritablePath(previous);
}

// The code is cut at the first "-" or "_" and put in lower case, so "KO_kr.UTF-8" becomes "ko".
// Codes of two and three letters get a folder of their own; one letter, a whole word or a path
// such as "../x" leave just the shared folder, so the setting cannot lead out of it.
TEST(FileUtilsTest, LanguageSearchPathsTakeTheLanguageCodeOnly) {
    const struct { const char* language; std::vector<std::string> paths; } cases[] = {
        {"ko", {"hd/ko", "hd"}},
        {"ko-KR", {"hd/ko", "hd"}},
        {"KO_kr.UTF-8", {"hd/ko", "hd"}},
        {"fil", {"hd/fil", "hd"}},
        {"", {"hd"}},
        {"k", {"hd"}},
        {"../x", {"hd"}},
        {"english", {"hd"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUtils::languageSearchPaths("hd", c.language), c.paths) << c.language;
}

TEST_F(FileLookupTest, WithoutRootsTheCurrentFolderIsTheRoot) {
    files.setResourceRoots({});
    const auto previous = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back before anything is
    // compared. Both lookups have to happen in between.
    std::filesystem::current_path(tree / "A");
    const std::string found = files.fullPathForFilename("a.png");
    const std::string content = files.getStringFromFile("b.png");
    std::filesystem::current_path(previous);
    // The system reports the current folder with links resolved, while the temporary path may
    // still contain some. canonical brings the expected path to the same form.
    EXPECT_EQ(std::filesystem::path(found), std::filesystem::canonical(tree / "A/hd/a.png"));
    EXPECT_EQ(content, "A/b.png");
}

TEST_F(FileLookupTest, ReadsWholeFilesFoundByLookup) {
    EXPECT_EQ(files.getStringFromFile("a.png"), "A/hd/a.png");
    // The length is given because the zero byte would otherwise end the string after "x".
    const std::string binary("x\0y\xff", 4);
    tree.write("A/hd/bin.dat", binary);
    const std::vector<uint8_t> data = files.getDataFromFile("bin.dat");
    EXPECT_EQ(std::string(data.begin(), data.end()), binary);
    EXPECT_EQ(files.getStringFromFile("missing.png"), "");
    EXPECT_TRUE(files.getDataFromFile("missing.png").empty());
    // a folder opens as a file does, and says it is endless
    std::vector<uint8_t> folder{1};
    EXPECT_FALSE(FileUtils::readBytes(tree / "A/hd/d.png", folder));
    EXPECT_TRUE(folder.empty());
}

// a file is read to its end whatever size the system gives it, and what is no regular file is
// refused with the reason, at once (a FIFO with no writer would otherwise hold the open forever)
TEST(FileUtilsTest, ReadsRegularFilesToTheirEndAndRefusesTheRestWithTheReason) {
    TempFolder dir;
    dir.write("big.txt", std::string(10000, 'b'));
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    const struct {
        std::string         path;
        bool                read;
        const char*         textOrWhy;  // the start of the text read, or the reason
    } cases[] = {
        {dir / "big.txt", true, "bbbb"},
        {"/proc/self/status", true, "Name:"},   // the system says it is empty
        {dir / "fifo", false, "not a regular file"},
        {dir.path(), false, "folder"},
        {"/dev/zero", false, "not a regular file"},
        {"/proc/self/mem", false, "Input/output error"},
        {dir / "missing", false, "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text = "old", why;
        EXPECT_EQ(FileUtils::readText(c.path, text, why), c.read) << why;
        if (c.read) {
            EXPECT_EQ(text.rfind(c.textOrWhy, 0), 0u) << text.substr(0, 40);
            if (c.path == dir / "big.txt") {
                EXPECT_EQ(text.size(), 10000u);
            }
        } else {
            EXPECT_TRUE(text.empty());
            EXPECT_NE(why.find(c.textOrWhy), std::string::npos) << why;
        }
    }
}

TEST(FileUtilsTest, WriteStringReplacesTheFileAndFailsWithoutAFolder) {
    TempFolder dir;
    FileUtils& files = FileUtils::shared();
    ASSERT_TRUE(files.writeStringToFile("first", dir / "out.txt"));
    // The second write must replace the text and not add to it.
    ASSERT_TRUE(files.writeStringToFile("second", dir / "out.txt"));
    EXPECT_EQ(dir.read("out.txt"), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt.tmp"));
    EXPECT_FALSE(files.writeStringToFile("x", dir / "no/such/folder/out.txt"));
}

TEST(FileUtilsTest, WritablePathIsCreatedAndEndsWithASlash) {
    TempFolder dir;
    FileUtils& files = FileUtils::shared();
    const std::string previous = files.getWritablePath();
    files.setWritablePath(dir / "deep/er/data");
    // The slash is added when missing and, as the next case shows, not doubled when given. Callers
    // can append a file name directly.
    EXPECT_EQ(files.getWritablePath(), dir / "deep/er/data/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "deep/er/data"));
    files.setWritablePath(dir / "other/");
    EXPECT_EQ(files.getWritablePath(), dir / "other/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "other"));
    files.setWritablePath(previous);
}

TEST(FileUtilsTest, DefaultWritablePathFollowsXdgThenHome) {
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(FileUtils::defaultWritablePath("a-game"), "/xdg/data/a-game/");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(FileUtils::defaultWritablePath("a-game"), "/home/player/.local/share/a-game/");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileUtils::defaultWritablePath("a-game"), "/home/player/.local/share/a-game/");
    // no home: nothing, rather than a folder relative to wherever the program started
    for (const char* home : {"", "relative"}) {
        ::setenv("HOME", home, 1);
        EXPECT_EQ(FileUtils::defaultWritablePath("a-game"), "") << home;
    }
    ::unsetenv("HOME");
    EXPECT_EQ(FileUtils::defaultWritablePath("a-game"), "");
}

} // namespace
