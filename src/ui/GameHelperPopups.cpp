// GameHelper's popup kit: the timed toast, the one-button notice and the two-button question.
#include "ui/GameHelper.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/SceneSteps.h"

using namespace PopupKit;

namespace {
// The toast runs on a timer and removes itself, while the notice and the question stay until a
// button closes them. Those two share bPopupOpen: a request made while it is set is dropped, not
// queued, and the flag is raised only once the panel is built. pPopupParent is shared by all
// three, so a toast also changes it.
constexpr float kFadeSeconds = 0.3f;

// The stay comes on top of both fades: 2 seconds asked for means 0.3 + 2 + 0.3 = 2.6 on screen.
// Each call builds a fresh action, as the toast and its label each run their own.
engine::FiniteTimeAction* FadeInStayOut(float seconds) {
    return engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::DelayTime::create(seconds),
                                    engine::FadeOut::create(kFadeSeconds));
}

// The tag travels with the button, which is what the close callback passes on as sender.
int DismissTag(bool pause) { return pause ? kTagDismissPaused : 0; }

Callback Close() {
    return [](engine::Ref* sender) { GameHelper::getInstance()->ClosePopup(sender); };
}
}

void GameHelper::ToastPopup(engine::Node* parent, const std::string& text, float seconds) {
    if (!parent) return;
    pPopupParent = parent;
    bParentSet = true;
    parent->removeChildByTag(kTagToast);   // a new toast replaces the old one at once

    engine::Sprite* toast = MakeSprite("Warning_bg.png");
    if (!toast) return;
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // The x is that of the left edge: in a view 320 wide, a toast of 300 goes to 160 - 150 = 10.
    toast->setPosition(visibleWidth / 2 - toast->getContentSize().width / 2, 440);
    toast->setOpacity(0);
    parent->addChild(toast, kZTop, kTagToast);
    if (engine::Label* message = MakeLabel(text, 12, false, engine::Size(320, 96))) {
        Centre(message, toast);
        message->setOpacity(0);
        toast->addChild(message);
        message->runAction(FadeInStayOut(seconds));
    }
    // Removal is the last step of the sequence, after the fade-out, and takes the label along as
    // the toast's child.
    toast->runAction(engine::Sequence::create(
        FadeInStayOut(seconds), engine::CallFuncN::create([](engine::Node* node) {
            GameHelper::getInstance()->ToastClose(node);
        })));
}

// the toast removes itself: the popup parent may have moved on to another node since
void GameHelper::ToastClose(engine::Node* node) {
    if (node) node->removeFromParent();
}

void GameHelper::NotifyPopup(engine::Node* parent, const std::string& text, bool pause) {
    if (!parent || bPopupOpen) return;
    pPopupParent = parent;
    bParentSet = true;
    // the notice belongs to the current scene, whoever asked for it
    engine::Node* scene = bInGame ? SceneSteps::Get().gameNode(pGameScene) : static_cast<engine::Node*>(pMainScene);
    // The parent passed in is kept only when no current scene is recorded.
    if (scene) pPopupParent = scene;

    engine::Sprite* panel = AddDimmerPanel(pPopupParent, 0);
    if (!panel) return;
    AddTitleAndMessage(panel, text, 157);
    engine::MenuItemImage* ok = MakeButton("Pink_Btn.png", "Pink_Btn_t.png", Close(), DismissTag(pause));
    AddCaption(ok, Text("ok", "Ok"), 15, true);
    CentreX(ok, panel, kButtonY);
    AddMenu(panel, {ok});

    // Set after the panel exists: had the sprite failed earlier, a raised flag would turn away
    // every later notice and question.
    bPopupOpen = true;
    if (pause) engine::Director::getInstance()->pause();
}

void GameHelper::SelectPopup(engine::Node* parent, const std::string& text, bool pause, engine::MenuItemImage* first,
                             engine::MenuItemImage* second) {
    if (!parent || bPopupOpen || !first) return;
    pPopupParent = parent;
    bParentSet = true;

    engine::Sprite* panel = AddDimmerPanel(parent, kZPopup);
    if (!panel) return;
    AddTitleAndMessage(panel, text, 158);
    if (!second) {
        AddWithCancel(panel, first, DismissTag(pause));
    } else {
        const float firstWidth = first->getContentSize().width;
        // The start is cut to a whole number: 47.5 becomes 47, and with a first button 100 wide
        // the second stands at 47 + 100 + 3 = 150.
        const float x = static_cast<float>(static_cast<int>(
            RowStart(panel->getContentSize().width, {firstWidth, second->getContentSize().width}, 3)));
        first->setPosition(x, 22);
        second->setPosition(x + firstWidth + 3, kButtonY);
        AddMenu(panel, {first, second});
    }

    bPopupOpen = true;
    if (pause) engine::Director::getInstance()->pause();
}
