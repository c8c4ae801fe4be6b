// The shipped configuration: addresses, games-service ids, the host class and the share reward, and the
// texts that promise that reward.
#include "AssetFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using asset_test::builtAsset;

// GoogleTest builds a new fixture for each test, so config.json is parsed again every time and no
// test sees another's tree. A file that fails to load leaves json null, which is why the tests
// assert it before anything else.
class Config : public testing::Test {
protected:
    asset_test::JsonPtr json = asset_test::loadJson(builtAsset("config.json"));

    // The result points into the tree that json owns and must not be freed. cJSON answers null for
    // a null object or an unknown name, so lookups can be chained and checked once at the end.
    const cJSON* group(const char* name) const { return cJSON_GetObjectItemCaseSensitive(json.get(), name); }

    // A missing group, a missing key and a value that is not a string all read as empty text, so
    // callers cannot tell them apart.
    std::string text(const char* groupName, const char* key) const {
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(group(groupName), key);
        return cJSON_IsString(item) ? item->valuestring : "";
    }
};

TEST_F(Config, ParsesAsOneObjectOfGroups) {
    ASSERT_TRUE(json) << "config.json is missing or malformed in the build";
    for (const char* name : {"host", "links", "store", "privacy", "share", "games_service"})
        EXPECT_TRUE(cJSON_IsObject(group(name))) << "no group " << name;
}

TEST_F(Config, EveryAddressIsHttpsWithAHost) {
    ASSERT_TRUE(json);
    const std::vector<std::pair<const char*, const char*>> addresses = {
        {"links", "download"}, {"links", "sound_credit"},
        {"store", "game_page"}, {"store", "developer_page"}, {"store", "promoted_game_page"},
        {"privacy", "applovin"}, {"privacy", "mobvista"}, {"privacy", "unity_ads"}, {"privacy", "google"},
    };
    for (const auto& [groupName, key] : addresses) {
        const std::string address = text(groupName, key);
        EXPECT_TRUE(address.starts_with("https://")) << groupName << "." << key << " = \"" << address << "\"";
        const std::string host = address.substr(8, address.find('/', 8) - 8);
        EXPECT_NE(host.find('.'), std::string::npos) << groupName << "." << key << " has no host: " << address;
        EXPECT_EQ(address.find_first_of(" \t\n\"'"), std::string::npos) << groupName << "." << key;
    }
    // the four privacy pages belong to four partners
    const std::set<std::string> pages = {text("privacy", "applovin"), text("privacy", "mobvista"),
                                         text("privacy", "unity_ads"), text("privacy", "google")};
    // The set drops repeats: one page entered for two partners would leave three entries.
    EXPECT_EQ(pages.size(), 4u);
}

TEST_F(Config, GamesServiceIdsCoverEveryKeyAndAreDistinctPlayGamesIds) {
    ASSERT_TRUE(json);
    const cJSON* service = group("games_service");
    const std::vector<std::pair<const char*, std::vector<const char*>>> expected = {
        {"achievements",
         {"velomo_open_allfriends", "velomo_open_allball", "velomo_play_normal_stage", "velomo_play_hard_stage",
          "velomo_play_veryhard_stage", "velomo_play_hell_stage", "velomo_coin_1000", "velomo_coin_10000",
          "velomo_coin_100000", "velomo_coin_1000000"}},
        {"leaderboards", {"C", "S1", "S2", "S3", "S4"}},
    };
    // One set serves both tables, so an achievement and a leaderboard may not share an id either.
    std::set<std::string> seen;
    for (const auto& [kind, keys] : expected) {
        const cJSON* table = cJSON_GetObjectItemCaseSensitive(service, kind);
        ASSERT_TRUE(cJSON_IsObject(table)) << kind;
        // The size test and the key lookups below work together: the lookups find keys that are
        // absent, the count finds extra ones. An eleventh achievement would pass every lookup and
        // fail only here.
        EXPECT_EQ(cJSON_GetArraySize(table), static_cast<int>(keys.size())) << kind << " has keys the game never sends";
        for (const char* key : keys) {
            const cJSON* id = cJSON_GetObjectItemCaseSensitive(table, key);
            ASSERT_TRUE(cJSON_IsString(id)) << kind << " lacks " << key;
            const std::string value = id->valuestring;
            EXPECT_EQ(value.size(), 18u) << key << " = " << value;
            EXPECT_TRUE(value.starts_with("CgkI")) << key << " = " << value;
            EXPECT_EQ(value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                      std::string::npos) << key << " = " << value;
            EXPECT_TRUE(seen.insert(value).second) << key << " reuses " << value;
        }
    }
}

TEST_F(Config, HostActivityClassIsAJniPath) {
    ASSERT_TRUE(json);
    const std::string path = text("host", "activity_class");
    ASSERT_FALSE(path.empty());
    // JNI looks classes up by slash-separated names: "com/example/Main" passes, "com.example.Main"
    // does not, and neither does a bare "Main" without a package.
    EXPECT_EQ(path.find('.'), std::string::npos) << "JNI class paths use '/', not '.': " << path;
    EXPECT_NE(path.find('/'), std::string::npos) << path;
}

TEST_F(Config, ShareRewardIsWhatTheTextsPromise) {
    ASSERT_TRUE(json);
    const cJSON* reward = cJSON_GetObjectItemCaseSensitive(group("share"), "reward_gems");
    ASSERT_TRUE(cJSON_IsNumber(reward));
    const int gems = reward->valueint;
    EXPECT_GT(gems, 0);
    // cJSON fills valueint by cutting valuedouble down to an int, so 2.5 would give 2 here and the
    // comparison would fail.
    EXPECT_EQ(double(gems), reward->valuedouble) << "a whole number of gems";
    // the offer before sharing and the toast after it name the same amount the wallet receives
    for (const char* language : {"en", "ko"}) {
        const auto table = asset_test::loadJson(builtAsset(std::string("strings/") + language + ".json"));
        ASSERT_TRUE(table) << language;
        for (const char* key : {"share_event", "share_reward"}) {
            const cJSON* item = cJSON_GetObjectItemCaseSensitive(table.get(), key);
            ASSERT_TRUE(cJSON_IsString(item)) << language << " " << key;
            // The amount is searched for as plain digits: a reward of 1000 must appear as "1000",
            // and "1,000" would not be found.
            EXPECT_NE(std::string(item->valuestring).find(std::to_string(gems)), std::string::npos)
                << language << " " << key << " does not say " << gems << ": " << item->valuestring;
        }
    }
}

} // namespace
