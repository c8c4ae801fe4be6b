// Main: the Back key, closing what is in front one step at a time, and the delayed list flag.
#include "ui/front/Main.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Director.h"
#include "ui/GameHelper.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "ui/PopupKit.h"

// Closes what lies over the main scene when Back is released, one thing per key press. Entering
// the stage registers a single key listener, whose callback passes the Back key to onBackKey. The
// check at the top keeps a second enter from adding another listener, and onExit clears the
// pointer so that a later enter registers afresh. For the lists, onBackKey relies on nListKind,
// set by the button that opened the list, to reach the right manager.
void Main::onEnter() {
    engine::Layer::onEnter();
    if (pKeyListener) return;
    pKeyListener = engine::EventListenerKeyboard::create();
    pKeyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::Back) onBackKey();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(pKeyListener, this);
}

void Main::onExit() {
    // The listener's callback holds a bare this, so it is taken off the dispatcher before the
    // layer can go away.
    if (pKeyListener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(pKeyListener);
    pKeyListener = nullptr;
    engine::Layer::onExit();
}

// Checks run from front to back and the first match ends the press. With a toast over an open
// list, the first press closes the toast and the second the list; with nothing open, Back brings
// up the pause popup.
void Main::onBackKey() {
    GameHelper* helper = GameHelper::getInstance();
    if (engine::Node* toast = getChildByTag(PopupKit::kTagToast)) {
        helper->ToastClose(toast);
        return;
    }
    if (engine::Node* popup = getChildByTag(PopupKit::kTagKitPopup)) {
        // the dismiss button resumes the engine when the popup paused it
        popup->retain();
        engine::Node* dismiss = PopupKit::FindPausedDismiss(popup);
        helper->ClosePopup(dismiss ? dismiss : popup);
        // ClosePopup may already have detached the popup, hence the parent check. The retain above
        // keeps the pointer valid for that check, and the release below balances it.
        if (popup->getParent() == this) removeChild(popup);
        popup->release();
        return;
    }
    if (CloseOpenList()) return;
    if (getChildByTag(PopupKit::kTagGamesPopup)) {
        helper->GoogleGameClose(this);
    } else if (getChildByTag(PopupKit::kTagSetting)) {
        helper->SettingClose(this);
    } else if (getChildByTag(PopupKit::kTagPause)) {
        removeChildByTag(PopupKit::kTagPause);
        helper->PauseRight(this);
    } else {
        helper->PausePopup(this, true);
    }
}

// The lists share one tag, so the tag tells that a list is open and nListKind tells whose. The
// kind is not reset on closing, which is why the tag is tested first.
bool Main::CloseOpenList() {
    if (!getChildByTag(kTagList)) return false;
    switch (nListKind) {
    case kListHeroes: GameHeroManager::getInstance()->CloseHeroListPopup(this); return true;
    case kListBalls: GameBallManager::getInstance()->CloseBallListPopup(this); return true;
    case kListStages: GameStageManager::getInstance()->CloseStageListPopup(this); return true;
    case kListShop: MoneyManager::getInstance()->CloseShopListPopup(this); return true;
    default: return false;   // no list was opened from here
    }
}

void Main::DelaySetShowMainPopupFlag() {
    // Until the 0.3 seconds are over, the handlers that test bListPopupOpen keep ignoring taps.
    scheduleOnce([this](float elapsed) { DelaySetShowMainPopupFlagDo(elapsed); }, 0.3f,
                 "DelaySetShowMainPopupFlagDo");
}

void Main::DelaySetShowMainPopupFlagDo(float /*elapsed*/) { GameHelper::getInstance()->bListPopupOpen = false; }
