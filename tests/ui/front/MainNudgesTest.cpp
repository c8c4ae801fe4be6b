// The one nudge of each main-scene entry, the pointers' counter and the idle-coin tutorial.
#include "ui/front/FrontHarness.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/MoneyData.h"
#include "data/ScoreItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"

#include <gtest/gtest.h>

namespace {

// Enters the main scene with a prepared profile, wallet and last run, then checks which nudge
// appears and which counters move. Enter writes that state before it starts the scene, since the
// nudge is chosen on entry, and the results are read back from the same shared managers and
// profile. A pointer's toast is there at once, while its sparkle and the step of nGuideNum come a
// little later, so those tests advance the clock first. The tutorial tests call their step
// directly and play the open list through flags.
std::string Text(const std::string& key) { return OrvikCommon::getInstance()->GetStringFromKey(key, key); }

// Goes from the selected stage's id to its score key and from there to the item. Enter checks the
// result for null before writing to it.
ScoreItem* SelectedStageScore() {
    GameStageManager* stages = GameStageManager::getInstance();
    return ScoreManager::getInstance()->GetScoreItem(stages->GetStageScoreKey(stages->GetSelectedStageId()));
}

// The decision table fills these fields by position, so {true, 25, 5, 0, 3} means new best, score
// 25, 5 runs, no coins, guide 3. Reordering the fields would silently change those cases. The
// default guide of 9 leaves no pointer to show.
struct Entry {
    bool        newBest = false;
    double      lastScore = 0;
    int         games = 5;
    double      coins = 0;
    int         guide = 9;
    bool        reviewed = false;
};

// the game launched with the last run and the wallet set, then the main scene entered
void Enter(FrontHarness& f, const Entry& e) {
    f.profile().nGameCount = e.games;
    f.profile().nGuideNum = e.guide;
    f.profile().bReviewOK = e.reviewed;
    MoneyManager::getInstance()->pMoneyData->nCoin = e.coins;
    ScoreManager::getInstance()->SetBestScoreShareNudge(e.newBest);
    // ASSERT macros return from the function they stand in, so Enter has to stay void; a failure
    // here ends Enter, not the test that called it.
    ASSERT_NE(SelectedStageScore(), nullptr);
    SelectedStageScore()->Now_Score = e.lastScore;
    f.startMain();
}

// Counts only particle systems at the nudge's z-order, so effects on other layers do not disturb
// the number.
int Sparkles(FrontHarness& f) {
    return static_cast<int>(f.h().findAll([](engine::Node* node) {
        return dynamic_cast<engine::ParticleSystem*>(node) && node->getLocalZOrder() == Main::kZNudge;
    }).size());
}

// The three flags and the toast are separate expectations, because a review and a pointer can
// appear on the same entry.
struct DecisionCase {
    const char* name;
    Entry       entry;
    bool        share, heroBuy, review;
    const char* toast;      // the pointer's key, or null
};

class NudgeDecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(NudgeDecisionTest, FirstMatchingStepRuns) {
    const DecisionCase c = GetParam();
    FrontHarness f("US");
    Enter(f, c.entry);
    EXPECT_EQ(f.h().findLabel(Text("share_event")) != nullptr, c.share);
    EXPECT_EQ(f.h().findLabel(Text("go_check_hero")) != nullptr, c.heroBuy);
    EXPECT_EQ(f.h().findLabel(Text("review")) != nullptr, c.review);
    // Goes through all six keys, so a case also proves that the other toasts are absent. The null
    // test comes first because a std::string must not be built from null.
    for (const char* key : {"friend_nudge", "ball_nudge", "stage_nudge", "shop_nudge", "shield_nudge", "video_nudge"})
        EXPECT_EQ(f.h().findLabel(Text(key)) != nullptr, c.toast && std::string(c.toast) == key) << key;
}

constexpr double kRich = 1e12;   // every locked pair is affordable

// A new best of 25 on run 5 with 1e12 coins shows only the share panel; on run 4 the same state
// falls through to the hero nudge. The review does not end the chain: run 10 with guide 3 shows it
// together with the friend pointer.
INSTANTIATE_TEST_SUITE_P(
    Entries, NudgeDecisionTest,
    ::testing::Values(
        DecisionCase{"ShareAfterANewBestOnTheFifthRun", {true, 25, 5, 0, 3}, true, false, false, nullptr},
        DecisionCase{"FourthRunTriesTheHeroRuleInstead", {true, 25, 4, kRich, 3}, false, true, false, nullptr},
        DecisionCase{"ShareBeatsAnAffordablePair", {true, 25, 5, kRich, 3}, true, false, false, nullptr},
        DecisionCase{"ScoreBelowTwentyGivesNoShare", {true, 19, 5, 0, 3}, false, false, false, "friend_nudge"},
        DecisionCase{"TenthRunAsksForAReviewThenPoints", {false, 0, 10, 0, 3}, false, false, true, "friend_nudge"},
        DecisionCase{"ReviewedPlayerOnlyPoints", {false, 0, 15, 0, 6, true}, false, false, false, "shop_nudge"},
        DecisionCase{"FifteenthRunAsksAgain", {false, 0, 15, 0, 8}, false, false, true, "video_nudge"},
        DecisionCase{"NoPointerPastTheLast", {false, 0, 7, 0, 9}, false, false, false, nullptr}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

TEST(MainPointers, SparkleAdvancesTheCounterOnce) {
    FrontHarness f("US");
    // Seven runs ask for no review, which leaves the pointer alone in play.
    Enter(f, {.games = 7, .guide = 3});
    EXPECT_EQ(Sparkles(f), 0);
    f.h().advance(0.6);
    EXPECT_EQ(f.profile().nGuideNum, 4);
    EXPECT_EQ(Sparkles(f), 1);
    f.h().advance(6.0);
    EXPECT_EQ(f.profile().nGuideNum, 4);
    EXPECT_EQ(Sparkles(f), 0) << "the sparkle removes itself";

    f.startMain();   // the next visit points at the balls button
    EXPECT_NE(f.h().findLabel(Text("ball_nudge")), nullptr);
    f.h().advance(0.6);
    EXPECT_EQ(f.profile().nGuideNum, 5);
}

TEST(MainPointers, MissingButtonShowsTheToastButKeepsTheCounter) {
    FrontHarness f("US");
    Enter(f, {.games = 7, .guide = 4});
    EXPECT_NE(f.h().findLabel(Text("ball_nudge")), nullptr);
    // Cleared after the toast is up but before the delayed sparkle looks for its button.
    f.main()->pBallBtn = nullptr;
    f.h().advance(0.6);
    EXPECT_EQ(f.profile().nGuideNum, 4);
    EXPECT_EQ(Sparkles(f), 0);
}

TEST(MainPointers, UnlockedBallSilencesReviewAndPointers) {
    FrontHarness f("US");
    // Set before Enter, which overwrites only Now_Score, so the scene finds the high best score on
    // entry.
    SelectedStageScore()->Best_Score = 100000;   // every ball of the stage is due
    Enter(f, {.games = 10, .guide = 3});
    ASSERT_TRUE(f.main()->bNewBall);
    f.h().advance(5.0);
    EXPECT_EQ(f.h().findLabel(Text("review")), nullptr);
    EXPECT_EQ(f.h().findLabel(Text("friend_nudge")), nullptr);
    // Without the new ball, 10 runs and guide 3 would give both the review and the friend pointer,
    // as the table above shows.
    EXPECT_EQ(f.profile().nGuideNum, 3);
}

struct TutorialCase {
    int     stepBefore;
    bool    closeEarly;
    int     stepAfter;
};

class AutoCoinTutorialTest : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(AutoCoinTutorialTest, StepAdvancesOnlyWhileTheFriendsListStaysOpen) {
    const TutorialCase c = GetParam();
    FrontHarness f("US");
    Enter(f, {.games = 7, .guide = 9});
    GameHeroManager* heroes = GameHeroManager::getInstance();
    while (heroes->GetAutoCoinGuideNum() < c.stepBefore) heroes->IncreaseAutoCoinGuideNum();
    GameHelper* helper = GameHelper::getInstance();
    // No list is really opened: the flag and nListKind are all the tutorial gets to see of it.
    helper->bListPopupOpen = true;     // the friends list, as its button opens it
    f.main()->nListKind = Main::kListHeroes;

    f.main()->StatAutoCoinTutorial();
    f.h().advance(1.0);
    if (c.closeEarly) helper->bListPopupOpen = false;
    f.h().advance(2.0);
    EXPECT_EQ(heroes->GetAutoCoinGuideNum(), c.stepAfter);
}

// Closing after one second holds step 0 back, but step 2 still goes on to 3.
INSTANTIATE_TEST_SUITE_P(Steps, AutoCoinTutorialTest,
                         ::testing::Values(TutorialCase{0, false, 1}, TutorialCase{0, true, 0},
                                           TutorialCase{1, false, 2}, TutorialCase{2, true, 3}),
                         [](const ::testing::TestParamInfo<TutorialCase>& info) {
                             return "Step" + std::to_string(info.param.stepBefore) +
                                    (info.param.closeEarly ? "ClosedEarly" : "StaysOpen");
                         });

} // namespace
