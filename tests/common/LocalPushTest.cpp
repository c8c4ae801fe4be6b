/*
 * Checks which calls scheduling and cancelling a local notification send to the host, and what the
 * desktop host then writes to its notifications file. The fixture fixes the clock, installs a
 * desktop host over a temporary folder and lends its own profile to the game helper. Each test
 * sets the push flag, makes its calls and reads the host's journal.
 */
#include "common/OrvikCommon.h"

#include "data/GameHelperData.h"
#include "engine/base/Clock.h"
#include "engine/store/FileUtils.h"
#include "host/DesktopHost.h"
#include "support/TempFolder.h"
#include "ui/GameHelper.h"

#include <gtest/gtest.h>

namespace {

class LocalPush : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::shared().set(1700000000);
        auto host = std::make_unique<DesktopHost>(DesktopHostOptions{.writablePath = folder.slash()});
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        host_ = host.get();
        HostBridge::Install(std::move(host));
        GameHelper::getInstance()->pGameHelperData = &profile;
    }
    void TearDown() override {
        GameHelper::getInstance()->pGameHelperData = nullptr;
        HostBridge::Install(nullptr);
    }

    TempFolder folder;
    GameHelperData profile{"H_D"};
    DesktopHost* host_ = nullptr;
};

} // namespace

TEST_F(LocalPush, WithNotificationsOnTheIdIsCancelledThenShown) {
    // The flag works in reverse: false lets notifications through, true holds them back.
    profile.bPush = false;
    OrvikCommon::getInstance()->SetLocalPush(432000, "Play Now!!", 100);
    OrvikCommon::getInstance()->SetLocalPush(432000, "Play Now!!", 100);
    const auto& calls = host_->journal().all();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "cancelLocalNotification");
    EXPECT_EQ(calls[0].args, std::vector<HostArg>{100});
    EXPECT_EQ(calls[1].method, "showLocalNotification");
    EXPECT_EQ(calls[1].args, (std::vector<HostArg>{std::string("Play Now!!"), 432000, 100}));
    const std::string file = host_->notificationsFile();
    // The due time is the fixed clock plus the delay, 1700000000 + 432000 = 1700432000. Two calls
    // with id 100 leave one entry.
    EXPECT_EQ(engine::FileUtils::shared().getStringFromFile(file),
              R"({"notifications":[{"id":100,"message":"Play Now!!","due":1700432000}]})");
}

TEST_F(LocalPush, WithNotificationsOffNothingIsScheduled) {
    profile.bPush = true;
    OrvikCommon::getInstance()->SetLocalPush(432000, "Play Now!!", 100);
    EXPECT_TRUE(host_->journal().all().empty());
    OrvikCommon::getInstance()->DelLocalPush(100);   // cancelling does not ask the setting
    EXPECT_EQ(host_->calls("cancelLocalNotification").size(), 1u);
}
