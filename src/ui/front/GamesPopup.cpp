// GameHelper's two games-service popups, opened from the top bar: the games popup (achievements,
// leaderboard) and the cloud popup (save and load of the cloud copy). They share one layout: a
// title, two big buttons with captions, the close button and the sign-in button.
#include "ui/GameHelper.h"

#include "common/OrvikCommon.h"
#include "engine/events/TouchBlocker.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/MoneyManager.h"
#include "ui/PopupKit.h"

using namespace PopupKit;

namespace {
constexpr float kTitleY = 477;
constexpr float kBigButtonY = 331;
constexpr float kBigButtonGap = 13;
constexpr float kCaptionY = 10.5f;
constexpr float kSignInY = 419;
const engine::Vec2 kClosePosition(294, 469.5f);
constexpr engine::Color4B kCaptionColour{10, 50, 100, 255};

using Action = void (GameHelper::*)(engine::Ref*);

Callback Call(Action method) {
    return [method](engine::Ref* sender) { (GameHelper::getInstance()->*method)(sender); };
}

float WidthOf(const engine::Node* node) { return node ? node->getContentSize().width : 0; }

struct BigButton {
    const char* normal;
    const char* pressed;
    Action action;
    std::string caption;
};

// what sets the two popups apart
struct ServicePopup {
    void (*addTitle)(engine::Sprite* background);
    BigButton left;
    BigButton right;
    float captionSize;
};

// the service's logo at half size beside the app's name, the pair centred as one
void AddGamesTitle(engine::Sprite* background) {
    engine::Sprite* logo = MakeSprite("google_play.png");
    engine::Label* label = MakeLabel(Text("app_name", "Orvik Studio Game"), 17);
    if (logo) logo->setScale(0.5f);
    AddSideBySide(background, logo, label, 6, kTitleY, kTitleY, 0, true);
}

void AddCloudTitle(engine::Sprite* background) {
    if (engine::Label* label = MakeLabel("Cloud Save", 20)) {
        CentreX(label, background, kTitleY);
        background->addChild(label);
    }
}

engine::MenuItemImage* MakeBigButton(const BigButton& spec, float captionSize) {
    engine::MenuItemImage* button = MakeButton(spec.normal, spec.pressed, Call(spec.action));
    if (!button) return nullptr;
    if (engine::Label* caption = MakeLabel(spec.caption, captionSize)) {
        caption->setTextColor(kCaptionColour);
        CentreX(caption, button, kCaptionY);
        button->addChild(caption);
    }
    return button;
}

engine::Sprite* BuildServicePopup(const ServicePopup& popup) {
    engine::Sprite* background = MakeSprite("Android_Game_Popup_Bg.png");
    if (!background) return nullptr;
    background->setPosition(0, 0);
    const float width = background->getContentSize().width;
    popup.addTitle(background);

    engine::MenuItemImage* left = MakeBigButton(popup.left, popup.captionSize);
    engine::MenuItemImage* right = MakeBigButton(popup.right, popup.captionSize);
    const float x1 = static_cast<float>(static_cast<int>(RowStart(width, {WidthOf(left), WidthOf(right)}, kBigButtonGap)));
    if (left) left->setPosition(x1, kBigButtonY);
    if (right) right->setPosition(x1 + WidthOf(left) + kBigButtonGap, kBigButtonY);

    engine::MenuItemImage* close = MakeButton("Popup_X.png", "Popup_X_t.png", Call(&GameHelper::GoogleGameClose));
    if (close) close->setPosition(kClosePosition);

    // the text follows the state at opening; a sign-out shows on the next popup
    engine::MenuItemImage* signIn =
        MakeButton("android_login.png", "android_login_t.png", Call(&GameHelper::GoGoogleLogInOut));
    AddCaption(signIn, GameHelper::getInstance()->isSignInGooglePlus() ? "Log Out" : "Sign In", 12, false);
    CentreX(signIn, background, kSignInY);

    AddMenu(background, {left, right, close, signIn});
    return background;
}

// modal like every popup: it takes every touch, and nothing under it fires
void OpenServicePopup(GameHelper& helper, engine::Node* parent, const ServicePopup& popup) {
    if (!parent || helper.bPopupOpen) return;
    helper.pPopupParent = parent;
    helper.bParentSet = true;
    parent->removeChildByTag(kTagGamesPopup);
    engine::Sprite* background = BuildServicePopup(popup);
    if (!background) return;
    parent->addChild(background, kZPopup, kTagGamesPopup);
    engine::blockTouchesUnder(background);
    helper.bPopupOpen = true;
}

// the achievement and leaderboard buttons also want the parent-set flag before they remove it
void CloseServicePopup(GameHelper& helper, bool onlyWhenParentSet) {
    if (helper.pPopupParent && (helper.bParentSet || !onlyWhenParentSet))
        helper.pPopupParent->removeChildByTag(kTagGamesPopup);
    helper.bPopupOpen = false;
}
} // namespace

void GameHelper::GoogleGamePopup(engine::Node* parent) {
    OpenServicePopup(*this, parent,
                     {&AddGamesTitle,
                      {"Android_Achieve_btn.png", "Android_Achieve_btn_t.png", &GameHelper::GoAchieve,
                       Text("achievement", "Achievement")},
                      {"Android_Rank_btn.png", "Android_Rank_btn_t.png", &GameHelper::GoRank,
                       Text("leaderboard", "Leaderboard")},
                      8});
}

void GameHelper::CloudPopup(engine::Node* parent) {
    OpenServicePopup(*this, parent,
                     {&AddCloudTitle,
                      {"Android_cloud_up_btn.png", "Android_cloud_up_btn_t.png", &GameHelper::GoSaveCloud,
                       Text("save_cloud", "save_cloud")},
                      {"Android_cloud_down_btn.png", "Android_cloud_down_btn_t.png", &GameHelper::GoLoadCloud,
                       Text("load_cloud", "load_cloud")},
                      9});
}

void GameHelper::GoAchieve(engine::Ref* /*sender*/) {
    PlayButtonSound();
    ShowAchievements();
    CloseServicePopup(*this, true);
}

void GameHelper::GoRank(engine::Ref* /*sender*/) {
    PlayButtonSound();
    RecordScore(OrvikCommon::getInstance()->DoubleToString(MoneyManager::getInstance()->GetCoin()), "C");
    ShowLeaderboard();
    CloseServicePopup(*this, true);
}

void GameHelper::GoogleGameClose(engine::Ref* /*sender*/) {
    PlayButtonSound();
    CloseServicePopup(*this, false);
}

// closes the popup; after a sign-in (not a sign-out) the games popup opens again
void GameHelper::GoGoogleLogInOut(engine::Ref* /*sender*/) {
    PlayButtonSound();
    GoogleLogInOutControll(pPopupParent, true);
}

void GameHelper::GoSaveCloud(engine::Ref* /*sender*/) {
    PlayButtonSound();
    SaveDataForCloud();
    CloseServicePopup(*this, false);
}

void GameHelper::GoLoadCloud(engine::Ref* /*sender*/) {
    PlayButtonSound();
    LoadDataForCloud();
    CloseServicePopup(*this, false);
}
