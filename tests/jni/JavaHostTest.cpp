// The Java host against the desktop host: the same calls on the same folder and clock give the
// same answers, the same journal and the same files.
#include "JavaTest.h"

#include "app/GameEnvironment.h"
#include "common/GameConfig.h"
#include "engine/base/Clock.h"
#include "engine/store/FileUtils.h"
#include "host/Base64.h"
#include "host/DesktopHost.h"
#include "host/JavaHost.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace M = HostMethods;
namespace fs = std::filesystem;

constexpr double kStart = 1767268800;   // 2026-01-01 12:00 UTC

// One entry of the script: Play makes the call, then lets the wait pass before the next entry.
struct Step {
    HostMethod              method;
    // The empty default lets a call without arguments be written as its method alone, and one with
    // only a wait as {method, {}, seconds}.
    std::vector<HostArg>    args{};
    double                  wait = 0;           // clock seconds that pass after the call
};

std::string S(const char* text) { return text; }

// every method of the table, in an order a session could call them, with waits that let the
// simulations finish
std::vector<Step> Session(const std::string& image) {
    // The order matters, as later entries ask about what earlier ones began. The video status, for
    // example, is asked in the same clock second as ShowVideoAd, then 1 second and 4 seconds after
    // it, because the waits 1 and 3 add up. All waits together move the clock by 8 seconds.
    return {
        {M::getStringFromKey, {S("notify"), S("The notice")}},
        {M::getStringFromKey, {S("no_such_key_anywhere"), S("English stands")}},
        {M::GetPreferredLanguage}, {M::GetPreferredLanguageDteail}, {M::GetISOCountry},
        {M::getDayMMdd}, {M::getTimeHHMM},
        {M::isAppExisted, {S("com.example.installed")}}, {M::isAppExisted, {S("com.example.absent")}},
        {M::Encode_data, {S("{\"nCoin\":12,\"strName\":\"친구 \xF0\x9F\x98\x80\"}")}},
        {M::Decode_data, {Base64Encode("{\"nCash\":3}")}}, {M::Decode_data, {S("not base64!")}},
        {M::Decode_data, {S("")}},
        {M::Data_OK, {S("1")}}, {M::AndroidPermission}, {M::InitAd}, {M::InitAdForPaid},
        {M::PreLoadHouseAd}, {M::ShowHouseAd}, {M::TNKFinishAdRoad}, {M::ShowTNKFinishAd}, {M::HasTnkFinishAd},
        {M::OpenURL, {S("https://example.com/page?q=1")}}, {M::OpenURL, {S("file:///etc/passwd")}},
        {M::showLoading}, {M::hideLoading},
        // notifications: one replaced under its id, one cancelled
        {M::showLocalNotification, {S("Come back"), 3600, 100}},
        {M::showLocalNotification, {S("Come back soon"), 432000, 100}},
        {M::showLocalNotification, {S("Other"), 60, 7}}, {M::cancelLocalNotification, {7}},
        {M::cancelLocalNotification, {55}},
        // the rewarded video: ready, playing, reported once
        {M::HasVideoAd}, {M::ShowVideoAd, {S("2")}}, {M::HasVideoAd}, {M::GetVideoRewardStatus, {}, 1},
        {M::GetVideoRewardStatus, {}, 3}, {M::GetVideoRewardStatus}, {M::ShowVideoAd, {S("x")}},
        {M::GetVideoRewardStatus},
        // the games service: a sign-in that takes a moment, scores and achievements in its file
        {M::isLoginCallDone}, {M::GooglePlusLogIn}, {M::isLoginCallDone}, {M::isSignInGooglePlus, {}, 2},
        {M::isLoginCallDone}, {M::isSignInGooglePlus}, {M::GetGoogleIdFromJava}, {M::SetUserId, {S("p-1")}},
        {M::RecordScore, {S("42"), S("CgkIabcdefghijklmn")}}, {M::RecordScore, {S("17"), S("CgkIabcdefghijklmn")}},
        {M::AchievementsClear, {S("CgkIachievement0001")}}, {M::ShowLeaderboard}, {M::ShowAchievements},
        // the cloud copy: saved, loaded after a moment
        {M::LoadDataSuccess}, {M::SaveDataForCloud, {S("{\"H_D\":{\"nGameCount\":3}}")}},
        {M::LoadDataForCloud}, {M::CheckLoadDataForCloud, {}, 2}, {M::CheckLoadDataForCloud},
        {M::LoadDataSuccess},
        {M::ShareSNS, {S("#quorvel Play with me"), image}},
        {M::GooglePlusLogOut}, {M::isSignInGooglePlus}, {M::GetGoogleIdFromJava},
        {M::GoFinishClose},
    };
}

// What one run leaves to compare: the calls as the host journalled them, and the data folder's
// files as text under their names.
struct Outcome {
    std::vector<HostCallRecord> journal;
    std::map<std::string, std::string> files;
};

