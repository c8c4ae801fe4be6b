/*
 * Checks the path of a call from the game to the host: the table gives a method its signature and
 * kind, the arguments are held against that signature, and the installed bridge is reached only if
 * they fit. What comes back is read as text, integer or flag, and the caller's default stands in
 * when there is no answer to read. A recording bridge takes the host's place to show what arrived
 * and to choose the answer. The installed bridge is shared by the whole process, so tests that
 * install one use the fixture, which puts the null bridge back.
 */
#include "platform/HostCalls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// answers every call with a fixed text and remembers how it was reached
class RecordingBridge : public HostBridge {
public:
    // Holds its own strings, since the views passed to the bridge need not outlive the call.
    struct Call {
        bool isStatic;
        std::string method;
        std::string signature;
        std::vector<HostArg> args;
    };

    // A nullopt answer plays a call that failed; a string plays one that succeeded, whatever the
    // string holds.
    explicit RecordingBridge(std::optional<std::string> answer) : answer_(std::move(answer)) {}

    std::optional<std::string> CallInstance(std::string_view method, std::string_view signature,
                                            const std::vector<HostArg>& args) override {
        // The flag records which of the two overrides was reached, not what the signature says, so
        // a static method sent down the instance path would be noticed.
        calls.push_back({false, std::string(method), std::string(signature), args});
        return answer_;
    }
    std::optional<std::string> CallStatic(std::string_view method, std::string_view signature,
                                          const std::vector<HostArg>& args) override {
        calls.push_back({true, std::string(method), std::string(signature), args});
        // The same answer goes to every method, even one that returns void. Leaving it unread in
        // that case is the caller's job, which AVoidMethodGivesNoAnswerToReadButIsStillCalled
        // checks.
        return answer_;
    }

    std::vector<Call> calls;

private:
    std::optional<std::string> answer_;
};

// Install takes ownership, so the reference is fetched before the move. It ends with the next
// Install: a test that installs a second bridge must not use the first one's reference any more.
RecordingBridge& InstallRecording(std::optional<std::string> answer) {
    auto bridge = std::make_unique<RecordingBridge>(std::move(answer));
    RecordingBridge& installed = *bridge;
    HostBridge::Install(std::move(bridge));
    return installed;
}

class HostCallsTest : public ::testing::Test {
protected:
    // Runs after a failed test as well, so no recording bridge stays behind for the next one.
    void TearDown() override { HostBridge::Install(nullptr); }
};

} // namespace

// Compares the table with a list written out by hand, grouped by signature. A method that is
// added, removed or given other parameters has to be changed in both places.
TEST(HostMethodTable, EveryMethodHasItsJniSignature) {
    // JNI writes a class type as L, the path and a semicolon. The strings below are put together
    // from it: kKeyText, for example, is two texts in and one text out.
    const std::string S = "Ljava/lang/String;";
    const std::string kText = "()" + S, kTextText = "(" + S + ")" + S, kKeyText = "(" + S + S + ")" + S;
    const std::string kOne = "(" + S + ")V", kTwo = "(" + S + S + ")V";
    const std::vector<std::tuple<std::vector<const char*>, std::string, bool>> groups = {
        {{"getStringFromKey"}, kKeyText, false},
        {{"GetPreferredLanguage", "GetPreferredLanguageDteail", "GetISOCountry", "getDayMMdd", "getTimeHHMM",
          "GetGoogleIdFromJava", "LoadDataSuccess", "isSignInGooglePlus", "isLoginCallDone",
          "CheckLoadDataForCloud", "HasVideoAd", "GetVideoRewardStatus", "HasTnkFinishAd"},
         kText, false},
        {{"isAppExisted", "Encode_data", "Decode_data"}, kTextText, false},
        {{"OpenURL", "SetUserId", "AchievementsClear", "SaveDataForCloud", "ShowVideoAd", "Data_OK"}, kOne, false},
        {{"ShareSNS", "RecordScore"}, kTwo, false},
        {{"showLoading", "hideLoading", "AndroidPermission", "GoFinishClose", "GooglePlusLogIn",
          "GooglePlusLogOut", "ShowLeaderboard", "ShowAchievements", "LoadDataForCloud", "InitAd",
          "InitAdForPaid", "PreLoadHouseAd", "ShowHouseAd", "TNKFinishAdRoad", "ShowTNKFinishAd"},
         "()V", false},
        {{"showLocalNotification"}, "(" + S + "II)V", true},
        {{"cancelLocalNotification"}, "(I)V", true},
    };
    size_t listed = 0;
    for (const auto& [names, signature, isStatic] : groups) {
        for (const char* name : names) {
            ++listed;
            const HostMethod* method = HostMethods::Find(name);
            // Fatal because the pointer is dereferenced in the next lines.
            ASSERT_NE(method, nullptr) << name;
            EXPECT_EQ(method->signature, signature) << name;
            EXPECT_EQ(method->isStatic, isStatic) << name;
        }
    }
    // The loop alone would miss a table entry that has no line here. The groups hold 1 + 13 + 3 +
    // 6 + 2 + 15 + 1 + 1 = 42 names, and the table must have as many.
    EXPECT_EQ(listed, HostMethods::kAll.size()) << "a method in the table that the host table does not name";
    // Names are matched with their case, as Java does it.
    EXPECT_EQ(HostMethods::Find("getstringfromkey"), nullptr);
    // Stands apart from the groups because it returns an object, neither text nor void.
    EXPECT_EQ(HostMethods::Get_Activity.signature, "()Ljava/lang/Object;");
}

