// A session recorded by the program and replayed by it, from the same start, ends in the same
// store, byte for byte: every input went into the record, at the frame it came in.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// the options a record's header says its session started with
std::vector<std::string> StartedWith(const std::string& record) {
    const std::string marker = "# started with ";
    const auto at = record.find(marker);
    if (at == std::string::npos) return {};
    std::istringstream line(record.substr(at + marker.size(), record.find('\n', at) - at - marker.size()));
    std::vector<std::string> options;
    for (std::string word; line >> word;) options.push_back(word);
    return options;
}

// the files a session left, without the lock that names its process
std::map<std::string, std::string> LeftIn(const std::string& data) {
    std::map<std::string, std::string> files = ReadFolder(data);
    files.erase(".lock");
    return files;
}

TEST(RecordAndReplay, AReplayedSessionEndsInTheSameFilesByteForByte) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first";
    TempFolder folder;
    const std::string data = folder.path() + "/data", record = folder.path() + "/session.txt";
    // the bot plays; a finger drags now and then, Back opens the quit panel the bot closes, the app
    // leaves the screen and comes back
    const std::string hands = folder.path() + "/hands.txt";
    std::ofstream(hands) << "30 press 60 300\n30.2 move 80 300\n30.4 release 100 300\n50 background\n"
                            "55 foreground\n100 back\n";
    const std::vector<std::string> start = {"--headless", "--seed", "5", "--time", "1767225600", "--data-dir", data};
    std::vector<std::string> played = start;
    played.insert(played.end(), {"--autoplay", "--script", hands, "--seconds", "240", "--record", record});
    std::vector<std::string> replayed = start;
    replayed.insert(replayed.end(), {"--script", record});

    std::map<std::string, std::string> files[2];
    for (int time = 0; time < 2; ++time) {
        std::filesystem::remove_all(data);
        const ProgramRun run = RunProgram(time == 0 ? played : replayed, folder);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        files[time] = ReadFolder(data);
        files[time].erase(".lock");     // it names the process that held the folder
    }

    const std::string script = ReadAll(record);
    for (const char* line : {"# ", " tap ", " press 60 300\n", " move 80 300\n", " release 100 300\n",
                             "50.000 background\n", "55.000 foreground\n", "100.000 back\n", "240.000 quit\n"})
        EXPECT_NE(script.find(line), std::string::npos) << "no \"" << line << "\" in the record";
    ASSERT_TRUE(files[0].count("UserDefault.json"));
    EXPECT_EQ(files[0].size(), files[1].size());
    for (const auto& [file, bytes] : files[0]) EXPECT_TRUE(files[1][file] == bytes) << file << " differs";
}

// unseeded, the session draws a seed of its own; its record names it, and the replay in a fresh
// folder somewhere else is the same player and ends in the same store
TEST(RecordAndReplay, AnUnseededSessionReplaysInAFreshFolderElsewhere) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first";
    TempFolder folder;
    const std::string data = folder.path() + "/played/data", record = folder.path() + "/session.txt";
    std::filesystem::create_directories(data);
    const ProgramRun played = RunProgram({"--headless", "--autoplay", "--seconds", "240", "--data-dir", data,
                                          "--record", record}, folder);
    ASSERT_EQ(played.exitCode, 0) << played.err;

    std::vector<std::string> replay = StartedWith(ReadAll(record));
    ASSERT_GE(replay.size(), 4u) << ReadAll(record);
    ASSERT_EQ(replay[0], "--seed");
    const std::string elsewhere = folder.path() + "/somewhere/else/data";
    replay.insert(replay.end(), {"--data-dir", elsewhere, "--script", record});
    const ProgramRun replayed = RunProgram(replay, folder);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;

    const std::map<std::string, std::string> first = LeftIn(data), second = LeftIn(elsewhere);
    ASSERT_TRUE(first.count("UserDefault.json"));
    ASSERT_TRUE(first.count("games_service.json"));
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [file, bytes] : first) EXPECT_TRUE(second.count(file) && second.at(file) == bytes) << file << " differs";
}

} // namespace
