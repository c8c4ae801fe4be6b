/*
 * Checks that OrvikCommon passes its platform calls to the host installed in HostBridge and gives
 * fixed defaults when there is none, and that GameConfig reads its file or falls back to built-in
 * values. The host, the resource roots, the clock and the configuration are shared by the whole
 * process. Each test therefore sets up what it needs before calling a wrapper, and a change of
 * resource roots reaches GameConfig only through Reload.
 */
#include <algorithm>
#include "common/GameConfig.h"
#include "common/OrvikCommon.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"
#include "host/DesktopHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

OrvikCommon& Common() { return *OrvikCommon::getInstance(); }

class HostWrappers : public ::testing::Test {
protected:
    void SetUp() override {
        // Set again for every test, because some tests below point the roots at their own folder.
        engine::FileUtils::shared().setResourceRoots({std::string(QUORVEL_SOURCE_DIR) + "/assets"});
        engine::FileUtils::shared().setWritablePath(folder.slash());
    }
    // Removes the host so that the next test does not start with this one's.
    void TearDown() override { HostBridge::Install(nullptr); }

    // Ownership goes to HostBridge, and the returned reference must not be used after the next
    // Install. The writable path is overwritten whatever the caller passes, which keeps the host's
    // files in the temporary folder.
    DesktopHost& InstallDesktop(DesktopHostOptions options = {}) {
        options.writablePath = folder.slash();
        auto host = std::make_unique<DesktopHost>(std::move(options));
        // Taken before the move, since host is null afterwards.
        DesktopHost& installed = *host;
        HostBridge::Install(std::move(host));
        return installed;
    }

    TempFolder folder;
};

} // namespace

TEST_F(HostWrappers, DefaultsStandWhenTheHostCannotBeReached) {
    HostBridge::Install(nullptr);
    EXPECT_EQ(Common().GetLanguage(), "en");
    EXPECT_EQ(Common().GetLanguageDetail(), "en");
    EXPECT_EQ(Common().GetISOCountry(), "US");
    EXPECT_EQ(Common().getDayMMdd(), 0);
    EXPECT_EQ(Common().getTimeHHMM(), 0);
    EXPECT_EQ(Common().isAppExisted("com.example.app"), 0);
    EXPECT_EQ(Common().Encode_data("NODATA"), "");
    EXPECT_EQ(Common().Decode_data("Tk9EQVRB"), "");
    // Without a host the answer is an empty string, not the default passed in.
    EXPECT_EQ(Common().GetStringFromKey("app_name", "Orvik Studio Game"), "");
    EXPECT_EQ(Common().GetFont(), "");
    EXPECT_EQ(Common().GetFontSize(17), 17);
    Common().OpenURL("https://example.com");   // void calls go nowhere and break nothing
    Common().SetLocalPush(432000, "Play Now!!", 100);
}

TEST_F(HostWrappers, TheDesktopHostAnswersThem) {
    engine::Clock::shared().set(1703323800);
    DesktopHost& host = InstallDesktop({.language = "ko", .country = "KR"});
    EXPECT_EQ(Common().GetLanguage(), "ko");
    EXPECT_EQ(Common().GetLanguageDetail(), "ko-KR");
    EXPECT_EQ(Common().GetISOCountry(), "KR");
    // Without a host this is 0. Read as month times 100 plus day, the earliest date is 101, so the
    // check holds in any time zone.
    EXPECT_GT(Common().getDayMMdd(), 100);
    // Only the round trip is checked, so the encoded form itself may change.
    EXPECT_EQ(Common().Decode_data(Common().Encode_data("{\"nCoin\":5}")), "{\"nCoin\":5}");
    EXPECT_FALSE(Common().GetFont().empty());
    // A result other than the passed default shows that the text came from the string table.
    EXPECT_NE(Common().GetStringFromKey("app_name", "Orvik Studio Game"), "Orvik Studio Game");

    Common().ShowSystemLoadingUI();
    EXPECT_TRUE(host.isLoading());
    Common().HideSystemLoadingUI();
    EXPECT_FALSE(host.isLoading());
    Common().ShareSNS("msg", "");
    // Stops the test here if no call was recorded, as the next line reads the first one.
    ASSERT_EQ(host.calls("ShareSNS").size(), 1u);
    EXPECT_EQ(host.calls("ShareSNS")[0].args, (std::vector<HostArg>{std::string("msg"), std::string()}));
}

TEST_F(HostWrappers, FontSizeAddsTheTablesAdjustment) {
    std::filesystem::create_directories(folder / "res/strings");
    // The temporary stream closes at the end of this statement, so the table is completely written
    // before the host is installed.
    std::ofstream(folder / "res/strings/zz.json") << R"({"font_adjust": "-2", "font_name": "fonts/a.ttf"})";
    engine::FileUtils::shared().setResourceRoots({folder.slash() + "res"});
    InstallDesktop({.language = "zz"});
    // The adjustment is stored as text and added to the requested size: 17 plus -2 gives 15.
    EXPECT_EQ(Common().GetFontSize(17), 15);
    EXPECT_EQ(Common().GetFont(), "fonts/a.ttf");
    EXPECT_EQ(Common().GetFontForNumber(), "Thonburi");   // not in the table: the English text
}

TEST_F(HostWrappers, DownloadLinkComesFromTheConfiguration) {
    // The configuration outlives each test and may still hold the built-in values from another
    // one, so it is read again from the asset folder.
    GameConfig::Get().Reload();
    EXPECT_TRUE(GameConfig::Get().LoadedFromFile());
    EXPECT_EQ(Common().GetDownLink(), GameConfig::Get().String("links.download"));
    EXPECT_EQ(Common().GetDownLink().rfind("https://", 0), 0u);
    EXPECT_EQ(GameConfig::Get().Int("share.reward_gems"), 10);
    EXPECT_EQ(GameConfig::Get().String("games_service.leaderboards.S1").size(), 18u);
    EXPECT_EQ(GameConfig::Get().String("links.nothing", "none"), "none");
    // The key exists but names a group of values, so the default is returned as it is for a
    // missing key.
    EXPECT_EQ(GameConfig::Get().String("links", "not a text"), "not a text");
}

TEST_F(HostWrappers, WithoutAConfigFileTheBuiltInValuesStand) {
    std::vector<std::string> log;
    // The sink refers to the local log, so it is removed right after Reload, before any check and
    // before log goes out of scope.
    engine::setLogSink([&log](const std::string& line) { log.push_back(line); });
    // The temporary folder holds no configuration file, which forces the fallback.
    engine::FileUtils::shared().setResourceRoots({folder.slash()});
    GameConfig::Get().Reload();
    engine::setLogSink({});
    EXPECT_FALSE(GameConfig::Get().LoadedFromFile());
    EXPECT_EQ(Common().GetDownLink(), "https://play.google.com/store/apps/details?id=com.orvikstudio.quorvel");
    // Any line containing "built-in" will do, so other log lines do no harm.
    const auto said = std::find_if(log.begin(), log.end(),
                                   [](const std::string& line) { return line.find("built-in") != std::string::npos; });
    EXPECT_NE(said, log.end()) << "no log line says the built-in configuration is used";
}
