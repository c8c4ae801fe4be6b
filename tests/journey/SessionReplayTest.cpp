// A session recorded from a fresh install, kept with the tests, replays to the store it ended in
// when it was recorded: whatever changes what the same input does shows here first.
//
// After a deliberate change to the game, record it again: QUORVEL_RECORD_SESSION=1 makes this test
// play the session anew with the bot and rewrite both kept files beside it.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSession = std::string(QUORVEL_TEST_DIR) + "/sessions/first-minutes.txt";
const std::string kStore = std::string(QUORVEL_TEST_DIR) + "/sessions/first-minutes.store";
// how the kept session is made: consent asked, the bot's four minutes from a fresh install
const std::vector<std::string> kRecording = {"--headless", "--autoplay", "--seed", "3", "--time", "1767225600",
                                             "--lang", "en", "--country", "DE", "--seconds", "240"};

// the options the record says the session was started with
std::vector<std::string> StartedWith(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    const std::string mark = "# started with ";
    while (std::getline(lines, line)) {
        if (line.rfind(mark, 0) != 0) continue;
        std::istringstream words(line.substr(mark.size()));
        std::vector<std::string> options;
        for (std::string word; words >> word;) options.push_back(word);
        return options;
    }
    return {};
}

// a record without its player id, which is made from the data folder's path
std::string WithoutPlayerId(std::string json) {
    const std::string key = "\"strUserId\":\"";
    for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + key.size())) {
        const std::size_t end = json.find('"', at + key.size());
        if (end == std::string::npos) break;
        json.erase(at + key.size(), end - at - key.size());
    }
    return json;
}

// the store, one record a line as "SLOT JSON", the player ids left out
std::string StoreText(const std::string& data) {
    std::string text;
    for (const auto& [slot, json] : StoredRecords(data)) text += slot + " " + WithoutPlayerId(json) + "\n";
    return text;
}

void Record(const TempFolder& folder) {
    const std::string data = folder.path() + "/recorded";
    std::vector<std::string> args = kRecording;
    args.insert(args.end(), {"--data-dir", data, "--record", kSession});
    const ProgramRun run = RunProgram(args, folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ofstream(kStore, std::ios::binary) << StoreText(data);
}

TEST(SessionReplay, TheKeptSessionEndsInTheStoreItWasRecordedWith) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first";
    TempFolder folder;
    if (std::getenv("QUORVEL_RECORD_SESSION")) Record(folder);
    ASSERT_FALSE(HasFatalFailure());

    const std::string script = ReadAll(kSession);
    std::vector<std::string> args = StartedWith(script);
    ASSERT_FALSE(args.empty()) << kSession << " does not say how it was started";
    const std::string data = folder.path() + "/replayed";
    args.insert(args.end(), {"--data-dir", data, "--script", kSession});
    const ProgramRun run = RunProgram(args, folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // record by record, so a difference names its slot
    std::map<std::string, std::string> expected, replayed;
    const auto bySlot = [](const std::string& text, std::map<std::string, std::string>& out) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) out[line.substr(0, line.find(' '))] = line;
    };
    bySlot(ReadAll(kStore), expected);
    bySlot(StoreText(data), replayed);
    ASSERT_EQ(expected.size(), 8u) << kStore << " holds no store";
    for (const auto& [slot, line] : expected)
        EXPECT_EQ(replayed[slot], line) << "the replay ends elsewhere; if the game changed on purpose, record the "
                                           "session again with QUORVEL_RECORD_SESSION=1";
    EXPECT_EQ(replayed.size(), expected.size());
}

} // namespace
