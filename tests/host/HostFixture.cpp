/*
 * Puts the process into a known state for a test: locale, time zone, clock and asset roots are
 * pinned before Start installs a default host, and a test may call Start again to replace that
 * host.
 */
#include "host/HostFixture.h"

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/store/FileUtils.h"

#include <cstdlib>
#include <ctime>

void HostFixture::SetUp() {
    ASSERT_FALSE(folder_.path().empty());
    engine::Director::getInstance()->reset();   // not ending, whatever an earlier test closed
    setenv("TZ", "UTC", 1);
    tzset();
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
    engine::Clock::shared().set(kStart);
    engine::FileUtils::shared().setResourceRoots({std::string(QUORVEL_SOURCE_DIR) + "/assets"});
    engine::FileUtils::shared().setWritablePath(folder_.slash());
    Start();
}

void HostFixture::TearDown() { HostBridge::Install(nullptr); }

DesktopHost& HostFixture::Start(DesktopHostOptions options) {
    if (options.writablePath.empty()) options.writablePath = folder_.slash();
    auto host = std::make_unique<DesktopHost>(std::move(options));
    // The raw pointer is taken before ownership moves to the bridge, and holds only while this
    // host stays installed.
    host_ = host.get();
    HostBridge::Install(std::move(host));
    return *host_;
}
