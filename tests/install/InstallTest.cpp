// The installed game: laid out by cmake --install as a desktop expects, it runs with the folders
// it was built in out of sight; the Debian package made of it installs, starts from its menu entry
// and goes without a trace.
#include "support/PngFile.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = fs::path(QUORVEL_ASSET_DIR).parent_path();
const fs::path kSource = QUORVEL_SOURCE_DIR;
const std::vector<int> kIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};

// a sanitized program leaves the leak check to the suite's own wrapper, which stays in the build
const std::vector<std::string> kRunEnv = {"ASAN_OPTIONS=detect_leaks=0"};

ProgramRun Install(const std::string& prefix, const TempFolder& folder) {
    return RunCommand({QUORVEL_CMAKE_COMMAND, "--install", kBuild.string(), "--prefix", prefix, "--strip"}, folder);
}

// the command in a mount namespace of its own, where the build and source folders are empty
std::vector<std::string> OutOfSight(const std::vector<std::string>& command) {
    std::vector<std::string> argv = {"unshare", "--mount", "--propagation", "private", "sh", "-c",
                                     R"(mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@")",
                                     "sh", kBuild.string(), kSource.string()};
    argv.insert(argv.end(), command.begin(), command.end());
    return argv;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Install, TheInstalledGamePlaysWithItsBuildAndSourceFoldersOutOfSight) {
    TempFolder folder;
    const std::string prefix = folder.path() + "/prefix";
    const ProgramRun installed = Install(prefix, folder);
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;

    // the desktop's places
    EXPECT_TRUE(fs::is_regular_file(prefix + "/bin/quorvel"));
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/quorvel/hd/blank.png"));
    EXPECT_TRUE(fs::is_regular_file(prefix + "/share/quorvel/strings/ko.json"));
    if (fs::exists(kBuild / "java" / "quorvel-host.jar")) {
        EXPECT_TRUE(fs::is_regular_file(prefix + "/share/quorvel/quorvel-host.jar"));
    }
    const std::string entry = ReadAll(prefix + "/share/applications/quorvel.desktop");
    EXPECT_TRUE(Contains(entry, "\nExec=quorvel\n")) << entry;
    EXPECT_TRUE(Contains(entry, "\nIcon=quorvel\n")) << entry;
    EXPECT_TRUE(Contains(entry, "\nStartupWMClass=quorvel\n")) << entry;
    EXPECT_TRUE(Contains(ReadAll(prefix + "/share/metainfo/quorvel.metainfo.xml"), "quorvel.desktop"));
    const std::string manual = ReadAll(prefix + "/share/man/man6/quorvel.6");
    for (const char* option : {"\\-\\-headless", "\\-\\-data\\-dir", "\\-\\-host", "\\-\\-autoplay"})
        EXPECT_TRUE(Contains(manual, option)) << option << " missing from the manual";
    for (const int size : kIconSizes) {
        const std::string icon = prefix + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/quorvel.png";
        const std::optional<PngSize> found = ReadPngSize(icon);
        ASSERT_TRUE(found) << icon;
        EXPECT_EQ(found->width, size) << icon;
        EXPECT_EQ(found->height, size) << icon;
    }
    // nothing in the program names where it was built
    const std::string program = ReadAll(prefix + "/bin/quorvel");
    EXPECT_FALSE(Contains(program, kBuild.string()));
#if !QUORVEL_SANITIZED
    // a sanitized build's checks name their source files by design, for their reports
    EXPECT_FALSE(Contains(program, kSource.string()));
#endif

    if (RunCommand(OutOfSight({"true"}), folder).exitCode != 0)
        GTEST_SKIP() << "unshare cannot make a mount namespace here (it needs root), so the build folder "
                        "cannot be put out of sight";
    // installed: a session of the bot from a fresh data folder, its store and its last frame
    const std::string data = folder.path() + "/data", shot = folder.path() + "/last.png";
    const ProgramRun played = RunCommand(OutOfSight({prefix + "/bin/quorvel", "--headless", "--autoplay", "--seed", "5",
                                                     "--seconds", "40", "--data-dir", data, "--screenshot", shot}),
                                         folder, kRunEnv);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_TRUE(StoredRecords(data).count("S_D")) << "no score record stored";
    const std::optional<PngSize> frame = ReadPngSize(shot);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, 788);

    // a build folder's program and assets moved elsewhere run the same
    const fs::path moved = folder.path() + "/moved";
    fs::create_directories(moved);
    fs::copy(kBuild / "quorvel", moved / "quorvel");
    fs::copy(kBuild / "assets", moved / "assets", fs::copy_options::recursive);
    const ProgramRun fromMoved = RunCommand(
        OutOfSight({(moved / "quorvel").string(), "--headless", "--seconds", "3", "--data-dir", data + "-moved"}),
        folder, kRunEnv);
    EXPECT_EQ(fromMoved.exitCode, 0) << fromMoved.err;
}

