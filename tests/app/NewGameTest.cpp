// Every launch without --seed plays a new game: the bot's runs on two fresh installs end apart,
// where two launches with one seed end the same.
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// the records a game's runs decide: the best scores and the money
struct Outcome {
    std::string             scores;
    std::string             money;
};

std::vector<Outcome> PlayTwice(const std::vector<std::string>& seedOptions, TempFolder& folder) {
    std::vector<std::vector<std::string>> runs;
    for (const char* name : {"/one", "/two"}) {
        std::vector<std::string> args = {"--headless", "--autoplay", "--seconds", "240", "--time", "1767225600",
                                         "--data-dir", folder.path() + name};
        args.insert(args.end(), seedOptions.begin(), seedOptions.end());
        runs.push_back(args);
    }
    std::vector<Outcome> outcomes;
    const std::vector<ProgramRun> done = RunPrograms(runs, folder);
    for (size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].exitCode, 0) << done[i].err;
        const std::map<std::string, std::string> records = StoredRecords(runs[i].at(7));
        outcomes.push_back({records.count("S_D") ? records.at("S_D") : "", records.count("M_D") ? records.at("M_D") : ""});
    }
    return outcomes;
}

TEST(NewGame, TwoUnseededLaunchesPlayDifferentGames) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the quorvel target first";
    TempFolder seeded, unseeded;
    const std::vector<Outcome> same = PlayTwice({"--seed", "3"}, seeded);
    ASSERT_EQ(same.size(), 2u);
    ASSERT_FALSE(same[0].scores.empty());
    EXPECT_EQ(same[0].scores, same[1].scores);
    EXPECT_EQ(same[0].money, same[1].money);

    const std::vector<Outcome> apart = PlayTwice({}, unseeded);
    ASSERT_EQ(apart.size(), 2u);
    ASSERT_FALSE(apart[0].scores.empty());
    // every score of every run and the money they left: equal only if the runs were
    EXPECT_NE(apart[0].scores + apart[0].money, apart[1].scores + apart[1].money) << apart[0].scores;
}

} // namespace