// the session on one host in a fresh data folder at the fixed start time
template <typename MakeHost>
Outcome Play(const std::string& data, const std::string& image, MakeHost make) {
    // Both hosts play on the same path, so the folder is emptied first; otherwise the second host
    // would find the first one's files and answer from them.
    fs::remove_all(data);
    fs::create_directories(data);
    // Set before the host is made, so that both start at the same moment. The run before ended 8
    // seconds after kStart, and times in answers or files would differ without this.
    engine::Clock::shared().set(kStart);
    // A host that did not start gives an empty outcome; the test tells this from a real one by the
    // error text.
    if (!make()) return {};
    for (const Step& step : Session(image)) {
        HostCall(step.method, step.args);
        engine::Clock::shared().advance(step.wait);
    }
    // The journal is copied out while the host is still installed, since the pointer must not be
    // used once the bridge lets go of it.
    Outcome outcome;
    if (const DesktopHost* desktop = DesktopHost::Installed()) outcome.journal = desktop->journal().all();
    if (const JavaHost* java = JavaHost::Installed()) outcome.journal = java->journal().all();
    // Taking the host out here leaves the bridge empty for the next run, and the folder is read
    // only after that.
    HostBridge::Install(nullptr);
    outcome.files = ReadFolder(data);
    return outcome;
}

// The desktop's outcome is the reference. The function returns void because ASSERT_EQ leaves it
// with a plain return.
void ExpectSame(const Outcome& java, const Outcome& desktop) {
    // The loop below indexes both journals by the desktop's length, so a different length has to
    // stop the comparison here.
    ASSERT_EQ(java.journal.size(), desktop.journal.size());
    for (size_t i = 0; i < desktop.journal.size(); ++i) {
        // Records are compared as their JSON lines, so a mismatch prints both calls in readable
        // form.
        EXPECT_EQ(HostJournal::JsonLine(java.journal[i]), HostJournal::JsonLine(desktop.journal[i])) << "call " << i;
    }
    // Two passes are needed: this one finds files that are missing or differ, the next one finds
    // files only the Java host wrote.
    for (const auto& [name, text] : desktop.files) {
        const auto found = java.files.find(name);
        if (found == java.files.end()) ADD_FAILURE() << "the Java host wrote no " << name;
        else EXPECT_EQ(found->second, text) << name;
    }
    for (const auto& [name, text] : java.files)
        EXPECT_TRUE(desktop.files.count(name)) << "the Java host wrote " << name << " that the desktop host does not";
}

struct Device {
    const char*             name;
    const char*             language;
    const char*             country;
    // Handed to both hosts through their options; only the GivenPlayer device sets one.
    std::string             playerId;
};

class SameAnswers : public ::testing::TestWithParam<Device> {
protected:
    void SetUp() override {
        ASSERT_NE(TestJavaVm(), nullptr);
        engine::FileUtils::shared().setResourceRoots(AssetRoots());
        // The picture handed to ShareSNS. Binary mode keeps the line-end bytes of the PNG
        // signature as they are.
        std::ofstream(image, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n fake picture", 22);
        // The session asks for this package and for one that is not listed, so both cases of
        // isAppExisted are played.
        std::ofstream(apps) << "com.example.installed\n";
    }

    // Both hosts are built from these same options, so a difference in the outcomes comes from the
    // host and not from its setup.
    DesktopHostOptions Options() const {
        const Device& device = GetParam();
        return {.language = device.language, .country = device.country, .writablePath = data + "/",
                .installedAppsFile = apps, .playerId = device.playerId};
    }

    // Declared first because the paths below are built from it, and members are initialised in the
    // order of their declaration.
    const TempFolder folder;
    const std::string data = folder.path() + "/data";
    // The picture and the app list lie beside the data folder, not in it: Play deletes that folder
    // before each run, and they must be there for both.
    const std::string image = folder.path() + "/shot.png";
    const std::string apps = folder.path() + "/apps.txt";
};

TEST_P(SameAnswers, EveryCallAnswersAsOnTheDesktopAndLeavesTheSameFiles) {
    const Outcome desktop = Play(data, image, [&] {
        HostBridge::Install(std::make_unique<DesktopHost>(Options()));
        return true;
    });
    // Declared outside the lambda so that the reason for a failed start is still there to check
    // after Play returns.
    std::string error;
    const Outcome java = Play(data, image, [&] {
        std::unique_ptr<JavaHost> host = JavaHost::Start(Options(), AssetRoots(), error,
                                                                   GameConfig::Get().String("host.activity_class"));
        if (!host) return false;
        HostBridge::Install(std::move(host));
        return true;
    });
    // Checked before the comparison, so a failed start shows its own message instead of a journal
    // of the wrong length.
    ASSERT_EQ(error, "");
    // Two empty folders would compare as equal, so the test insists that the reference run wrote
    // something.
    ASSERT_FALSE(desktop.files.empty()) << "the session wrote nothing to compare";
    ExpectSame(java, desktop);
}

// The last argument names each case after its device, as in Devices/SameAnswers with the ending
// /Korean, so the names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Devices, SameAnswers,
                         ::testing::Values(Device{"English", "en", "US", ""}, Device{"Korean", "ko", "KR", ""},
                                           Device{"GivenPlayer", "en", "DE", "g12345678901234567"}),
                         [](const ::testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

} // namespace
