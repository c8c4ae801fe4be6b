/*
 * Drives GameHelper's popups through their calls and buttons, then reads the result from the node
 * tree, the popup flags and the engine's pause state. Settings and notices shut each other out,
 * while toasts pass by the open flag. A select popup can pause the engine, and the tag of the node
 * that closes it decides whether the engine resumes. The last tests cover helpers beside the
 * popups: removing a tagged child, the guide counters and the scrolling background.
 */
#include "UiButtons.h"
#include "UiFixture.h"

#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/Game.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"

namespace {

constexpr int kTagSetting = 4;
// Carried twice by a kit popup: by the node added to the parent and by the panel inside it, hence
// the path {kTagKit, kTagKit} in the tests below.
constexpr int kTagKit = 6;
constexpr int kTagToast = 7;

class PopupKitTest : public UiTest {
protected:
    GameHelper* helper = GameHelper::getInstance();
    engine::Director* director = engine::Director::getInstance();
};

TEST_F(PopupKitTest, SettingsAndNotifyBlockEachOther) {
    Main* main = MakeMainScene(true);

    helper->SettingPopup(layer());
    ASSERT_NE(layer()->getChildByTag(kTagSetting), nullptr);
    helper->NotifyPopup(layer(), "hello", false);
    // Looked for on main and not on layer(), because a notice goes to the current scene whatever
    // node asked for it; a check on layer() would prove nothing.
    EXPECT_EQ(main->getChildByTag(kTagKit), nullptr) << "a notice opened over the settings";

    ASSERT_TRUE(Press(layer()->getChildByTag(kTagSetting), "OK"));
    EXPECT_EQ(layer()->getChildByTag(kTagSetting), nullptr);
    helper->NotifyPopup(layer(), "hello", false);
    ASSERT_NE(main->getChildByTag(kTagKit), nullptr);
    // The other direction: the notice is still open here, so the settings must be refused.
    helper->SettingPopup(layer());
    EXPECT_EQ(layer()->getChildByTag(kTagSetting), nullptr) << "the settings opened over a notice";
}

TEST_F(PopupKitTest, NotifyBuildsItsPanelWithTheTextAndAnOkButton) {
    Main* main = MakeMainScene(true);
    helper->NotifyPopup(layer(), "Not enough coins", false);

    engine::Node* panel = FindTagPath(main, {kTagKit, kTagKit});
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> texts = LabelTexts(panel);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Not enough coins"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "notify"), texts.end());
    EXPECT_TRUE(helper->bPopupOpen);
    // The last argument of NotifyPopup was false, so the engine keeps running behind the notice.
    EXPECT_FALSE(director->isPaused());

    ASSERT_TRUE(Press(panel, "Ok"));
    EXPECT_EQ(main->getChildByTag(kTagKit), nullptr);
    EXPECT_FALSE(helper->bPopupOpen);
    EXPECT_EQ(CountPlayed("btn.mp3"), 1);
}

TEST_F(PopupKitTest, NotifyLandsOnTheCurrentScene) {
    struct Case {
        bool inGame;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.inGame ? "in game" : "in main");
        // The first case leaves its notice open; with the flag still set, the second case would be
        // refused and its checks would fail.
        helper->bPopupOpen = false;
        Main* main = MakeMainScene(!c.inGame);
        Game* game = MakeGameScene(c.inGame);
        engine::Layer* caller = engine::Layer::create();   // any node will do as the caller's
        layer()->addChild(caller);

        helper->NotifyPopup(caller, "text", false);

        engine::Node* expected = c.inGame ? static_cast<engine::Node*>(game) : static_cast<engine::Node*>(main);
        engine::Node* other = c.inGame ? static_cast<engine::Node*>(main) : static_cast<engine::Node*>(game);
        EXPECT_NE(expected->getChildByTag(kTagKit), nullptr);
        EXPECT_EQ(other->getChildByTag(kTagKit), nullptr);
        EXPECT_EQ(caller->getChildByTag(kTagKit), nullptr);
        // The helper remembers the scene that took the popup, not the caller's node.
        EXPECT_EQ(helper->pPopupParent, expected);
    }
}

TEST_F(PopupKitTest, NullParentBuildsNothing) {
    // Pause is asked for here and in the next call, so a pause made before the parent is checked
    // would show up below.
    helper->NotifyPopup(nullptr, "text", true);
    helper->SelectPopup(nullptr, "text", true, nullptr, nullptr);
    helper->ToastPopup(nullptr, "text", 1);
    helper->SettingPopup(nullptr);
    EXPECT_FALSE(helper->bPopupOpen);
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(helper->pPopupParent, nullptr);
}