TEST(Install, AProgramWithoutItsAssetsSaysWhereItLooked) {
    TempFolder folder;
    const fs::path lonely = folder.path() + "/lonely/bin/quorvel";
    fs::create_directories(lonely.parent_path());
    fs::copy(kBuild / "quorvel", lonely);
    const ProgramRun run = RunCommand({lonely.string(), "--headless", "--seconds", "1", "--data-dir",
                                       folder.path() + "/data"}, folder, kRunEnv);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, folder.path() + "/lonely/bin/assets/hd/blank.png")) << run.err;
    EXPECT_TRUE(Contains(run.err, folder.path() + "/lonely/share/quorvel/hd/blank.png")) << run.err;
}

TEST(Install, TheDebianPackageInstallsStartsFromItsMenuEntryAndGoesWithoutATrace) {
#if QUORVEL_SANITIZED
    GTEST_SKIP() << "the package is made of the normal build, not of a sanitized one";
#endif
    TempFolder folder;
    if (RunCommand({"sh", "-c", "command -v dpkg-deb && command -v dpkg-shlibdeps && command -v lintian"}, folder)
            .exitCode != 0)
        GTEST_SKIP() << "dpkg-deb, dpkg-shlibdeps or lintian is missing: ./scripts/setup package installs them";
    const ProgramRun made = RunCommand({(kSource / "scripts" / "package").string(), "--check", kBuild.string()}, folder);
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    EXPECT_FALSE(Contains(made.err, " E: ")) << made.err;
    std::string deb;   // the last line names it
    std::istringstream lines(made.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) deb = line;

    const ProgramRun contents = RunCommand({"dpkg-deb", "--contents", deb}, folder);
    ASSERT_EQ(contents.exitCode, 0) << contents.err;
    std::vector<std::string> listed = {"./usr/games/quorvel", "./usr/share/applications/quorvel.desktop",
                                       "./usr/share/metainfo/quorvel.metainfo.xml",
                                       "./usr/share/man/man6/quorvel.6.gz", "./usr/share/quorvel/hd/blank.png",
                                       "./usr/share/doc/quorvel/copyright"};
    for (const int size : kIconSizes)
        listed.push_back("./usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                         "/apps/quorvel.png");
    for (const std::string& file : listed) EXPECT_TRUE(Contains(contents.out, file + "\n")) << file;

    // into a scratch root with a dpkg database of its own; the libraries are this machine's
    const std::string root = folder.path() + "/root";
    fs::create_directories(root + "/var/lib/dpkg/updates");
    fs::create_directories(root + "/var/lib/dpkg/info");
    { std::ofstream(root + "/var/lib/dpkg/status"); }
    const ProgramRun unpacked = RunCommand({"dpkg", "--root=" + root, "--force-depends", "--install", deb}, folder);
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.out << unpacked.err;

    // started as the menu starts it: the entry's Exec, found among the games
    const std::string entry = ReadAll(root + "/usr/share/applications/quorvel.desktop");
    const std::size_t exec = entry.find("\nExec=");
    ASSERT_NE(exec, std::string::npos) << entry;
    const std::string command = entry.substr(exec + 6, entry.find_first_of(" \n", exec + 6) - exec - 6);
    const ProgramRun started = RunCommand({root + "/usr/games/" + command, "--headless", "--autoplay", "--seconds",
                                           "10", "--data-dir", folder.path() + "/data"}, folder, kRunEnv);
    EXPECT_EQ(started.exitCode, 0) << started.err;
    EXPECT_TRUE(StoredRecords(folder.path() + "/data").count("H_D"));

    const ProgramRun purged = RunCommand({"dpkg", "--root=" + root, "--purge", "quorvel"}, folder);
    ASSERT_EQ(purged.exitCode, 0) << purged.out << purged.err;
    EXPECT_FALSE(fs::exists(root + "/usr")) << "the package left files or folders behind";
}

} // namespace
