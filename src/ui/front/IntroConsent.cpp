// Intro: the consent popup for the ad partners' data use, its partner pages and the answer.
#include "ui/front/Intro.h"

#include "common/GameConfig.h"
#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "engine/events/TouchBlocker.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "ui/GameHelper.h"
#include "ui/PopupKit.h"

#include <vector>

namespace {
constexpr const char* kButtonFont = "NotoSans-Bold.ttf";
constexpr float kRowGap = 20;
// the white page as the popups' dimmer darkens it, but opaque
const engine::Color3B kCoverColour{86, 82, 93};
constexpr const char* kBody =
    "This game uses SDK that is provided by the companies that are listed below.\n"
    "The SDK collect Game's data and user(device) information.\n"
    "For more detail on the compay's policy, please see the note below.";

void PlayButtonSound() { OrvikCommon::getInstance()->PlayEffect("btn.wav", 1.0f); }

// the sizes here are the popup's own: no font-size adjustment
engine::Label* FixedLabel(const std::string& text, const std::string& font, float size,
                          const engine::Size& box = engine::Size()) {
    const bool boxed = box.width > 0 && box.height > 0;
    engine::Label* label = OrvikCommon::getInstance()->LabelSystemOrTTF(
        text, font, size, box, boxed ? engine::TextHAlignment::CENTER : engine::TextHAlignment::LEFT,
        boxed ? engine::TextVAlignment::CENTER : engine::TextVAlignment::BOTTOM);
    if (label) label->setAnchorPoint({0, 0});
    return label;
}

engine::MenuItemImage* MakeButton(const std::string& image, const std::string& caption, float size,
                                  PopupKit::Callback callback) {
    engine::MenuItemImage* button = PopupKit::MakeButton(image + ".png", image + "_t.png", std::move(callback));
    if (!button) return nullptr;
    if (engine::Label* label = FixedLabel(caption, kButtonFont, size)) {
        PopupKit::Centre(label, button);
        button->addChild(label, 1);
    }
    return button;
}

// two buttons side by side, centred on the panel, at the row's y
void PlaceRow(engine::Node* panel, engine::MenuItemImage* first, engine::MenuItemImage* second, float y) {
    if (!first || !second) return;
    const float firstWidth = first->getContentSize().width;
    const float x = static_cast<float>(static_cast<int>(
        PopupKit::RowStart(panel->getContentSize().width, {firstWidth, second->getContentSize().width}, kRowGap)));
    first->setPosition(x, y);
    second->setPosition(x + firstWidth + kRowGap, y);
}
}

void Intro::MakeGDPRPopup(float /*elapsed*/) {
    OrvikCommon* common = OrvikCommon::getInstance();
    common->PlayEffect("gotchar.wav", 1.0f);

    engine::Sprite* panel = PopupKit::MakeSprite("GDPR_P.png");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    panel->setPosition(visible.width / 2 - panel->getContentSize().width / 2,
                       visible.height / 2 - panel->getContentSize().height / 2);
    addChild(panel, kZConsent, kTagConsent);
    engine::blockTouchesUnder(panel);
    // the notice is wider than the panel: a cover under the panel hides it whole, so no word of it
    // shows at the panel's sides; it goes with the panel
    if (engine::Sprite* cover = PopupKit::MakeSprite("White_Bg.png")) {
        cover->setColor(kCoverColour);
        cover->setPosition(-panel->getPositionX(), -panel->getPositionY());
        panel->addChild(cover, -1);
    }
    const engine::Size size = panel->getContentSize();

    const std::string titleFont = common->GetStringFromKey("font_name", "Thonburi");
    if (engine::Label* title = FixedLabel(common->GetStringFromKey("notify", "Notify"), titleFont, 18)) {
        title->setPosition(size.width / 2 - title->getContentSize().width / 2,
                           size.height - 18 - title->getContentSize().height);
        panel->addChild(title);
    }
    if (engine::Label* body = FixedLabel(kBody, kButtonFont, 11, engine::Size(254, 120))) {
        body->setTextColor({135, 65, 8, 255});
        PopupKit::CentreX(body, panel, 155);
        panel->addChild(body);
    }

    auto call = [this](void (Intro::*method)(engine::Ref*)) {
        return [this, method](engine::Ref* sender) { (this->*method)(sender); };
    };
    engine::MenuItemImage* applovin = MakeButton("Company_Bt", "AppLovin", 12, call(&Intro::GoApplovin));
    engine::MenuItemImage* mobvista = MakeButton("Company_Bt", "Mobvista", 12, call(&Intro::GoMobvistar));
    engine::MenuItemImage* unity = MakeButton("Company_Bt", "UnityAds", 12, call(&Intro::GoUnityAds));
    engine::MenuItemImage* google = MakeButton("Company_Bt", "Google Ads", 12, call(&Intro::GoAdmobAds));
    engine::MenuItemImage* agree = MakeButton("Agree_Btn", "Agree", 16, call(&Intro::Agree));
    engine::MenuItemImage* disagree = MakeButton("Disagree_Btn", "Disagree", 16, call(&Intro::DisAgree));
    PlaceRow(panel, applovin, mobvista, 120);
    PlaceRow(panel, unity, google, 77);
    PlaceRow(panel, agree, disagree, 21);
    PopupKit::AddMenu(panel, {applovin, mobvista, unity, google, agree, disagree});

    GameHelper::getInstance()->bPopupOpen = true;
}

void Intro::OpenPartnerPage(const std::string& configKey) {
    PlayButtonSound();
    OrvikCommon::getInstance()->OpenURL(GameConfig::Get().String("privacy." + configKey));
}

void Intro::GoApplovin(engine::Ref* /*sender*/) { OpenPartnerPage("applovin"); }
void Intro::GoMobvistar(engine::Ref* /*sender*/) { OpenPartnerPage("mobvista"); }
void Intro::GoUnityAds(engine::Ref* /*sender*/) { OpenPartnerPage("unity_ads"); }
void Intro::GoAdmobAds(engine::Ref* /*sender*/) { OpenPartnerPage("google"); }

void Intro::Agree(engine::Ref* /*sender*/) { Answer(true); }
void Intro::DisAgree(engine::Ref* /*sender*/) { Answer(false); }

// either answer settles the question for good; only the agreement lets the partners use the data
void Intro::Answer(bool agreed) {
    PlayButtonSound();
    GameHelper* helper = GameHelper::getInstance();
    helper->bPopupOpen = false;
    // the tapped button lives in the panel: keep the panel alive to the end of the frame
    if (engine::Node* panel = getChildByTag(kTagConsent)) {
        panel->retain();
        removeChild(panel);
        panel->autorelease();
    }
    helper->pGameHelperData->bData_Ok = agreed;
    helper->pGameHelperData->bGDPR_P = true;
    helper->SetDataOk();
    GoMainScene(0);
}
