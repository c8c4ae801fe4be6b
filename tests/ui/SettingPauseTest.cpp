/*
 * Checks the settings and pause popups against the profile record they change. The sound and push
 * buttons flip a stored switch and show it with a stop mark, while the review button also silences
 * a later nudge. The pause popup settles the stored game count, stops the engine and hands the
 * next step to SceneSteps or the host. Sound is followed through the audio engine's journal, and
 * device calls through the recording host.
 */
#include "UiButtons.h"
#include "UiFixture.h"

#include "data/GameHelperData.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "game/Game.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/SceneSteps.h"

namespace {

constexpr int kTagSetting = 4;
constexpr int kTagPause = 5;
// The mark is a child of the button itself, so its presence shows a switch as off.
constexpr int kTagStopMark = 8;

class SettingPauseTest : public UiTest {
protected:
    GameHelper* helper = GameHelper::getInstance();
    GameHelperData* profile = nullptr;   // the record SetUp loaded

    // The base SetUp must come first, since the profile pointer is read from the helper only after
    // it has run; taken earlier, it could miss the record loaded there.
    void SetUp() override {
        UiTest::SetUp();
        profile = helper->pGameHelperData;
    }
    engine::Director* director = engine::Director::getInstance();

    // Searches the whole journal by action name, so a test that cares when a request was made must
    // clear the journal before it.
    bool Journalled(const std::string& action) const {
        for (const engine::AudioRequest& request : engine::AudioEngine::shared().journal())
            if (request.action == action) return true;
        return false;
    }
};

TEST_F(SettingPauseTest, SoundButtonTurnsSoundOffAndOnWithItsStopMark) {
    helper->SettingPopup(layer());
    ASSERT_NE(helper->pSoundButton, nullptr);
    EXPECT_EQ(helper->pSoundButton->getChildByTag(kTagStopMark), nullptr);

    helper->pSoundButton->activate();
    EXPECT_FALSE(profile->bSound);
    EXPECT_NE(helper->pSoundButton->getChildByTag(kTagStopMark), nullptr);
    EXPECT_TRUE(Journalled("stopBackgroundMusic"));
    // The switch is flipped before the click would play, so turning sound off gives no click and
    // turning it on gives one.
    EXPECT_EQ(CountPlayed("btn.mp3"), 0) << "the click after turning sound off is silent";

    // Emptied so that the music request found below can come from the second press alone.
    engine::AudioEngine::shared().clearJournal();
    helper->pSoundButton->activate();
    EXPECT_TRUE(profile->bSound);
    EXPECT_EQ(helper->pSoundButton->getChildByTag(kTagStopMark), nullptr);
    EXPECT_TRUE(Journalled("playBackgroundMusic")) << "the main music plays again";
    EXPECT_EQ(CountPlayed("btn.mp3"), 1);
}

TEST_F(SettingPauseTest, SettingsShowTheStoredSwitches) {
    profile->bSound = false;
    // The push switch is stored the other way round from sound: true means reminders are off, so
    // both buttons show the stop mark here.
    profile->bPush = true;
    helper->SettingPopup(layer());
    ASSERT_NE(helper->pSoundButton, nullptr);
    ASSERT_NE(helper->pPushButton, nullptr);
    EXPECT_NE(helper->pSoundButton->getChildByTag(kTagStopMark), nullptr);
    EXPECT_NE(helper->pPushButton->getChildByTag(kTagStopMark), nullptr);
}

TEST_F(SettingPauseTest, PushButtonTurningRemindersOffCancelsReminder100) {
    helper->SettingPopup(layer());
    ASSERT_NE(helper->pPushButton, nullptr);

    helper->pPushButton->activate();
    EXPECT_TRUE(profile->bPush);
    EXPECT_NE(helper->pPushButton->getChildByTag(kTagStopMark), nullptr);
    const auto cancels = host().Calls("cancelLocalNotification");
    ASSERT_EQ(cancels.size(), 1u);
    // The first argument is the reminder's number; std::get throws if it was passed as another
    // type, which fails the test too.
    EXPECT_EQ(std::get<int>(cancels[0].at(0)), 100);

    // back on: nothing is scheduled until the app next goes to the background
    helper->pPushButton->activate();
    EXPECT_FALSE(profile->bPush);
    EXPECT_EQ(helper->pPushButton->getChildByTag(kTagStopMark), nullptr);
    // Still the one cancel from the first press: turning reminders on must not cancel again.
    EXPECT_EQ(host().Calls("cancelLocalNotification").size(), 1u);
    EXPECT_TRUE(host().Calls("showLocalNotification").empty());
}

TEST_F(SettingPauseTest, ReviewButtonOpensTheStorePageAndStopsTheReviewNudge) {
    helper->SettingPopup(layer());
    engine::MenuItemImage* sound = helper->pSoundButton;
    ASSERT_NE(sound, nullptr);
    // the review button sits between the two toggles
    engine::MenuItemImage* review = nullptr;
    for (engine::Node* child : sound->getParent()->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(child);
        // The button is found by its place: a menu item on the same row that is neither toggle.
        // The row test leaves out items at another height.
        if (item && item != sound && item != helper->pPushButton && item->getPositionY() == sound->getPositionY())
            review = item;
    }
    ASSERT_NE(review, nullptr);
    review->activate();
    EXPECT_TRUE(profile->bReviewOK);
    ASSERT_EQ(host().Calls("OpenURL").size(), 1u);
    EXPECT_NE(std::get<std::string>(host().Calls("OpenURL")[0].at(0)).find("play.google.com"), std::string::npos);

    // The settings are closed first, so that an open popup cannot be the reason the nudge stays
    // shut.
    ASSERT_TRUE(Press(layer()->getChildByTag(kTagSetting), "OK"));
    helper->ReviewNudgePopup(layer());
    EXPECT_FALSE(helper->bPopupOpen) << "the review nudge opened after a review";
}

TEST_F(SettingPauseTest, PauseIsIgnoredWhileOpenEvenForAnotherParent) {
    MakeGameScene(true);
    helper->PausePopup(layer(), false);
    ASSERT_NE(layer()->getChildByTag(kTagPause), nullptr);
    EXPECT_TRUE(director->isPaused());
    EXPECT_TRUE(helper->bPausePopup);

    engine::Layer* other = engine::Layer::create();
    layer()->addChild(other);
    // Both the parent and the second argument differ from the open popup's, yet the call must
    // change nothing, and the helper keeps its first parent.
    helper->PausePopup(other, true);
    EXPECT_EQ(other->getChildByTag(kTagPause), nullptr);
    EXPECT_EQ(helper->pPopupParent, layer());
}

TEST_F(SettingPauseTest, PauseReadsTheGameCountBack) {
    struct Case {
        int stored;
        int expected;
        bool asksPermission;
    };
    for (const Case c : {Case{100000000, 100, true}, Case{99999998, 99999998, true}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.stored);
        // Cleared before each case, because a pause call is ignored while this flag is set and the
        // count would not be settled.
        helper->bPausePopup = false;
        profile->nGameCount = c.stored;
        // The host keeps its calls across cases, so each case compares against the number asked so
        // far: one more for the first two, none for the stored count of 1.
        const std::size_t asked = host().Calls("AndroidPermission").size();
        helper->PausePopup(nullptr, false);   // the count is settled even without a parent
        // A stored 100000000 is read back as 100, while 99999998 and 1 stay as they are.
        EXPECT_EQ(profile->nGameCount, c.expected);
        EXPECT_EQ(host().Calls("AndroidPermission").size(), asked + (c.asksPermission ? 1 : 0));
        // Without a parent there is no panel with a resume button, so the engine must not be left
        // paused.
        EXPECT_FALSE(director->isPaused());
    }
}

TEST_F(SettingPauseTest, PauseInTheGameFreezesTheRunAndResumeRestoresIt) {
    Game* game = MakeGameScene(true);
    std::vector<Game*> paused;
    SceneSteps::Get().pauseGame = [&](Game* g) { paused.push_back(g); };
    helper->PausePopup(game, false);
    // The pause step gets the game itself, once, in addition to the engine's own pause.
    EXPECT_EQ(paused, std::vector<Game*>{game});
    ASSERT_NE(game->getChildByTag(kTagPause), nullptr);

    ASSERT_TRUE(Press(game, "resume"));
    EXPECT_FALSE(director->isPaused());
    EXPECT_FALSE(helper->bPausePopup);
    EXPECT_EQ(game->getChildByTag(kTagPause), nullptr);
}

TEST_F(SettingPauseTest, PauseLeftGoesToANewMainSceneAndTheQuitPanelClosesTheApp) {
    int mainScenes = 0;
    SceneSteps::Get().newMainScene = [&] { ++mainScenes; };

    MakeGameScene(true);
    helper->PausePopup(layer(), false);
    engine::MenuItemImage* left = FindButton(layer(), "gomain");
    ASSERT_NE(left, nullptr);
    // The left button carries tag 0 when it leads to the main scene and tag 1 in the quit panel,
    // which is opened with true.
    EXPECT_EQ(left->getTag(), 0);
    left->activate();
    EXPECT_EQ(mainScenes, 1);
    EXPECT_TRUE(host().Calls("GoFinishClose").empty());
    // Leaving must also lift the pause, or the next scene would start frozen.
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(layer()->getChildByTag(kTagPause), nullptr);

    MakeMainScene(true);
    helper->PausePopup(layer(), true);
    engine::MenuItemImage* quit = FindButton(layer(), "gamefinish");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->getTag(), 1);
    quit->activate();
    EXPECT_EQ(host().Calls("GoFinishClose").size(), 1u) << "the quit panel did not close the app";
    // The one scene counted here comes from the first half of the test.
    EXPECT_EQ(mainScenes, 1) << "quitting must not build a main scene";
    EXPECT_FALSE(director->isPaused());
}

} // namespace
