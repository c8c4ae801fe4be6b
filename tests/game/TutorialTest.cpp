// The two tutorial runs: the first-play chain's timings and what it allows when, the direction chain,
// the counters that survive a close, and the rebuild into the next run.
#include "GameRunFixture.h"

#include "data/StageItem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "support/PngFile.h"

#include <cjson/cJSON.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Drives a tutorial by times counted from its build. BuildRun sets the counters and makes the run,
// At moves to a moment, and the small readers report the step, the hints and the toast. The end of
// a tutorial builds a new run, so a Game pointer kept across it would be stale.
class TutorialTest : public GameRunFixture {
protected:
    // a run built from the counters as given; the clock of the run starts at this frame
    void BuildRun(int guide, int sub, bool stage2Open) {
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // tests check HasFatalFailure right after.
        Launch();
        ASSERT_FALSE(HasFatalFailure());
        GameHelper* helper = GameHelper::getInstance();
        // The counters choose which tutorial the build starts, so they have to be in place before
        // createScene.
        helper->pGameHelperData->nGuideNum = guide;
        helper->pGameHelperData->nGuideSubNum = sub;
        GameStageManager::getInstance()->GetStageItem(2)->bIsOpen = stage2Open;
        h.director().replaceScene(Game::createScene());
        game = helper->pGameScene;
        ASSERT_NE(game, nullptr);
        // The new scene becomes the running one with this frame, and elapsed is zeroed after it.
        h.frame();
        ASSERT_EQ(h.runningScene(), game->getParent());
        elapsed = 0;
    }

    // on to a time measured from the build
    void At(double seconds) {
        // Advances by the difference alone: At(1.45) and then At(1.55) move the run by 0.1 s.
        // Times in one test must therefore rise.
        h.advance(seconds - elapsed);
        elapsed = seconds;
        // Fetched again because the advance may have crossed into the next run.
        game = GameHelper::getInstance()->pGameScene;
    }

    void TapButton(engine::MenuItemImage* button) {
        const engine::Size size = button->getContentSize();
        // Takes the button's position as its lower left corner, so half the size leads to its
        // middle.
        h.tap({button->getPositionX() + size.width * 0.5f, button->getPositionY() + size.height * 0.5f});
    }

    static int Guide() { return GameHelper::getInstance()->GetGuideNum(); }
    static int Sub() { return GameHelper::getInstance()->GetGuideSubNum(); }

    int Hints(const std::string& image) { return static_cast<int>(h.findSprites(image).size()); }

    engine::Node* FingerParent() {
        // The finger hangs on the button it points at, so its parent tells which one is being
        // taught; null means no finger is up.
        engine::Sprite* finger = h.findSprite("Finger.png");
        return finger ? finger->getParent() : nullptr;
    }

    std::string ToastText() {
        engine::Node* toast = game->getChildByTag(7);
        if (!toast) return "";
        // The toast's label may sit at some depth below it, so each label is followed up through
        // its parents until the toast is met. Nodes that are no label start with a null parent and
        // are skipped.
        for (engine::Node* node : h.findAll([](engine::Node*) { return true; })) {
            auto* label = dynamic_cast<engine::Label*>(node);
            for (engine::Node* up = label ? label->getParent() : nullptr; up; up = up->getParent())
                if (up == toast) return label->getString();
        }
        return "";
    }

    // the profile as it reached the store
    int StoredGuide() {
        // Reads the number back from the profile's serialized text. The unique_ptr frees the tree
        // on return, and text that does not parse gives a null tree, no number and so -1.
        std::unique_ptr<cJSON, decltype(&cJSON_Delete)> profile(
            cJSON_Parse(GameHelper::getInstance()->pGameHelperData->DataToString().c_str()), cJSON_Delete);
        const cJSON* guide = cJSON_GetObjectItemCaseSensitive(profile.get(), "nGuideNum");
        return cJSON_IsNumber(guide) ? guide->valueint : -1;
    }

    // Moved by At alone; a frame or advance a test makes directly is not counted here.
    double elapsed = 0;
};

