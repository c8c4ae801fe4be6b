// The store under a crash at any moment: a child process saves a purchase and its payment over and
// over and is killed (SIGKILL) at a random moment, 200 times. After each kill the store loads,
// nothing is called damaged, and every record holds its last or its previous saved state, the
// purchase never without its payment.
#include "RecordTestSupport.h"
#include "StoreFixture.h"

#include "engine/store/AtomicFile.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 200;
constexpr double kStartCoins = 1e9;

// step k of the child: the k-th purchase took one coin and was counted in the profile
struct Records {
    std::unique_ptr<MoneyData> money = Loaded<MoneyData>("M_D");
    std::unique_ptr<GameHeroData> heroes = Loaded<GameHeroData>("HERO_D");
    std::unique_ptr<GameHelperData> profile = Loaded<GameHelperData>("H_D");
};

// saves steps from..., writing each step's number to the pipe once it is in the store; never returns
[[noreturn]] void SaveForever(int from, int pipe) {
    Records records;
    for (int step = from;; ++step) {
        records.money->nCoin = kStartCoins - step;
        records.heroes->nAutoCoin = step;
        records.profile->nGameCount = step;
        GameData::getInstance()->SaveTogether({records.heroes.get(), records.money.get(), records.profile.get()});
        if (::write(pipe, &step, sizeof step) != sizeof step) ::_exit(1);
    }
}

class KillDuringSavesTest : public StoreFixture {};

TEST_F(KillDuringSavesTest, EveryKillLeavesTheLastOrThePreviousSaveWholeAndNeverAMix) {
    std::mt19937 random(20);
    int saved = 0;          // the last step the child reported saved
    int survived = 0;
    int insideAWrite = 0;   // kills that left a temporary file: the write was cut short
    int aheadOfReport = 0;  // kills after a save landed but before it was reported
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            engine::setLogSink([](const std::string&) {});
            SaveForever(saved + 1, fds[1]);
        }
        ::close(fds[1]);
        // let it save a few times, then kill it somewhere inside a later save
        const int waitFor = std::uniform_int_distribution<int>(1, 4)(random);
        int step = 0;
        for (int i = 0; i < waitFor && ::read(fds[0], &step, sizeof step) == sizeof step; ++i) saved = step;
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(fds[0], &step, sizeof step) == sizeof step) saved = step;   // reported before it died
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own at kill " << kill;

        const std::string folder = engine::FileUtils::shared().getWritablePath();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            insideAWrite += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
        engine::UserDefault::shared().reload();    // as the next start of the program
        const Records after;
        const int landed = after.profile->nGameCount;
        EXPECT_TRUE(landed == saved || landed == saved + 1) << "kill " << kill << ": saved " << saved << ", found " << landed;
        EXPECT_EQ(after.heroes->nAutoCoin, landed) << "kill " << kill;
        EXPECT_EQ(after.money->nCoin, kStartCoins - landed) << "kill " << kill;
        for (const char* key : {"M_D", "HERO_D", "H_D"})
            EXPECT_FALSE(engine::UserDefault::shared().hasKey(std::string(key) + "_damaged_1700000000")) << "kill " << kill;
        if (HasFailure()) break;
        aheadOfReport += landed == saved + 1 ? 1 : 0;
        saved = landed;
        ++survived;
    }
    EXPECT_EQ(survived, kKills);
    // no damaged copy of the file and no temporary file left over
    for (const auto& entry : std::filesystem::directory_iterator(engine::FileUtils::shared().getWritablePath())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
    std::printf("kills survived: %d of %d (%d inside a write, %d after a save landed unreported), last step %d\n",
                survived, kKills, insideAWrite, aheadOfReport, saved);
}

} // namespace