TEST(HostArgs, FitTheSignatureExactly) {
    // Number, type and order must all agree: "(Ljava/lang/String;II)V" takes a text and two
    // integers, but not two arguments and not an integer in front. An int is not widened for a J,
    // Java's long, either.
    const std::vector<std::tuple<std::string_view, std::vector<HostArg>, bool>> cases = {
        {"()V", {}, true},
        {"()V", {std::string("x")}, false},
        {"(Ljava/lang/String;)V", {std::string("x")}, true},
        {"(Ljava/lang/String;)V", {1}, false},
        {"(Ljava/lang/String;)V", {}, false},
        {"(Ljava/lang/String;II)V", {std::string("m"), 5, 100}, true},
        {"(Ljava/lang/String;II)V", {std::string("m"), 5}, false},
        {"(Ljava/lang/String;II)V", {5, std::string("m"), 100}, false},
        {"(I)V", {7}, true},
        {"(J)V", {7}, false},
    };
    for (const auto& [signature, args, fits] : cases)
        EXPECT_EQ(HostArgsFit(signature, args), fits) << signature << " with " << args.size() << " args";
}

// Without a host the plain call gives nullopt and the typed helpers give the default they were
// handed; a flag takes no default and reads as false.
TEST_F(HostCallsTest, NullBridgeLeavesEveryDefault) {
    HostBridge::Install(nullptr);
    EXPECT_EQ(HostCall(HostMethods::GetISOCountry), std::nullopt);
    EXPECT_EQ(HostCallString(HostMethods::GetISOCountry, {}, "US"), "US");
    EXPECT_EQ(HostCallInt(HostMethods::getDayMMdd, {}, 0), 0);
    EXPECT_FALSE(HostCallFlag(HostMethods::isSignInGooglePlus));
    HostCallVoid(HostMethods::Data_OK, {std::string("1")});   // nothing to reach, nothing breaks
}

// The caller names only the table entry and the arguments. Signature and kind come from the table,
// so one helper serves both instance and static methods.
TEST_F(HostCallsTest, InstanceAndStaticMethodsAreReachedByTheirTableSignature) {
    RecordingBridge& bridge = InstallRecording(std::string());
    HostCallVoid(HostMethods::RecordScore, {std::string("42"), std::string("board")});
    HostCallVoid(HostMethods::showLocalNotification, {std::string("Play"), 432000, 100});
    ASSERT_EQ(bridge.calls.size(), 2u);
    EXPECT_FALSE(bridge.calls[0].isStatic);
    EXPECT_EQ(bridge.calls[0].method, "RecordScore");
    EXPECT_EQ(bridge.calls[0].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(bridge.calls[0].args, (std::vector<HostArg>{std::string("42"), std::string("board")}));
    EXPECT_TRUE(bridge.calls[1].isStatic);
    EXPECT_EQ(bridge.calls[1].method, "showLocalNotification");
    EXPECT_EQ(bridge.calls[1].args, (std::vector<HostArg>{std::string("Play"), 432000, 100}));
}

TEST_F(HostCallsTest, ArgumentsThatDoNotFitAreNeverSent) {
    // The bridge would answer "KR", so getting "US" proves that the default came from the refusal
    // and not from the host.
    RecordingBridge& bridge = InstallRecording(std::string("KR"));
    EXPECT_EQ(HostCallString(HostMethods::GetISOCountry, {std::string("extra")}, "US"), "US");
    // One argument is the right number here, but isAppExisted takes text and 5 is an integer.
    EXPECT_EQ(HostCallInt(HostMethods::isAppExisted, {5}, 0), 0);
    EXPECT_TRUE(bridge.calls.empty());
}

// One answer is read in three ways. A flag is true for 1 only, not for any number other than zero.
TEST_F(HostCallsTest, AnswersAreReadAsTextIntegerOrFlag) {
    InstallRecording(std::string("1223"));
    EXPECT_EQ(HostCallString(HostMethods::getDayMMdd, {}, "0"), "1223");
    EXPECT_EQ(HostCallInt(HostMethods::getDayMMdd, {}, 0), 1223);
    EXPECT_FALSE(HostCallFlag(HostMethods::HasVideoAd));   // "1223" is not 1
    InstallRecording(std::string("1"));
    EXPECT_TRUE(HostCallFlag(HostMethods::HasVideoAd));
}

TEST_F(HostCallsTest, AVoidMethodGivesNoAnswerToReadButIsStillCalled) {
    RecordingBridge& bridge = InstallRecording(std::string("ignored"));
    // OpenURL returns void by its signature, so the default comes back although the bridge did
    // answer; the recorded call shows that it was sent all the same.
    EXPECT_EQ(HostCallString(HostMethods::OpenURL, {std::string("https://a.example")}, "default"), "default");
    EXPECT_EQ(bridge.calls.size(), 1u);
}

TEST_F(HostCallsTest, AFailedCallLeavesTheDefault) {
    // The call reaches a bridge this time and fails there, with the same result for the caller as
    // having no bridge.
    InstallRecording(std::nullopt);
    EXPECT_EQ(HostCallString(HostMethods::GetPreferredLanguage, {}, "en"), "en");
    EXPECT_EQ(HostCallInt(HostMethods::getTimeHHMM, {}, 0), 0);
}

TEST_F(HostCallsTest, InstallingNothingReturnsToTheNullBridge) {
    InstallRecording(std::string("x"));
    HostBridge::Install(nullptr);
    // Current returns a reference, so there is a bridge object to call even after
    // Install(nullptr); the cast shows that it is the null one.
    EXPECT_NE(dynamic_cast<NullHostBridge*>(&HostBridge::Current()), nullptr);
}
