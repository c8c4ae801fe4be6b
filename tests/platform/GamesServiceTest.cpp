// The games service as the running game reaches it: the player id on main-scene visits, the ids
// behind achievement and leaderboard keys, and the coin achievements of a visit.
#include "support/GameHarness.h"
#include "support/RecordingHost.h"

#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "host/DesktopHost.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Looked up anew on each call, so a test reads the helper's present record and keeps no pointer of
// its own.
GameHelperData& Profile() { return *GameHelper::getInstance()->pGameHelperData; }

// the first argument of every call of the method, in order
std::vector<std::string> FirstArgs(DesktopHost& host, const std::string& method) {
    std::vector<std::string> args;
    for (const HostCallRecord& call : host.calls(method)) {
        // The emptiness check has to come first, since front() on an empty list is undefined;
        // get_if gives null for another type instead of throwing.
        const auto* text = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args.front());
        args.push_back(text ? *text : "<none>");
    }
    return args;
}

std::vector<std::string> RecordedArgs(const RecordingHost& host, const std::string& method, std::size_t index) {
    std::vector<std::string> args;
    for (const std::vector<HostArg>& call : host.Calls(method))
        args.push_back(index < call.size() ? std::get<std::string>(call[index]) : "<none>");
    return args;
}

class GamesServiceTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each one launches a harness of its own.
    void SetUp() override { h.launch(); }

    // one main-scene visit, as the intro, a run's end or the pause panel make it
    void VisitMain() {
        // The frame belongs to the visit: the tests look at the host calls only after it has run.
        engine::Director::getInstance()->replaceScene(Main::createScene());
        h.frame();
    }
    // The sign-in is checked after the harness clock has moved on by 2, not straight after the
    // request.
    void SignIn() {
        GameHelper::getInstance()->GooglePlusLogIn();
        h.clock().advance(2);
        ASSERT_TRUE(GameHelper::getInstance()->isSignInGooglePlus());
    }

    GameHarness h{{.language = "en", .country = "US", .seed = 7}};
};

// Three visits: signed out, the id is asked for but none is published; signed in, it is asked for
// again, fixed and published; signed out again, the fixed id is published with no new ask.
TEST_F(GamesServiceTest, TheFirstIdFetchFixesTheIdAndPublishesIt) {
    VisitMain();   // signed out: the host has no id yet
    EXPECT_EQ(h.host().calls("GetGoogleIdFromJava").size(), 1u);
    EXPECT_TRUE(h.host().calls("SetUserId").empty());
    EXPECT_FALSE(Profile().bIdFix);

    SignIn();
    VisitMain();
    ASSERT_EQ(h.host().calls("GetGoogleIdFromJava").size(), 2u);
    // The id is taken from the host's answer to the second ask, so the test does not depend on its
    // spelling. The size assertion above makes back() valid.
    const std::string fetched = *h.host().calls("GetGoogleIdFromJava").back().answer;
    ASSERT_NE(fetched, "nothing_data");
    EXPECT_TRUE(Profile().bIdFix);
    EXPECT_EQ(Profile().strUserId, fetched);
    EXPECT_EQ(FirstArgs(h.host(), "SetUserId"), std::vector<std::string>{fetched}) << "the fetched id, not \"1\"";

    // later visits publish the kept id without asking again, signed in or not
    GameHelper::getInstance()->GooglePlusLogOut();
    VisitMain();
    EXPECT_EQ(h.host().calls("GetGoogleIdFromJava").size(), 2u);
    // The host's record keeps growing: one entry is from the signed-in visit, the other from the
    // visit after the sign-out.
    EXPECT_EQ(FirstArgs(h.host(), "SetUserId"), (std::vector<std::string>{fetched, fetched}));
    EXPECT_EQ(h.host().userId(), fetched);
}

