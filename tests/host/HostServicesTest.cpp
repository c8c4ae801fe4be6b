// The simulated services: addresses, rewarded video, sign-in, and the app's own flags.
#include "host/HostFixture.h"

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "platform/HostCalls.h"

namespace M = HostMethods;

using HostUrls = HostFixture;
using HostVideo = HostFixture;
using HostSignIn = HostFixture;
using HostApp = HostFixture;

// Each address is tried twice, through the IsOpenableUrl check and through a real OpenURL call, so
// the rule and its use cannot drift apart. The scheme is matched without regard to case, something
// must follow the slashes, and a space or line feed anywhere refuses the address. A leading dash
// is refused too, so the text cannot be read as a command-line option.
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
    // Filled in call order, so the comparison at the end also checks the order and that no address
    // landed in both lists.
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
    // Half of the default video length of 3 seconds, hence the fraction of 0.5 below.
    engine::Clock::shared().advance(1.5);
    const std::optional<VideoProgress> playing = host_->videoPlaying();
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->code, 1);
    EXPECT_DOUBLE_EQ(playing->Fraction(), 0.5);
    EXPECT_EQ(HostCallString(M::HasVideoAd, {}, ""), "0");   // one at a time
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "0");

    // The clock now stands exactly 3 seconds after the start, and that already counts as finished.
    engine::Clock::shared().advance(1.5);
    EXPECT_FALSE(host_->videoPlaying());
    // Reading the reward also uses it up: the first read gives 1 and the next gives 0, so a caller
    // that polls pays out once. The code of the video stays readable through lastVideoCode.
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "1");
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "0");
    EXPECT_EQ(host_->lastVideoCode(), 1);
    EXPECT_EQ(HostCallString(M::HasVideoAd, {}, ""), "1");
}

TEST_F(HostVideo, NothingPlaysWhenNoVideoIsReadyOrTheCodeIsNotANumber) {
    HostCallVoid(M::ShowVideoAd, {std::string("two")});
    EXPECT_FALSE(host_->videoPlaying());
    // A fresh host, so nothing carries over from the refused call above.
    Start({.videoReady = false});
    EXPECT_EQ(HostCallString(M::HasVideoAd, {}, ""), "0");
    HostCallVoid(M::ShowVideoAd, {std::string("1")});
    // Well past the 3 seconds a video takes, so a reward would show by now if one had started.
    engine::Clock::shared().advance(10);
    EXPECT_EQ(HostCallString(M::GetVideoRewardStatus, {}, ""), "0");
}

TEST_F(HostSignIn, SignInCompletesAfterTheClockMoves) {
    // Before any sign-in the id is the text nothing_data rather than an empty answer, and signing
    // out brings that text back.
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "0");
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), "nothing_data");

    HostCallVoid(M::GooglePlusLogIn);
    // Sign-in is finished by the clock and not by a callback: after 1.0 second it is still
    // pending, after 1.5 it is done.
    engine::Clock::shared().advance(1.0);
    EXPECT_EQ(HostCallString(M::isLoginCallDone, {}, ""), "0");
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "0");
    engine::Clock::shared().advance(0.5);
    EXPECT_EQ(HostCallString(M::isLoginCallDone, {}, ""), "1");
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "1");

    const std::string id = HostCallString(M::GetGoogleIdFromJava, {}, "");
    EXPECT_NE(id, "nothing_data");
    EXPECT_FALSE(id.empty());
    // Asking again must not make a new id.
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), id);

    HostCallVoid(M::GooglePlusLogOut);
    EXPECT_EQ(HostCallString(M::isSignInGooglePlus, {}, ""), "0");
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), "nothing_data");

    // the same data folder gives the same player next session
    Start();
    // The new host starts signed out, so it has to sign in again; 2 seconds is past the 1.5 the
    // sign-in takes.
    HostCallVoid(M::GooglePlusLogIn);
    engine::Clock::shared().advance(2);
    EXPECT_EQ(HostCallString(M::GetGoogleIdFromJava, {}, ""), id);
}

TEST_F(HostSignIn, PlayersOfDifferentDataFoldersDiffer) {
    ScratchFolder other;
    std::vector<std::string> ids;
    for (const std::string& path : {folder_.slash(), other.slash()}) {
        // With signInSeconds at 0 the sign-in is complete at once, so the id can be read without
        // moving the clock. The path is the only option that differs between the two rounds.
        Start({.writablePath = path, .signInSeconds = 0});
        HostCallVoid(M::GooglePlusLogIn);
        ids.push_back(HostCallString(M::GetGoogleIdFromJava, {}, ""));
    }
    EXPECT_NE(ids[0], ids[1]);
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
    // The director is a shared instance that the fixture does not reset, so this check before the
    // call is what ties the ending to GoFinishClose.
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    HostCallVoid(M::GoFinishClose);
    EXPECT_TRUE(host_->quitRequested());
    EXPECT_TRUE(engine::Director::getInstance()->isEnding()) << "closing the app ends the engine's loop";
}
