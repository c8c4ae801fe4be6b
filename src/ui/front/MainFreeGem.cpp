// Main: the free-gem video button, ready or cooling, its tap and its one-second tick.
#include "ui/front/Main.h"

#include "common/OrvikCommon.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "ui/GameHelper.h"
#include "ui/PopupKit.h"

namespace {
// The same key is used to test, start and print the cooldown; a different one in any of those
// calls would follow another timer.
constexpr const char* kCoolTime = "FreeGem";

// transparent, then fading in and out with a wait between, forever
void Pulse(engine::Node* node, float fade, float wait) {
    // Starting transparent lets the first fade-in begin from nothing. A cycle lasts twice the fade
    // plus the wait: 0.3 and 0.8 give 1.4 seconds.
    node->setOpacity(0);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(fade), engine::DelayTime::create(wait), engine::FadeOut::create(fade))));
}
}

// Removes the old button and builds it again for the current cooldown state. The tag sits on the
// menu, so removing it takes the button with its icons and label along. Build calls this first,
// then a successful tap or a change of state.
void Main::MakeFreeGemBtn() {
    removeChildByTag(kTagFreeGem);
    pFreeGemTimeLabel = nullptr;   // it went with the old button
    engine::MenuItemImage* button = PopupKit::MakeButton(
        "Intro_Video_Bt.png", "Intro_Video_Bt_t.png", [this](engine::Ref* sender) { VideoGift(sender); });
    const engine::Size size = button->getContentSize();
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // Leaves 4 units to the right edge: 480 visible and a button 70 wide give x 406.
    button->setPosition(visibleWidth - size.width - 4, 430);

    engine::Sprite* gem = PopupKit::MakeSprite("Gem.png");
    engine::Label* amount = PopupKit::MakeLabel("+10", 15, true);
    if (amount) amount->enableShadow({255, 255, 255, 255}, {0.1f, -0.1f});
    PopupKit::AddSideBySide(button, gem, amount, 4, 40, 40, 1);

    // Remembers which look is on screen, so the tick can tell when it no longer matches the timer.
    bFreeGemShownReady = CoolTimeManager::getInstance()->CheckCoolTimeDone(kCoolTime);
    if (bFreeGemShownReady) {
        Pulse(gem, 0.3f, 0.8f);
        if (amount) Pulse(amount, 0.3f, 0.8f);
        engine::Sprite* video = PopupKit::MakeSprite("Intro_Video.png");
        video->setColor({255, 255, 255});
        video->setScale(0.7f);
        // The content size does not include the scale, so the width is multiplied by 0.7 here. For
        // a button 80 wide and a video icon 60 wide, x is 40 - 21 = 19.
        video->setPosition(size.width / 2 - video->getContentSize().width * 0.7f / 2, -23.2f);
        button->addChild(video, 1);
        Pulse(video, 0.5f, 0.5f);
        engine::Sprite* ad = PopupKit::MakeSprite("AD_1.png");
        // Placed in the video icon's own unscaled coordinates, in its top right corner; as its
        // child the mark shrinks with it.
        ad->setPosition(video->getContentSize().width - ad->getContentSize().width,
                        video->getContentSize().height - ad->getContentSize().height);
        video->addChild(ad, 0);
    } else {
        pFreeGemTimeLabel =
            PopupKit::MakeLabel(CoolTimeManager::getInstance()->GetRemainCoolTimeStr(kCoolTime), 12, true);
        if (pFreeGemTimeLabel) {
            PopupKit::CentreX(pFreeGemTimeLabel, button, 4);
            button->addChild(pFreeGemTimeLabel);
        }
    }

    engine::Menu* menu = engine::Menu::createWithArray({button});
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    addChild(menu, kZButtons, kTagFreeGem);
}

void Main::VideoGift(engine::Ref* /*sender*/) {
    GameHelper* helper = GameHelper::getInstance();
    if (helper->bListPopupOpen) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    common->PlayEffect("btn.mp3", 0.7f);
    AdManager* ads = AdManager::getInstance();
    CoolTimeManager* cool = CoolTimeManager::getInstance();
    // Both must hold, an ad at hand and the cooldown over. If either fails, the cooldown is left
    // alone and a toast asks to try later.
    if (ads->HasVideoAd() == 1 && cool->CheckCoolTimeDone(kCoolTime)) {
        ads->ShowVideoAd(1);
        // Must come before the rebuild below, which reads the timer to draw the cooling look.
        // Drawn earlier, the button would still look ready until the next tick.
        cool->StartCoolTime(kCoolTime);
        // the tapped button is rebuilt: keep the old one to the end of the frame
        if (engine::Node* old = getChildByTag(kTagFreeGem)) {
            old->retain();
            old->autorelease();
        }
        MakeFreeGemBtn();
        helper->bGemVideoPending = true;
    } else {
        helper->ToastPopup(this, common->GetStringFromKey("not_ready_ad", "Try later"), 2.0f);
    }
}

// rebuilt only when it turns ready or starts counting: a rebuild would cancel a press in progress
// and restart the pulses
void Main::UpdateFreeGem(float /*elapsed*/) {
    CoolTimeManager* cool = CoolTimeManager::getInstance();
    // The inequality catches both directions, from cooling to ready and from ready to cooling.
    if (cool->CheckCoolTimeDone(kCoolTime) != bFreeGemShownReady) {
        MakeFreeGemBtn();
        return;
    }
    // The label exists only in the cooling look, so while the button is ready there is nothing to
    // update.
    if (pFreeGemTimeLabel) pFreeGemTimeLabel->setString(cool->GetRemainCoolTimeStr(kCoolTime));
}