// Each step is checked 0.05 s before and after its time, which pins the steps to 1.5, 5.5, 7.5,
// 12.5 and 15.5 s.
TEST_F(TutorialTest, TheFirstPlayChainRunsOnItsTimes) {
    BuildRun(0, 0, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->bFirstTutorial);
    EXPECT_EQ(ToastText(), "Welcome to Quorvel! Let's learn to pass.");
    EXPECT_NE(h.findLabel("Practice run - no enemies"), nullptr);
    EXPECT_FALSE(game->pBtnMenu->isVisible());
    EXPECT_FALSE(game->pGaugeBar->isVisible());

    At(1.45);
    EXPECT_EQ(Guide(), 0);
    EXPECT_EQ(Hints("Updown_arrow.png"), 0);
    At(1.55);
    EXPECT_EQ(Guide(), 1);
    EXPECT_EQ(Hints("Updown_arrow.png"), 2);
    EXPECT_EQ(ToastText(), "Your two runners sweep up and down together.");

    At(5.45);
    EXPECT_FALSE(game->bStarted);
    EXPECT_FALSE(game->pBtnMenu->isVisible());
    At(5.55);
    EXPECT_TRUE(game->bStarted);
    EXPECT_TRUE(game->pBtnMenu->isVisible());
    EXPECT_TRUE(game->pPassBtn->isVisible());
    EXPECT_FALSE(game->pDirectionBtn->isVisible());     // this run teaches the pass alone

    At(7.45);
    EXPECT_EQ(Guide(), 1);
    At(7.55);
    EXPECT_EQ(Guide(), 2);
    EXPECT_EQ(Hints("Finger.png"), 1);
    EXPECT_EQ(FingerParent(), game->pPassBtn);

    At(10.4);
    EXPECT_EQ(ToastText(), "Tap the pass button to kick the ball to your friend!");
    At(12.45);
    EXPECT_EQ(ToastText(), "");
    At(12.55);
    EXPECT_NE(ToastText().find("Great!"), std::string::npos);

    At(15.45);
    EXPECT_TRUE(game->bFirstTutorial);
    EXPECT_EQ(Guide(), 2);
    EXPECT_TRUE(game->arEnemies.empty());               // a whole tutorial without one enemy
    At(15.55);
    EXPECT_EQ(Guide(), 3);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getParent(), h.runningScene());
    // Stage 2 is closed in this test, so no direction tutorial follows.
    EXPECT_FALSE(game->bFirstTutorial);
    EXPECT_FALSE(game->bMoveTutorial);
    EXPECT_TRUE(game->bStarted);                        // the rebuilt run is a normal one
    EXPECT_TRUE(game->isScheduled("MakeEnemy"));
}

TEST_F(TutorialTest, ThePassButtonWorksOnlyFromSevenAndAHalfSecondsAndPaysNothing) {
    BuildRun(0, 0, false);
    ASSERT_FALSE(HasFatalFailure());
    const double coins = MoneyManager::getInstance()->GetCoin();
    struct Case {
        double at;
        bool   flies;
    };
    // The button is on screen from 5.5 s but kicks nothing before 7.5 s, so the tap at 5.6 falls
    // on a visible button and is still refused.
    const Case cases[] = {{2.0, false}, {5.6, false}, {7.4, false}, {7.6, true}, {10.0, true}};
    for (const Case& c : cases) {
        At(c.at);
        TapButton(game->pPassBtn);
        h.frame();
        EXPECT_EQ(game->bBallFlying, c.flies) << "at " << c.at;
        // A flight has to end before the next tap, or that tap would be refused for the wrong
        // reason.
        At(c.at + (c.flies ? 0.5 : 0.1));               // the ball has arrived
    }
    h.tap({300, 300});                                  // the right half is no pass in a tutorial
    h.frame();
    EXPECT_FALSE(game->bBallFlying);
    // Two of the five taps fly, at 7.6 and 10.0 s, so two kicks and two successes sound while
    // score and coins stand still.
    EXPECT_EQ(SoundCount("kick.mp3"), 2);
    EXPECT_EQ(SoundCount("success.mp3"), 2);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(MoneyManager::getInstance()->GetCoin(), coins);
}

// The same chain as with stage 2 closed, but here its end leads into the direction tutorial and
// not into a normal run.
TEST_F(TutorialTest, TheDirectionTutorialFollowsWhenStageTwoIsAlreadyOpen) {
    BuildRun(0, 0, true);
    ASSERT_FALSE(HasFatalFailure());
    At(15.55);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Guide(), 3);
    EXPECT_FALSE(game->bFirstTutorial);
    EXPECT_TRUE(game->bMoveTutorial);
    EXPECT_EQ(ToastText(), "New trick: changing direction!");
}

