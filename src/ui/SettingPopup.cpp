// GameHelper's settings panel: the sound and notification switches and the review button.
#include "ui/GameHelper.h"

#include "common/GameConfig.h"
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/events/TouchBlocker.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "ui/PopupKit.h"

using namespace PopupKit;

namespace {
constexpr float kRowY = 380;
constexpr float kRowGap = 6;

Callback Call(void (GameHelper::*method)(engine::Ref*)) {
    return [method](engine::Ref* sender) { (GameHelper::getInstance()->*method)(sender); };
}

// the stop mark over a switched-off toggle
void ShowStopMark(engine::MenuItemImage* button, bool shown) {
    if (!button) return;
    // The old mark goes first, so repeated calls never stack marks, and the same call serves both
    // switching on and off.
    button->removeChildByTag(kTagStopMark);
    if (!shown) return;
    if (engine::Sprite* mark = MakeSprite("Stop_Bt.png")) {
        Centre(mark, button);
        button->addChild(mark, 0, kTagStopMark);
    }
}
}

// Unlike the run-end popups, this one never pauses the engine, so SettingClose has nothing to
// resume.
void GameHelper::SettingPopup(engine::Node* parent) {
    if (!parent || bPopupOpen) return;
    pPopupParent = parent;
    bParentSet = true;
    parent->removeChildByTag(kTagSetting);

    engine::Sprite* background = MakeSprite("Setting_Pause_Bg.png");
    if (!background) return;
    background->setPosition(0, 0);
    parent->addChild(background, kZPopup, kTagSetting);
    engine::blockTouchesUnder(background);
    if (engine::Label* title = MakeLabel("Setting", 19)) {
        CentreX(title, background, 479);
        background->addChild(title);
    }

    engine::MenuItemImage* sound = MakeButton("Sound_Bt.png", "Sound_Bt.png", Call(&GameHelper::SoundOnOff));
    engine::MenuItemImage* review = MakeButton("Review_Bt.png", "Review_Bt_t.png", Call(&GameHelper::GoReview));
    engine::MenuItemImage* push = MakeButton("Push_Bt.png", "Push_Bt.png", Call(&GameHelper::PushOnOff));
    const std::vector<engine::MenuItemImage*> row = {sound, review, push};
    std::vector<float> widths;
    // A missing button keeps a zero width, so widths and row stay matched by index in the loop
    // below.
    for (engine::MenuItemImage* item : row) widths.push_back(item ? item->getContentSize().width : 0);
    // With a 320-wide background and three 60-wide buttons the row takes 192, so x runs 64, 130,
    // 196.
    float x = RowStart(background->getContentSize().width, widths, kRowGap);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i]) row[i]->setPosition(x, kRowY);
        x += widths[i] + kRowGap;
    }
    // The two flags have opposite senses: the sound mark shows when bSound is false, the push mark
    // when bPush is true.
    ShowStopMark(sound, !pGameHelperData->bSound);
    ShowStopMark(push, pGameHelperData->bPush);
    // Kept so the toggles can redraw their marks; SettingClose clears both, as the buttons leave
    // with the panel.
    pSoundButton = sound;
    pPushButton = push;

    engine::MenuItemImage* ok = MakeButton("Pu_Green_Bt.png", "Pu_Green_Bt_t.png", Call(&GameHelper::SettingClose));
    AddCaption(ok, Text("ok", "OK"), 15, false);
    CentreX(ok, background, 327);
    AddMenu(background, {sound, review, push, ok});

    bPopupOpen = true;
}

void GameHelper::SettingClose(engine::Ref* /*sender*/) {
    PlayButtonSound();
    if (pPopupParent) pPopupParent->removeChildByTag(kTagSetting);
    pSoundButton = nullptr;
    pPushButton = nullptr;
    bPopupOpen = false;
}

void GameHelper::SoundOnOff(engine::Ref* /*sender*/) {
    // Without the panel's button nothing is switched, though the click is still played.
    if (pSoundButton) {
        OrvikCommon* common = OrvikCommon::getInstance();
        pGameHelperData->bSound = !pGameHelperData->bSound;
        ShowStopMark(pSoundButton, !pGameHelperData->bSound);
        if (pGameHelperData->bSound)
            common->SoundResume();
        else
            common->SoundPause();
    }
    // after the switch: silent when the sound was just turned off
    PlayButtonSound();
}

void GameHelper::PushOnOff(engine::Ref* /*sender*/) {
    PlayButtonSound();
    if (!pPushButton) return;
    // bPush set means the reminders are off; turning them on schedules nothing until the next background
    pGameHelperData->bPush = !pGameHelperData->bPush;
    // Only turning the reminders off cancels what is already scheduled; the mark is then redrawn
    // from the new value.
    if (pGameHelperData->bPush) OrvikCommon::getInstance()->DelLocalPush(100);
    ShowStopMark(pPushButton, pGameHelperData->bPush);
}

// Serves both the settings button and the review nudge, and closes no popup itself. The flag
// records that the page was opened, not that a review was written.
void GameHelper::GoReview(engine::Ref* /*sender*/) {
    PlayButtonSound();
    OrvikCommon::getInstance()->OpenURL(GameConfig::Get().String("store.game_page"));
    pGameHelperData->bReviewOK = true;
}