// A select popup's first button, which counts its presses. The callback keeps the pointer, so the
// counter must outlive the item.
engine::MenuItemImage* MakeFirst(int* presses) {
    engine::MenuItemImage* item =
        engine::MenuItemImage::create("Violet_Btn.png", "Violet_Btn_t.png", [presses](engine::Ref*) { ++*presses; });
    // With the anchor at the bottom-left corner, getPositionX is the button's left edge, which the
    // side-by-side arithmetic relies on.
    item->setAnchorPoint({0, 0});
    return item;
}

TEST_F(PopupKitTest, SelectCancelResumesTheEngineOnlyForATagOneSender) {
    int presses = 0;
    helper->SelectPopup(layer(), "Question?", true, MakeFirst(&presses), nullptr);
    ASSERT_TRUE(director->isPaused());
    engine::MenuItemImage* cancel = FindButton(layer(), "Cancel");
    ASSERT_NE(cancel, nullptr);
    // A popup that paused the engine marks its Cancel with tag 1; ClosePopup reads the sender's
    // tag to know that it must resume.
    EXPECT_EQ(cancel->getTag(), 1);

    // another dismiss without the tag leaves the engine paused
    engine::Layer* sender = engine::Layer::create();
    sender->setTag(0);
    // This sender is not part of the popup, so the popup has to be found through the helper's own
    // state; it still closes, although the engine stays paused.
    helper->ClosePopup(sender);
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(layer()->getChildByTag(kTagKit), nullptr);
    // Resumed by hand, so that the next isPaused check proves the second popup paused the engine
    // itself.
    director->resume();

    helper->SelectPopup(layer(), "Question?", true, MakeFirst(&presses), nullptr);
    ASSERT_TRUE(director->isPaused());
    ASSERT_TRUE(Press(layer(), "Cancel"));
    EXPECT_FALSE(director->isPaused());
    EXPECT_FALSE(helper->bPopupOpen);
    // Cancel and the direct close must not run the first button's callback.
    EXPECT_EQ(presses, 0);
}

