// The simulated services: addresses, rewarded video, sign-in, and the app's own flags.
#include "host/HostFixture.h"

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "host/HostPlayer.h"
#include "platform/HostCalls.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace M = HostMethods;

using HostUrls = HostFixture;
using HostVideo = HostFixture;
using HostSignIn = HostFixture;
using HostApp = HostFixture;

TEST_F(HostUrls, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://play.google.com/store/apps/details?id=com.orvikstudio.quorvel", true},
        {"http://www.orvikstudio.com/sound", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-http://example.com", false},
        {"--help", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"ftp://example.com", false},
        {"", false},
    };
    // The expected lists are filled in call order, so the comparisons below also check that the
    // host records each address once, in order, including the empty one among the refused.
    std::vector<std::string> opened, refused;
    for (const auto& [address, openable] : cases) {
        EXPECT_EQ(DesktopHost::IsOpenableUrl(address), openable) << address;
        HostCallVoid(M::OpenURL, {address});
        (openable ? opened : refused).push_back(address);
    }
    EXPECT_EQ(host_->openedUrls(), opened);
    EXPECT_EQ(host_->refusedUrls(), refused);
}

TEST_F(HostVideo, AFinishedVideoIsRewardedExactlyOnce) {
    EXPECT_EQ(HostCallString(M::HasVideoAd, {}, ""), "1");
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "0");   // nothing played yet
    EXPECT_FALSE(host_->videoPlaying());

    HostCallVoid(M::ShowVideoAd, {std::string("1")});
    // Half of the default length: 1.5 seconds giving a fraction of 0.5 means the video lasts 3
    // seconds.
    engine::Clock::shared().advance(1.5);
    const std::optional<VideoProgress> playing = host_->videoPlaying();
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->code, 1);
    EXPECT_DOUBLE_EQ(playing->Fraction(), 0.5);
    EXPECT_EQ(HostCallString(M::HasVideoAd, {}, ""), "0");   // one at a time
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "0");

    // Now exactly 3 seconds in, and the video already counts as finished, so the end is inclusive.
    engine::Clock::shared().advance(1.5);
    EXPECT_FALSE(host_->videoPlaying());
    // Reading the status uses the reward up: the first read answers "1" and the next "0", while
    // lastVideoCode still remembers the code.
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "1");
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "0");
    EXPECT_EQ(host_->lastVideoCode(), 1);
    EXPECT_EQ(HostCallString(M::HasVideoAd, {}, ""), "1");
}

TEST_F(HostVideo, NothingPlaysWhenNoVideoIsReadyOrTheCodeIsNotANumber) {
    // The default host has a video ready, as the test above shows, so only the code that is not a
    // number can stop this one.
    HostCallVoid(M::ShowVideoAd, {std::string("two")});
    EXPECT_FALSE(host_->videoPlaying());
    Start({.videoReady = false});
    EXPECT_EQ(HostCallString(M::HasVideoAd, {}, ""), "0");
    HostCallVoid(M::ShowVideoAd, {std::string("1")});
    // Well past the 3 seconds a video takes, so a reward would have shown up by now if one had
    // been started.
    engine::Clock::shared().advance(10);
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "0");
}

TEST_F(HostSignIn, SignInCompletesAfterTheClockMoves) {
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "0");
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), "nothing_data");

    HostCallVoid(M::GooglePlusLogIn);
    // The default sign-in is still pending after 1.0 second and done by 1.5. Until then both the
    // call and the signed-in state answer "0".
    engine::Clock::shared().advance(1.0);
    EXPECT_EQ(HostCallString(M::isLoginCallDone, {}, ""), "0");
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "0");
    engine::Clock::shared().advance(0.5);
    EXPECT_EQ(HostCallString(M::isLoginCallDone, {}, ""), "1");
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "1");

    const std::string id = HostCallString(M::GetGoogleIdFromJava, {}, "");
    EXPECT_NE(id, "nothing_data");
    EXPECT_FALSE(id.empty());
    // Unlike the video reward, the id is not used up by reading it.
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), id);

    HostCallVoid(M::GooglePlusLogOut);
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "0");
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), "nothing_data");

    // the same data folder gives the same player next session
    Start();
    // The new host starts signed out, so the player has to log in again before the id can be read.
    HostCallVoid(M::GooglePlusLogIn);
    engine::Clock::shared().advance(2);
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), id);
}

