/*
 * Gives each test the same start: singletons reset, the store read from the test's own folder,
 * host, clock and random seed fixed, and the records brought up last, on top of all that.
 */
#include "StateFixture.h"

#include "app/GameApp.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "data/GameHelperData.h"
#include "ui/GameHelper.h"
#include "support/FreshProcess.h"

#include <cstdlib>

void StateTest::SetUp() {
    ASSERT_FALSE(folder_.path().empty());
    StartAsFreshProcess();
    engine::FileUtils::shared().setWritablePath(folder_.path() + "/");
    engine::UserDefault::shared().reload();
    auto host = std::make_unique<RecordingHost>();
    // Taken before the move empties the unique_ptr; from then on HostBridge holds the host and
    // host_ merely points to it.
    host_ = host.get();
    HostBridge::Install(std::move(host));
    engine::Clock::shared().set(kStartTime);
    engine::seedRandom(7);
    BringUpRecords();
}

void StateTest::TearDown() {
    HostBridge::Install(std::make_unique<NullHostBridge>());
}

void StateTest::BringUpRecords() { GameApp::InitRecords(); }

void StateTest::SetDayCount(int days) { GameHelper::getInstance()->pGameHelperData->nDayCount = days; }
