// Starting the Java host: each start configures a fresh activity, and a host class that is not
// there is a clear error for the user.
#include "JavaTest.h"

#include "app/GameEnvironment.h"
#include "common/GameConfig.h"
#include "engine/base/Clock.h"
#include "engine/store/FileUtils.h"
#include "host/JavaHost.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace M = HostMethods;

std::string S(const char* text) { return text; }

// configure() makes a fresh activity: a second start on another folder writes there, and the
// first folder is left as it was
TEST(JavaHostStart, ASecondStartServesAnotherFolder) {
    ASSERT_NE(TestJavaVm(), nullptr);
    engine::FileUtils::shared().setResourceRoots(AssetRoots());
    const TempFolder first, second;
    std::string error;
    const auto start = [&](const TempFolder& folder) {
        auto host = JavaHost::Start({.language = "en", .country = "US", .writablePath = folder.path() + "/"},
                                    AssetRoots(), error,
                                    GameConfig::Get().String("host.activity_class"));
        if (host) HostBridge::Install(std::move(host));
        return error.empty();
    };
    ASSERT_TRUE(start(first)) << error;
    HostCall(M::showLocalNotification, {S("first"), 60, 100});
    HostCall(M::GooglePlusLogIn);
    engine::Clock::shared().advance(5);
    ASSERT_EQ(HostCall(M::isSignInGooglePlus), "1");
    ASSERT_TRUE(start(second)) << error;
    EXPECT_EQ(HostCall(M::isSignInGooglePlus), "0") << "the sign-in of the first activity carried over";
    HostBridge::Install(nullptr);
    EXPECT_TRUE(ReadAll(first.path() + "/notifications.json").find("first") != std::string::npos);
    EXPECT_EQ(ReadAll(second.path() + "/notifications.json"), "");
}

TEST(JavaHostStart, AHostClassThatIsNotThereIsAClearError) {
    ASSERT_NE(TestJavaVm(), nullptr);
    const TempFolder folder;
    std::string error;
    const auto host = JavaHost::Start({.writablePath = folder.path() + "/"}, {}, error,
                                      "com/orvikstudio/quorvel/NoSuchActivity");
    EXPECT_EQ(host, nullptr);
    EXPECT_NE(error.find("com/orvikstudio/quorvel/NoSuchActivity"), std::string::npos) << error;
    EXPECT_FALSE(TestJavaEnv()->ExceptionCheck());
}

} // namespace