TEST_F(GamesServiceTest, OnlyARealAnswerFixesTheId) {
    auto recording = std::make_unique<RecordingHost>();
    RecordingHost& host = *recording;
    // The bridge takes over the host, so the reference is taken before the move; it can be used
    // for as long as that host stays installed.
    HostBridge::Install(std::move(recording));
    GameHelper* helper = GameHelper::getInstance();

    for (const std::string answer : {"nothing_data", ""}) {
        SCOPED_TRACE("answer \"" + answer + "\"");
        // Both answers count as no id: the caller gets an empty string, the fix flag stays off and
        // nothing is published.
        host.AnswerOnce("GetGoogleIdFromJava", answer);
        EXPECT_EQ(helper->GetUserIdFromOS(), "");
        EXPECT_FALSE(Profile().bIdFix);
        EXPECT_TRUE(host.Calls("SetUserId").empty());
    }
    helper->MakeUserId();
    EXPECT_EQ(RecordedArgs(host, "SetUserId", 0), std::vector<std::string>{"1"}) << "the stand-in id";

    // A real answer does all three at once: it is returned unchanged, fixed and published by the
    // fetch itself. The earlier "1" stays first in the record.
    host.AnswerOnce("GetGoogleIdFromJava", "g0000000000000042");
    EXPECT_EQ(helper->GetUserIdFromOS(), "g0000000000000042");
    EXPECT_TRUE(Profile().bIdFix);
    EXPECT_EQ(RecordedArgs(host, "SetUserId", 0), (std::vector<std::string>{"1", "g0000000000000042"}));
}

TEST_F(GamesServiceTest, KeysAreSentAsTheirConfiguredIdsAndUnknownKeysAsEmptyIds) {
    auto recording = std::make_unique<RecordingHost>();
    RecordingHost& host = *recording;
    HostBridge::Install(std::move(recording));
    GameHelper* helper = GameHelper::getInstance();

    struct Case {
        const char* key;
        const char* id;
    };
    // Three keys with an id and three without. An unknown key is not dropped: its call goes out
    // with an empty id, so six calls give six entries.
    const std::vector<Case> achievements = {
        {"velomo_open_allfriends", "CgkIq7vE9cEbEAIQAQ"},
        {"velomo_play_hell_stage", "CgkIq7vE9cEbEAIQBg"},
        {"velomo_coin_1000000", "CgkIq7vE9cEbEAIQCg"},
        {"velomo_coin_5", ""},
        {"", ""},
        {"games_service", ""},
    };
    std::vector<std::string> expected;
    for (const Case& c : achievements) {
        helper->AchievementsClear(c.key);
        expected.push_back(c.id);
    }
    EXPECT_EQ(RecordedArgs(host, "AchievementsClear", 0), expected) << "every key reaches the host";

    const std::vector<Case> boards = {{"C", "CgkIq7vE9cEbEAIQCw"}, {"S4", "CgkIq7vE9cEbEAIQDw"}, {"S5", ""}};
    // The list is used again for the boards. The host's record is read by method, so the
    // achievement calls above do not mix in.
    expected.clear();
    for (const Case& c : boards) {
        helper->RecordScore("12", c.key);
        expected.push_back(c.id);
    }
    // RecordScore carries the score text at position 0 and the board's id at position 1, while
    // AchievementsClear has its id at position 0.
    EXPECT_EQ(RecordedArgs(host, "RecordScore", 1), expected);
    EXPECT_EQ(RecordedArgs(host, "RecordScore", 0), (std::vector<std::string>{"12", "12", "12"}));
}

TEST_F(GamesServiceTest, AVisitWithABestOf20000ReportsTheFirstTwoCoinMarksInOrder) {
    MoneyData& wallet = *MoneyManager::getInstance()->pMoneyData;
    wallet.nCoin = 20000;
    // The best balance decides which marks are reached: 20000 is past 1000 and 10000 but short of
    // the next mark.
    wallet.nBestCoin = 20000;
    wallet.nAhievCoinCount = 0;
    const std::string coin1000 = "CgkIq7vE9cEbEAIQBw", coin10000 = "CgkIq7vE9cEbEAIQCA";

    VisitMain();
    EXPECT_EQ(FirstArgs(h.host(), "AchievementsClear"), (std::vector<std::string>{coin1000, coin10000}));
    EXPECT_EQ(wallet.nAhievCoinCount, 2);

    // the shared counter: both marks go again on the next visit
    VisitMain();
    // The list holds both visits. The counter went 0 to 2 on the first and 2 to 4 on the second,
    // as 2 is still within the bounds of both marks.
    EXPECT_EQ(FirstArgs(h.host(), "AchievementsClear"),
              (std::vector<std::string>{coin1000, coin10000, coin1000, coin10000}));
    EXPECT_EQ(wallet.nAhievCoinCount, 4);
}

} // namespace