TEST_F(PopupKitTest, SelectWithoutPauseGivesCancelTagZeroAndPlacesTheButtonsSideBySide) {
    int presses = 0;
    engine::MenuItemImage* first = MakeFirst(&presses);
    helper->SelectPopup(layer(), "Question?", false, first, nullptr);
    EXPECT_FALSE(director->isPaused());
    engine::MenuItemImage* cancel = FindButton(layer(), "Cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->getTag(), 0);
    const engine::Node* panel = FindTagPath(layer(), {kTagKit, kTagKit});
    ASSERT_NE(panel, nullptr);
    const float W = panel->getContentSize().width;
    // The pair's full width: both buttons and the gap of 4 between them.
    const float both = first->getContentSize().width + 4 + cancel->getContentSize().width;
    // The pair is centred and its left edge cut to a whole unit: with a panel 300 wide and buttons
    // of 60 and 61, both is 125, and 150 - 62.5 = 87.5 becomes 87.
    EXPECT_FLOAT_EQ(first->getPositionX(), static_cast<float>(static_cast<int>(W / 2 - both / 2)));
    EXPECT_FLOAT_EQ(cancel->getPositionX(), first->getPositionX() + first->getContentSize().width + 4);
    EXPECT_FLOAT_EQ(cancel->getPositionY(), 18.5f);
    first->activate();
    EXPECT_EQ(presses, 1);
}

TEST_F(PopupKitTest, ASecondToastReplacesTheFirstAtOnceAndRunsItsWholeFade) {
    helper->ToastPopup(layer(), "first", 1.0f);
    // Leaves the first toast in the middle of its display, so the second has something to replace.
    Advance(0.5f);
    helper->ToastPopup(layer(), "second", 1.0f);
    int toasts = 0;
    for (engine::Node* child : layer()->getChildren())
        if (child->getTag() == kTagToast) ++toasts;
    EXPECT_EQ(toasts, 1);
    ASSERT_NE(layer()->getChildByTag(kTagToast), nullptr);
    EXPECT_EQ(LabelTexts(layer()->getChildByTag(kTagToast)), std::vector<std::string>{"second"});

    // 0.3 s in, 1 s shown, 0.3 s out: still there before the end, gone after it
    Advance(1.5f);
    // The first toast, begun 0.5 s earlier, would have ended 1.1 s into this wait; that end must
    // not take the second one with it.
    EXPECT_NE(layer()->getChildByTag(kTagToast), nullptr);
    // 1.7 s in all, just past the second toast's 1.6 s.
    Advance(0.2f);
    EXPECT_EQ(layer()->getChildByTag(kTagToast), nullptr);
}

TEST_F(PopupKitTest, ToastsIgnoreThePopupFlags) {
    // Set by hand to stand for an open popup: the toast must neither be held back by the flag nor
    // clear it.
    helper->bPopupOpen = true;
    helper->ToastPopup(layer(), "still shown", 2.0f);
    EXPECT_NE(layer()->getChildByTag(kTagToast), nullptr);
    EXPECT_TRUE(helper->bPopupOpen);
}

TEST_F(PopupKitTest, CheckTagShowingRemovesOnlyAnExistingChild) {
    EXPECT_FALSE(helper->CheckTagShowing(nullptr, kTagToast));
    EXPECT_FALSE(helper->CheckTagShowing(layer(), kTagToast));
    helper->ToastPopup(layer(), "toast", 2.0f);
    // Despite its name the call also removes the child it finds, so the same question asked again
    // below gets false.
    EXPECT_TRUE(helper->CheckTagShowing(layer(), kTagToast));
    EXPECT_EQ(layer()->getChildByTag(kTagToast), nullptr);
    EXPECT_FALSE(helper->CheckTagShowing(layer(), kTagToast));
}

TEST_F(PopupKitTest, GuideCountersReadANegativeStoredStepAsZero) {
    GameHelperData* profile = helper->pGameHelperData;
    profile->nGuideNum = -3;
    EXPECT_EQ(helper->GetGuideNum(), 0);
    // Reading repairs the stored value too; otherwise the two increases below would count from -3
    // and end at -1.
    EXPECT_EQ(profile->nGuideNum, 0);
    helper->IncreaseGuideNum();
    helper->IncreaseGuideNum();
    EXPECT_EQ(helper->GetGuideNum(), 2);

    profile->nGuideSubNum = -1;
    EXPECT_EQ(helper->GetGuideSubNum(), 0);
    helper->IncreaseGuideSubNum();
    EXPECT_EQ(helper->GetGuideSubNum(), 1);
    EXPECT_EQ(helper->GetGuideNum(), 2) << "the two counters are separate";
}

TEST_F(PopupKitTest, EndlessBackgroundCopiesStayJoinedAsTheyScroll) {
    std::vector<engine::Sprite*> sprites;
    helper->MakeBgMove(layer(), "Bg_Game_01_Sky.png", 2.0f, sprites, Z_ORDER_BG);
    ASSERT_EQ(sprites.size(), 2u);
    const float w = sprites[0]->getContentSize().width;
    ASSERT_GT(w, 0);
    // The waits add up to 0, 0.5, 1.5, 3, 4, 6 and 9 s, so the join is checked at several points
    // of the scroll.
    for (float step : {0.0f, 0.5f, 1.0f, 1.5f, 1.0f, 2.0f, 3.0f}) {
        Advance(step);
        SCOPED_TRACE(testing::Message() << "after " << engine::Director::getInstance()->getTotalTime() << " s");
        // where each copy's edges are drawn: the first's right edge is the second's left edge
        const float a = sprites[0]->convertToWorldSpace({0, 0}).x;
        const float aRight = sprites[0]->convertToWorldSpace({w, 0}).x;
        const float b = sprites[1]->convertToWorldSpace({0, 0}).x;
        // Compared exactly, without a tolerance, since even a small difference is a gap or an
        // overlap at the seam.
        EXPECT_EQ(aRight, b) << "the copies must touch";
        // At -w the first copy would have left the screen entirely; the 0.01 on both bounds allows
        // for rounding.
        EXPECT_GT(a, -w - 0.01f);
        EXPECT_LE(a, 0.01f) << "together they cover the screen from its left edge";
        EXPECT_NE(sprites[0]->getActionByTag(1), nullptr) << "the pace is set through one speed action";
    }
    for (engine::Sprite* sprite : sprites) {
        // The vector's pointers each carry a reference that the caller must give back. Leaving the
        // parent first drops the parent's reference, and release then drops ours.
        sprite->removeFromParent();
        sprite->release();
    }
}

} // namespace
