#include "app/GameEnvironment.h"
#include "engine/base/Log.h"
#include "engine/scene/AudioEngine.h"
#include "host/DesktopHost.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(GameEnvironment, UnbuiltAssetsAskTheUserToBuildFirst) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(CheckBuiltAssets(folder.path(), error));
    EXPECT_NE(error.find("Build the game first"), std::string::npos) << error;

    // the folder the configure step makes holds fonts, not yet the drawn images
    std::filesystem::create_directories(folder.path() + "/hd/fonts");
    EXPECT_FALSE(CheckBuiltAssets(folder.path(), error));

    std::ofstream(folder.path() + "/hd/blank.png") << "png";
    error.clear();
    EXPECT_TRUE(CheckBuiltAssets(folder.path(), error));
    EXPECT_EQ(error, "");
}

// The program keeps no journal and writes no debug line, so over a long session its memory stays flat
// and its terminal quiet; the harness (and --verbose) ask for them.
TEST(GameEnvironment, TheProgramKeepsNoJournalsUnlessAsked) {
    engine::setLogSink([](const std::string&) {});   // a thousand message boxes are a thousand lines
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked" : "the program's defaults");
        TempFolder folder;
        std::string error;
        ASSERT_TRUE(SetUpGameEnvironment({.dataDir = folder.path(), .verbose = asked, .keepJournals = asked}, error))
            << error;
        engine::AudioEngine& audio = engine::AudioEngine::shared();
        audio.clearJournal();
        for (int i = 0; i < 1000; ++i) {
            HostCallString(HostMethods::HasVideoAd, {}, "0");
            audio.playEffect("kick.mp3");
            engine::messageBox("note", "Note");
        }
        const std::size_t kept = asked ? 1000 : 0;
        ASSERT_NE(DesktopHost::Installed(), nullptr);
        EXPECT_EQ(DesktopHost::Installed()->journal().all().size(), kept);
        EXPECT_EQ(audio.journal().size(), kept);
        EXPECT_EQ(engine::messageBoxJournal().size(), kept);
        EXPECT_EQ(engine::isLogVerbose(), asked);
    }
    HostBridge::Install(std::make_unique<NullHostBridge>());
    engine::setLogSink({});
}

} // namespace
