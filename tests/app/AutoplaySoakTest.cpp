// The bot as the soak of the whole game: half an hour of game time from a fresh install, headless,
// through the built program. It must play like a player who keeps playing (many runs, a good best
// score, a pair bought), log no error, and, for a fixed seed, play the same game every time.
#include "engine/base/Value.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kStart = "1767225600";   // 2026-01-01 00:00 UTC

double NumberAt(const engine::Dictionary* record, const char* key) {
    const auto* number = record ? dynamic_cast<const engine::Number*>(record->objectForKey(key)) : nullptr;
    return number ? number->getDoubleValue() : -1;
}

// the items of a record's list
std::vector<const engine::Dictionary*> Items(const engine::Dictionary* record, const char* key) {
    std::vector<const engine::Dictionary*> items;
    const auto* list = record ? dynamic_cast<const engine::Array*>(record->objectForKey(key)) : nullptr;
    if (!list) return items;
    for (const engine::Ref* item : *list)
        if (const auto* entry = dynamic_cast<const engine::Dictionary*>(item)) items.push_back(entry);
    return items;
}

double BestScore(const std::string& data) {
    double best = -1;
    for (const engine::Dictionary* score : Items(StoredRecord(data, "S_D"), "arScoreList"))
        best = std::max(best, NumberAt(score, "Best_Score"));
    return best;
}

int PairsBought(const std::string& data) {
    int bought = 0;
    for (const engine::Dictionary* hero : Items(StoredRecord(data, "HERO_D"), "arHeroList")) {
        const auto* open = dynamic_cast<const engine::Boolean*>(hero->objectForKey("bIsOpen"));
        bought += open && open->getValue() && NumberAt(hero, "nHeroId") != 1;   // pair 1 comes with the game
    }
    return bought;
}

bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

// the same command twice, from a fresh install each time: the data folder is the same one (the
// player id the host derives from it goes into the store), emptied in between
TEST(AutoplaySoak, HalfAnHourPlaysManyGoodRunsBuysAPairAndRepeatsExactly) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first";
    TempFolder folder;
    const std::string data = folder.path() + "/data";
    const std::vector<std::string> soak = {"--headless", "--autoplay", "--seed", "11", "--time", kStart,
                                           "--seconds", "1800", "--data-dir", data};
    std::map<std::string, std::string> left[2];
    std::map<std::string, std::string> records[2];
    for (int time = 0; time < 2; ++time) {
        std::filesystem::remove_all(data);
        const ProgramRun run = RunProgram(soak, folder);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "") << "the log holds something";
        if (!Sanitized()) {
            EXPECT_LT(run.seconds, 45) << "half an hour of play should take well under a minute";
        }
        left[time] = ReadFolder(data);
        left[time].erase(".lock");      // it names the process that held the folder
        records[time] = StoredRecords(data);
        if (time == 0) {
            EXPECT_GE(NumberAt(StoredRecord(data, "H_D"), "nGameCount"), 25) << "runs played";
            EXPECT_GE(BestScore(data), 40);
            EXPECT_GE(PairsBought(data), 1);
        }
    }

    // the same game: every file it left is the same, byte for byte
    ASSERT_TRUE(left[0].count("UserDefault.json"));
    for (const auto& [slot, json] : records[0]) EXPECT_EQ(json, records[1][slot]) << slot;
    for (const auto& [file, bytes] : left[0]) {
        const auto other = left[1].find(file);
        ASSERT_NE(other, left[1].end()) << file << " is missing the second time";
        EXPECT_TRUE(other->second == bytes) << file << " differs";
    }
    EXPECT_EQ(left[0].size(), left[1].size());
}

} // namespace
