// GameHelper's pause panel, which is also the quit panel of the main scene's Back key. It pauses the
// engine; its two buttons are the way out and both resume it first.
#include "ui/GameHelper.h"

#include "common/GameConfig.h"
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/events/TouchBlocker.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/SceneSteps.h"

using namespace PopupKit;

namespace {
// The finish argument picks the title and the left button's caption and tag; PauseLeft later reads
// that tag to choose between closing the app and a new main scene. bPausePopup turns away a second
// panel until one of the two lower buttons clears it. During a run the game scene is paused and
// resumed through SceneSteps in addition to the engine itself.
constexpr int kTagQuit = 1;             // the left button closes the app
constexpr float kRowY = 380;
constexpr float kRowGap = 6;
constexpr float kLowerY = 327;
constexpr float kLowerGap = 37;
constexpr int kGameCountLimit = 99999998;

// Wraps a member function as a button callback; the helper is looked up at the tap, not captured
// when the button is made.
Callback Call(void (GameHelper::*method)(engine::Ref*)) {
    return [method](engine::Ref* sender) { (GameHelper::getInstance()->*method)(sender); };
}

engine::MenuItemImage* MakeLowerButton(void (GameHelper::*method)(engine::Ref*), int tag, const std::string& caption) {
    engine::MenuItemImage* button = MakeButton("Pu_Green_Bt.png", "Pu_Green_Bt_t.png", Call(method), tag);
    AddCaption(button, caption, 15, false);
    return button;
}

// A button or icon that could not be made counts as 0 wide, so the row can still be laid out.
float WidthOf(const engine::Node* node) { return node ? node->getContentSize().width : 0; }
}

void GameHelper::PausePopup(engine::Node* parent, bool finish) {
    if (bPausePopup) return;
    // a run that has ended goes on to its record and the main scene: a pause there would lose it
    if (bInGame && pGameScene && SceneSteps::Get().runEnded(pGameScene)) return;
    // A reference, so the wrap below changes the record itself: 99999999 becomes 100, which is
    // still above 1, and the permission call goes on being made.
    int& games = pGameHelperData->nGameCount;
    if (games > kGameCountLimit) games = 100;
    // Comes before the parent and image checks, so it can run even when no panel appears.
    if (games > 1) AndroidPermission();
    if (!parent) return;
    engine::Sprite* background = MakeSprite("Setting_Pause_Bg.png");
    if (!background) return;   // no panel, no pause: nothing could resume the engine
    pPopupParent = parent;
    bParentSet = true;
    // An older panel is removed from the parent and from the recorded scene, which may be
    // different nodes, so that two never lie on each other.
    parent->removeChildByTag(kTagPause);
    if (bInMain) {
        if (pMainScene) pMainScene->removeChildByTag(kTagPause);
    } else if (pGameScene) {
        SceneSteps::Get().gameNode(pGameScene)->removeChildByTag(kTagPause);
        SceneSteps::Get().pauseGame(pGameScene);
    }

    {
        background->setPosition(0, 0);
        parent->addChild(background, kZTop, kTagPause);
        // Keeps taps from reaching the scene under the panel.
        engine::blockTouchesUnder(background);
        const float width = background->getContentSize().width;
        if (engine::Label* title = MakeLabel(finish ? "Finish" : "Pause", 19)) {
            CentreX(title, background, 479);
            background->addChild(title);
        }

        engine::MenuItemImage* review = MakeButton("Review_Bt.png", "Review_Bt_t.png", Call(&GameHelper::GoReview));
        engine::Sprite* icon = MakeSprite("game_icon.png");
        engine::MenuItemImage* more = MakeButton("Moregame_Bt.png", "Moregame_Bt_t.png", Call(&GameHelper::GoCrossGame));
        // x is the left edge of the next item: from a start of 40, widths of 80 and 60 put the
        // three at 40, 126 and 192. A missing item still uses up its gap of 6.
        float x = RowStart(width, {WidthOf(review), WidthOf(icon), WidthOf(more)}, kRowGap);
        for (engine::Node* node : std::vector<engine::Node*>{review, icon, more}) {
            if (node) node->setPosition(x, kRowY);
            x += WidthOf(node) + kRowGap;
        }
        // The icon is a plain sprite and goes straight onto the panel; the buttons need the menu
        // added at the end.
        if (icon) background->addChild(icon);

        engine::MenuItemImage* left = MakeLowerButton(
            &GameHelper::PauseLeft, finish ? kTagQuit : 0,
            finish ? Text("gamefinish", "gamefinish") : Text("gomain", "gomain"));
        engine::MenuItemImage* right = MakeLowerButton(&GameHelper::PauseRight, 0, Text("resume", "resume"));
        const float x0 = RowStart(width, {WidthOf(left), WidthOf(right)}, kLowerGap);
        if (left) left->setPosition(x0, kLowerY);
        if (right) right->setPosition(x0 + WidthOf(left) + kLowerGap, kLowerY);
        AddMenu(background, {review, more, left, right});
    }

    // Flag and engine pause come last, once the buttons that undo them are in place.
    bPausePopup = true;
    engine::Director::getInstance()->pause();
}

void GameHelper::PauseLeft(engine::Ref* sender) {
    PlayButtonSound();
    bPausePopup = false;
    // Resumed before the scene change, or the new main scene would open with the engine still
    // paused.
    engine::Director::getInstance()->resume();
    if (pPopupParent) pPopupParent->removeChildByTag(kTagPause);
    // A sender that is no node gives null here and leads to the main scene, so only the tagged
    // button can close the app.
    const auto* button = dynamic_cast<engine::Node*>(sender);
    if (button && button->getTag() == kTagQuit)
        GoFinishClose();
    else
        SceneSteps::Get().newMainScene();
}

void GameHelper::PauseRight(engine::Ref* /*sender*/) {
    PlayButtonSound();
    bPausePopup = false;
    engine::Director::getInstance()->resume();
    // the panel goes wherever it was built, even when neither scene is recorded
    if (pPopupParent) pPopupParent->removeChildByTag(kTagPause);
    // The run is resumed only while it is the current scene; the engine itself has already been
    // resumed above.
    if (bInGame && pGameScene) {
        SceneSteps::Get().gameNode(pGameScene)->removeChildByTag(kTagPause);
        SceneSteps::Get().resumeGame(pGameScene);
    }
    if (bInMain && pMainScene) pMainScene->removeChildByTag(kTagPause);
}

// Leaves bPausePopup and the engine as they are, so a player coming back from the page finds the
// panel still open and the game still paused.
void GameHelper::GoCrossGame(engine::Ref* /*sender*/) {
    PlayButtonSound();
    OrvikCommon::getInstance()->OpenURL(GameConfig::Get().String("store.developer_page"));
}