TEST_F(TutorialTest, TheDirectionChainUnlocksTheTurnAtFourSeconds) {
    BuildRun(3, 0, true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->bMoveTutorial);
    EXPECT_TRUE(game->pDirectionBtn->isVisible());
    EXPECT_FALSE(game->pDirectionBtn->isEnabled());
    EXPECT_NE(h.findLabel("Practice run - no enemies"), nullptr);
    EXPECT_EQ(h.findLabel("D - 1"), nullptr);           // shown with its active images

    At(1.45);
    EXPECT_FALSE(game->bStarted);
    At(1.55);
    EXPECT_TRUE(game->bStarted);
    // Called directly with no sender, so this checks the rule inside DoPass and not the button's
    // state.
    game->DoPass(nullptr);                              // passing is allowed from here, for nothing
    EXPECT_TRUE(game->bBallFlying);

    At(3.9);
    bool up = game->bMovingUp;
    game->DoChangeDirect(nullptr);
    EXPECT_EQ(game->bMovingUp, up);
    h.tap({100, 300});                                  // nor by the left half
    EXPECT_EQ(game->bMovingUp, up);

    At(4.05);
    EXPECT_EQ(Sub(), 1);
    EXPECT_TRUE(game->pDirectionBtn->isEnabled());
    EXPECT_TRUE(game->pPassBtn->isEnabled());
    // Read afresh, since the sweep also turns by itself at its bounds and may have done so since
    // 3.9 s.
    up = game->bMovingUp;
    TapButton(game->pDirectionBtn);
    EXPECT_NE(game->bMovingUp, up);
    EXPECT_EQ(SoundCount("change_direct.mp3"), 1);

    At(5.95);
    EXPECT_EQ(Hints("Finger.png"), 0);
    At(6.05);
    EXPECT_EQ(FingerParent(), game->pDirectionBtn);

    At(11.95);
    EXPECT_EQ(Sub(), 1);
    At(12.05);
    EXPECT_EQ(Sub(), 2);
    EXPECT_EQ(ToastText(), "Nice! In a run you can also tap the left side of the screen to turn.");

    At(15.45);
    EXPECT_TRUE(game->bMoveTutorial);
    EXPECT_TRUE(game->arEnemies.empty());
    At(15.55);
    EXPECT_EQ(Guide(), 4);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->bMoveTutorial);
    EXPECT_TRUE(game->bStarted);
    EXPECT_EQ(h.findLabel("D - 1"), nullptr);           // both controls from now on
}

TEST_F(TutorialTest, AClosedAppKeepsTheStepItHadReached) {
    // closing before the first step replays the tutorial; after it, the first-play tutorial is over
    struct Case {
        double closeAt;
        int    stored;
    };
    const Case cases[] = {{1.0, 0}, {2.0, 1}};
    BuildRun(0, 0, false);
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        At(c.closeAt);
        h.background();
        EXPECT_EQ(StoredGuide(), c.stored) << "closed at " << c.closeAt;
        // The same run goes on to the next closing time, so it has to be brought back first.
        h.foreground();
    }
}

// The pause from 1.0 to 3.0 s puts the chain 2 s behind the test's clock: the step due at 1.5 s
// comes at 3.5 s, after the check at 3.45 and before the one at 3.6.
TEST_F(TutorialTest, APausedRunHoldsTheChain) {
    BuildRun(0, 0, false);
    ASSERT_FALSE(HasFatalFailure());
    At(1.0);
    game->GamePauseAll();
    At(3.0);
    EXPECT_EQ(Guide(), 0);
    game->GameResumeAll();
    At(3.45);
    EXPECT_EQ(Guide(), 0);
    At(3.6);
    EXPECT_EQ(Guide(), 1);
}

// TUTORIAL_SHOTS=folder keeps the pictures for a person to look at
TEST_F(TutorialTest, EachStepIsDrawn) {
    const char* keep = std::getenv("TUTORIAL_SHOTS");
    BuildRun(0, 0, true);
    ASSERT_FALSE(HasFatalFailure());
    const std::string folder = keep ? keep : h.dataDir();
    std::filesystem::create_directories(folder);
    struct Shot {
        double      at;
        const char* name;
    };
    // Stage 2 is open, so one pass through the list draws both chains. The second starts at 15.5
    // s: 16.2 is 0.7 s into it, 24.3 is 8.8 s, with the finger up since 6 s, and 28.0 is 12.5 s,
    // just past its step at 12 s.
    const Shot shots[] = {{0.5, "first1"},  {4.2, "first2"}, {6.5, "pass1"},  {10.0, "pass2"},
                          {13.5, "done1"}, {16.2, "move1"}, {18.0, "move2"}, {24.3, "move3"},
                          {28.0, "move4"}};
    for (const Shot& shot : shots) {
        At(shot.at);
        const std::string path = folder + "/tutorial_" + shot.name + ".png";
        ASSERT_TRUE(h.screenshot(path)) << path;
        const auto size = ReadPngSize(path);
        ASSERT_TRUE(size.has_value()) << path;
        EXPECT_EQ(size->width, 788);
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
    }
}

}   // namespace
