// Game: the touch listener that follows the stage, and the Back key with its order of cases.
#include "game/Game.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Director.h"
#include "ui/GameHelper.h"
#include "ui/PopupKit.h"


void Game::onEnter() {
    engine::Layer::onEnter();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (!pTouchListener) {
        pTouchListener = engine::EventListenerTouchOneByOne::create();
        pTouchListener->setSwallowTouches(true);
        pTouchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        dispatcher->addEventListenerWithSceneGraphPriority(pTouchListener, this);
    }
    if (!pKeyListener) {
        pKeyListener = engine::EventListenerKeyboard::create();
        pKeyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            if (key == engine::KeyCode::Back) onBackKey();
        };
        // fixed priority: the Back key must still reach the layer while the run is paused under a popup
        dispatcher->addEventListenerWithFixedPriority(pKeyListener, 1);
    }
}

void Game::onExit() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (pTouchListener) dispatcher->removeEventListener(pTouchListener);
    if (pKeyListener) dispatcher->removeEventListener(pKeyListener);
    pTouchListener = nullptr;
    pKeyListener = nullptr;
    engine::Layer::onExit();
}

void Game::onBackKey() {
    GameHelper* helper = GameHelper::getInstance();
    if (engine::Node* toast = getChildByTag(PopupKit::kTagToast)) {
        // the toast itself goes, never the layer it sits on
        helper->ToastClose(toast);
    } else if (engine::Node* popup = getChildByTag(PopupKit::kTagKitPopup)) {
        popup->retain();
        engine::Node* dismiss = PopupKit::FindPausedDismiss(popup);
        helper->ClosePopup(dismiss ? dismiss : popup);
        popup->release();
    } else if (getChildByTag(PopupKit::kTagGamesPopup)) {
        helper->GoogleGameClose(this);
    } else if (getChildByTag(PopupKit::kTagSetting)) {
        helper->SettingClose(this);
    } else if (getChildByTag(PopupKit::kTagPause)) {
        helper->PauseRight(this);
    } else {
        helper->PausePopup(this, false);
    }
}
