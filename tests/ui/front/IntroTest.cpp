// The intro as a player meets it: the consent question by country, its answers, the waits, the
// day counter.
#include "ui/front/FrontHarness.h"

#include "common/GameConfig.h"
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "host/DesktopHost.h"
#include "ui/GameHelper.h"
#include "ui/front/Intro.h"
#include "ui/front/Main.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Plays the intro on a clock the tests move and checks, at chosen moments, what is on screen, what
// the profile holds and which calls the host received. The country and wait tests run from tables;
// the consent tests share one path, where the question is up after 7.1 seconds, a label is tapped
// and a frame runs before the outcome is read. Each check depends on the sum of the advances
// before it, so changing one moves the later ones. The last test compares pixels around the
// consent panel.
struct CountryCase {
    const char* country;
    bool        asked;
};

class IntroCountryTest : public ::testing::TestWithParam<CountryCase> {};

// the question comes 2 s (logo) + 5 s after the intro starts, only inside the consent area
TEST_P(IntroCountryTest, AsksOnlyInsideTheConsentArea) {
    FrontHarness f(GetParam().country);
    f.startIntro();
    // 6.9 and then 7.1 seconds stand on both sides of the 7 second mark, so a question that comes
    // too early fails the first check and one that comes too late fails the second.
    f.h().advance(6.9);
    EXPECT_EQ(f.h().findLabel("Agree"), nullptr);
    f.h().advance(0.2);
    EXPECT_EQ(f.h().findLabel("Agree") != nullptr, GetParam().asked);
    EXPECT_EQ(GameHelper::getInstance()->bPopupOpen, GetParam().asked);
    // The rule is also asked directly, so a screen that disagrees with it fails here.
    EXPECT_EQ(Intro::IsConsentCountry(GetParam().country), GetParam().asked);
}

// CH and NO are European and still expect no question. The country code becomes the test's name,
// so a country may appear only once.
INSTANTIATE_TEST_SUITE_P(Countries, IntroCountryTest,
                         ::testing::Values(CountryCase{"DE", true}, CountryCase{"GB", true},
                                           CountryCase{"SE", true}, CountryCase{"CH", false},
                                           CountryCase{"NO", false}, CountryCase{"US", false}),
                         [](const ::testing::TestParamInfo<CountryCase>& info) { return std::string(info.param.country); });

TEST(IntroConsent, WaitsForATapThenAgreeTellsTheHostAndMovesOn) {
    FrontHarness f("DE");
    f.startIntro();
    f.h().advance(7.1);
    // Now 37.1 seconds in, far beyond the longest wait tested below (2 + 5), so only the open
    // question can be holding the intro.
    f.h().advance(30);
    ASSERT_NE(f.intro(), nullptr) << "the question waits for an answer";
    engine::Label* agree = f.h().findLabel("Agree");
    ASSERT_NE(agree, nullptr);

    f.tapNode(agree);
    f.h().frame();
    EXPECT_NE(f.main(), nullptr);
    EXPECT_EQ(f.lastDataOk(), "1");
    EXPECT_TRUE(f.profile().bData_Ok);
    EXPECT_TRUE(f.profile().bGDPR_P);
}

TEST(IntroConsent, DisagreeTellsTheHostZeroAndIsNeverAskedAgain) {
    FrontHarness f("DE");
    f.startIntro();
    f.h().advance(7.1);
    f.tapNode(f.h().findLabel("Disagree"));
    f.h().frame();
    ASSERT_NE(f.main(), nullptr);
    EXPECT_EQ(f.lastDataOk(), "0");
    // The two flags differ here: bData_Ok holds the answer itself, bGDPR_P that an answer was
    // given. The second one keeps the question from returning.
    EXPECT_FALSE(f.profile().bData_Ok);
    EXPECT_TRUE(f.profile().bGDPR_P);
    EXPECT_FALSE(GameHelper::getInstance()->bPopupOpen);

    // the intro again (as after a cloud restore): no question, the main scene after the 4 s wait
    f.startIntro();
    // 5.9 and then 6.1 seconds enclose the end of the 2 s logo plus the 4 s wait.
    f.h().advance(2.0 + 3.9);
    EXPECT_EQ(f.h().findLabel("Agree"), nullptr);
    EXPECT_NE(f.intro(), nullptr);
    f.h().advance(0.2);
    EXPECT_NE(f.main(), nullptr);
    EXPECT_EQ(f.h().findLabel("Agree"), nullptr);
}

TEST(IntroConsent, PartnerButtonOpensItsPageAndLeavesThePopup) {
    FrontHarness f("DE");
    f.startIntro();
    f.h().advance(7.1);
    f.tapNode(f.h().findLabel("AppLovin"));
    f.h().frame();

    const auto opened = f.h().host().calls("OpenURL");
    // Must stop the test when nothing was recorded, because back() on an empty list is undefined.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(std::get<std::string>(opened.back().args.front()), GameConfig::Get().String("privacy.applovin"));
    // Reading a partner's page is not an answer: the question stays, the profile is unchanged and
    // the host gets no Data_OK.
    EXPECT_NE(f.h().findLabel("Agree"), nullptr);
    EXPECT_TRUE(GameHelper::getInstance()->bPopupOpen);
    EXPECT_FALSE(f.profile().bGDPR_P);
    EXPECT_TRUE(f.h().host().calls("Data_OK").empty());
}

struct WaitCase {
    const char* country;
    int         games;
    double      wait;       // after the 2 s logo
};

class IntroWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(IntroWaitTest, MainSceneFollowsTheWaitForRunsPlayed) {
    const WaitCase c = GetParam();
    FrontHarness f(c.country);
    // The runs played decide the wait, so the profile is filled before the intro starts.
    f.profile().nGameCount = c.games;
    f.profile().bGDPR_P = true;     // answered before, where it matters
    f.startIntro();
    // With 11 runs the wait is 3 s: at 2.0 + 3.0 - 0.1 = 4.9 s the intro must still run, and at
    // 5.1 s the main scene must be there.
    f.h().advance(2.0 + c.wait - 0.1);
    EXPECT_NE(f.intro(), nullptr);
    f.h().advance(0.2);
    EXPECT_NE(f.main(), nullptr);
}

// 10 and 11 runs are the two sides of the step from 4 s to 3 s. DE repeats them to show that a
// consent country, once answered, waits just as long.
INSTANTIATE_TEST_SUITE_P(Waits, IntroWaitTest,
                         ::testing::Values(WaitCase{"US", 0, 5.0}, WaitCase{"US", 1, 5.0}, WaitCase{"US", 5, 4.0},
                                           WaitCase{"US", 10, 4.0}, WaitCase{"US", 11, 3.0},
                                           WaitCase{"US", 100000000, 3.0},   // clamped to 100
                                           WaitCase{"DE", 10, 4.0}, WaitCase{"DE", 11, 3.0}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                             return std::string(info.param.country) + "After" + std::to_string(info.param.games) + "Runs";
                         });

TEST(IntroDays, TwoEntriesOnOneDayCountOneDayAndTheNextDayOneMore) {
    FrontHarness f("US");
    f.profile().nDay = 0;     // whatever the launch counted, today is new to the intro
    // Read after the launch, so the test does not care what the launch itself counted.
    const int before = f.profile().nDayCount;
    f.startIntro();
    f.h().advance(2.0 + 5.1);
    ASSERT_NE(f.main(), nullptr);
    EXPECT_EQ(f.profile().nDayCount, before + 1) << "the intro and the main scene on one day";
    f.startMain();
    EXPECT_EQ(f.profile().nDayCount, before + 1);

    // A full 86400 seconds changes the date whatever hour the test began at.
    f.h().clock().advance(24 * 3600);
    f.startMain();
    EXPECT_EQ(f.profile().nDayCount, before + 2);
}

TEST(IntroScreens, IntroNoticeAndConsentDrawn) {
    FrontHarness f("DE");
    f.startIntro();
    f.h().advance(3.0);
    EXPECT_NE(f.h().findSprite("Caution.png"), nullptr);
    EXPECT_TRUE(f.h().screenshot(FrontHarness::shotPath("front_intro.png")));
    // 7.5 seconds in all, past the moment the question appears.
    f.h().advance(4.5);
    EXPECT_NE(f.h().findSprite("GDPR_P.png"), nullptr);
    EXPECT_TRUE(f.h().screenshot(FrontHarness::shotPath("front_consent.png")));
}

// the notice is wider than the panel: nothing of it may show around the panel, in either language
class IntroConsentCoverTest : public ::testing::TestWithParam<std::string> {};

// Takes one colour near the screen's corner as the cover and counts the samples outside the
// panel's rectangle that differ from it; a single one fails the test.
TEST_P(IntroConsentCoverTest, NoWordOfTheNoticeShowsBesideThePanel) {
    GameHarness h({.language = GetParam(), .country = "DE", .seed = 7});
    h.launch();
    engine::Director::getInstance()->replaceScene(Intro::createScene());
    h.frame();
    h.advance(7.1);
    engine::Sprite* panel = h.findSprite("GDPR_P.png");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(h.findLabel(OrvikCommon::getInstance()->GetStringFromKey("data_guide", "")), nullptr)
        << "the notice is still there, under the panel";
    const engine::Vec2 low = panel->convertToWorldSpace({0, 0});
    const engine::Vec2 high = panel->convertToWorldSpace({panel->getContentSize().width, panel->getContentSize().height});

    // everything around the panel, its sides first, is one even colour
    const ScreenPixels frame = h.pixels();
    const engine::Color4B cover = frame.at(2, 2);
    int marked = 0;
    // Half-point steps give 788 by 1400 samples at most, the pixel size LaunchNudgesTest expects
    // of a screenshot.
    for (float y = 1; y < 700; y += 0.5f)
        for (float x = 0.25f; x < 394; x += 0.5f) {
            // Samples within 2 points of the panel's border are left out, so its own edge does not
            // count as notice text.
            const bool beside = x < low.x - 2 || x > high.x + 2;
            const bool aboveOrBelow = y < low.y - 2 || y > high.y + 2;
            if (!beside && !aboveOrBelow) continue;
            const engine::Color4B seen = frame.at(x, y);
            // The three channel differences are summed: 2 + 2 + 2 = 6 still passes as the same
            // colour, 3 + 2 + 2 = 7 is marked.
            marked += std::abs(seen.r - cover.r) + std::abs(seen.g - cover.g) + std::abs(seen.b - cover.b) > 6;
        }
    EXPECT_EQ(marked, 0) << "pixels of the notice (or of anything else) show around the consent panel";
}

INSTANTIATE_TEST_SUITE_P(Languages, IntroConsentCoverTest, ::testing::Values("en", "ko"),
                         [](const auto& info) { return info.param; });

} // namespace