// an install's player: made once from the seed of its first session, kept in the folder for good
TEST_F(HostSignIn, AnInstallKeepsThePlayerItsFirstSessionMade) {
    // Each call replaces the installed host with a new session on the given folder. With
    // signInSeconds at 0 the login completes without moving the clock, so the id can be read
    // straight away.
    const auto playerOf = [&](const std::filesystem::path& folder, uint32_t seed) {
        Start({.writablePath = folder.string() + "/", .signInSeconds = 0, .seed = seed});
        HostCallVoid(M::GooglePlusLogIn);
        return HostCallString(M::GetGoogleIdFromJava, {}, "");
    };
    TempFolder first, second, third;
    const std::string one = playerOf(first.path(), 1);
    // The id is the letter g followed by 17 more characters.
    EXPECT_EQ(one.size(), 18u);
    EXPECT_EQ(one[0], 'g');
    // another install, another seed: another player; the same seed anywhere: the same player
    EXPECT_NE(playerOf(second.path(), 2), one);
    // The third folder is fresh, so the match with the first can only come from the shared seed 1.
    EXPECT_EQ(playerOf(third.path(), 1), one);
    // later sessions play other seeds, and the folder (or a copy of it elsewhere) keeps its player
    EXPECT_EQ(playerOf(first.path(), 99), one);
    TempFolder copy;
    // The target folder already exists, so the first folder's contents are copied into it rather
    // than creating a new one.
    std::filesystem::copy(first.path(), copy.path(), std::filesystem::copy_options::recursive |
                                                          std::filesystem::copy_options::overwrite_existing);
    // Seed 5 and a new path both differ from the first session, so the same player must have come
    // from the copied files.
    EXPECT_EQ(playerOf(copy.path(), 5), one);
}

// a folder played before the host kept ids keeps the one its path always gave
TEST_F(HostSignIn, AFolderPlayedBeforeKeepsItsPlayer) {
    // as the host has always derived it
    EXPECT_EQ(PlayerIdOfPath("/home/ana/.local/share/quorvel/"), "g45047541630745592");
    // Either file alone is enough to mark the folder as played before, and the id then follows the
    // path instead of the seed.
    for (const char* earlier : {"UserDefault.json", "games_service.json"}) {
        TempFolder old;
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before Start opens the folder.
        std::ofstream(old / earlier) << "{\"achievements\":{\"a1\":true}}";
        // The second pass runs on the folder the first one left behind, so it also checks that the
        // id stays put in a later session with another seed.
        for (const uint32_t seed : {3u, 4u}) {
            Start({.writablePath = old.slash(), .signInSeconds = 0, .seed = seed});
            HostCallVoid(M::GooglePlusLogIn);
            // The id depends on the exact path text, so this must be the same string, closing
            // slash included, that was given as writablePath.
            EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), PlayerIdOfPath(old.slash())) << earlier;
        }
    }
    // what the service file held stays in it
    TempFolder old;
    std::ofstream(old / "games_service.json") << "{\"achievements\":{\"a1\":true}}";
    Start({.writablePath = old.slash()});
    std::ifstream in(old / "games_service.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The search text has no space after the colon, so it also relies on the file being written in
    // compact form.
    EXPECT_NE(text.find("\"a1\":true"), std::string::npos) << text;
}

TEST_F(HostApp, BusyIndicatorConsentAndCloseAreKept) {
    EXPECT_FALSE(host_->isLoading());
    HostCallVoid(M::showLoading);
    EXPECT_TRUE(host_->isLoading());
    HostCallVoid(M::hideLoading);
    EXPECT_FALSE(host_->isLoading());

    HostCallVoid(M::Data_OK, {std::string("1")});
    EXPECT_TRUE(host_->dataOk());
    HostCallVoid(M::SetUserId, {std::string("g123")});
    EXPECT_EQ(host_->userId(), "g123");

    EXPECT_FALSE(host_->quitRequested());
    // The Director is shared by the whole process; this holds at the start only because SetUp
    // resets it.
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    HostCallVoid(M::GoFinishClose);
    EXPECT_TRUE(host_->quitRequested());
    EXPECT_TRUE(engine::Director::getInstance()->isEnding()) << "closing the app ends the engine's loop";
}
