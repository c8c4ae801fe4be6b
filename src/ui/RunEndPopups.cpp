// GameHelper's run-end popups: the revive offer, the share, hero-buy and review nudges after a run,
// and the shop nudge wherever gems are short.
#include "ui/GameHelper.h"

#include "common/OrvikCommon.h"
#include "data/GameHelperData.h"
#include "data/HeroItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "state/AdManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/ScoreManager.h"
#include "ui/PopupKit.h"
#include "ui/SceneSteps.h"

#include <sstream>

using namespace PopupKit;

namespace {
constexpr float kToastSeconds = 2.0f;
constexpr float kAdMarkScale = 0.8f;
constexpr engine::Color4B kFaintBlackGlow = {0, 0, 0, 1};   // alpha 1 of 255: a hint of an edge

// Captures only the method and looks the helper up when the button is pressed.
Callback Call(void (GameHelper::*method)(engine::Ref*)) {
    return [method](engine::Ref* sender) { (GameHelper::getInstance()->*method)(sender); };
}

// The paused tag is what FindPausedDismiss searches for; 0 is the tag MakeButton gives by default.
int DismissTag(bool pause) { return pause ? kTagDismissPaused : 0; }

// the "AD" corner mark; the offset is from the top-right corner of the node
void AddAdMark(engine::Node* in, float dx, float dy) {
    engine::Sprite* mark = MakeSprite("AD_1.png");
    if (!mark || !in) return;
    mark->setScale(kAdMarkScale);
    // Sizes are taken as drawn, so a zero offset makes the two top-right corners meet. For a node
    // 100 wide, a mark 20 wide and dx 5, x is 100 - 16 + 5 = 89, and the mark ends 5 beyond the
    // node's right edge.
    mark->setPosition(in->getContentSize().width - mark->getContentSize().width * kAdMarkScale + dx,
                      in->getContentSize().height - mark->getContentSize().height * kAdMarkScale + dy);
    in->addChild(mark, 0);
}

// the run-end popups share this start: their own dimmer and panel on the node passed
engine::Sprite* OpenRunEndPanel(GameHelper* helper, engine::Node* parent) {
    // The parent is recorded before the panel is built, so it stays set even when no panel comes
    // back.
    helper->pPopupParent = parent;
    helper->bParentSet = true;
    return AddDimmerPanel(parent, 0);
}

// Runs last in each opener here: a popup whose panel could not be made returns earlier, leaving
// bPopupOpen false and the engine unpaused.
void FinishOpening(GameHelper* helper, bool pause) {
    helper->bPopupOpen = true;
    if (pause) engine::Director::getInstance()->pause();
}

engine::Label* AddText(engine::Node* panel, const std::string& text, float size, float x, float y, int z = 0) {
    engine::Label* label = MakeLabel(text, size);
    if (!label) return nullptr;
    label->setPosition(x, y);
    panel->addChild(label, z);
    return label;
}

std::string SelectedStageBest() {
    GameStageManager* stages = GameStageManager::getInstance();
    std::ostringstream best;   // default formatting: 6 significant digits
    best << ScoreManager::getInstance()->GetBestScore(stages->GetStageScoreKey(stages->GetSelectedStageId()));
    return best.str();
}

// a single select-popup button with its caption; the kit adds Cancel
engine::MenuItemImage* MakeNudgeButton(void (GameHelper::*method)(engine::Ref*), const std::string& caption) {
    engine::MenuItemImage* button = MakeButton("Violet_Btn.png", "Violet_Btn_t.png", Call(method));
    AddCaption(button, caption, 15, true);
    return button;
}
}

// Does nothing while another popup is open. The picture, runners, ball and texts are each
// optional, but without the panel the method stops before any of them.
void GameHelper::RebornPopup(engine::Node* parent, bool pause) {
    if (!parent || bPopupOpen) return;
    bReviveVideoPending = true;
    engine::Sprite* panel = OpenRunEndPanel(this, parent);
    if (!panel) return;
    const float width = panel->getContentSize().width;

    if (engine::Sprite* video = MakeSprite("Video.png")) {
        constexpr float kVideoScale = 0.7f;
        video->setScale(kVideoScale);
        video->setPosition(width / 2 - video->getContentSize().width * kVideoScale / 2, 122);
        RunFrames(video, {"Video.png", "Video_t.png"}, 0.4f);
        AddAdMark(video, 5, 3);
        panel->addChild(video);
    }
    AddPair(panel, GameHeroManager::getInstance()->GetSelectedHeroId(), 98, 69);
    AddBobbingBall(panel);
    // The label is made at x 0 first because its width, which CentreX needs, is known only once it
    // exists.
    if (engine::Label* offer = AddText(panel, Text("one_more", "one_more"), 14, 0, 165)) CentreX(offer, panel, 165);

    // Watch and Cancel get the same dismiss tag. If the button could not be made, the three calls
    // below accept the null and Cancel is still added.
    engine::MenuItemImage* watch =
        MakeButton("Violet_Btn.png", "Violet_Btn_t.png", Call(&GameHelper::ShowOneMoreVideo), DismissTag(pause));
    AddAdMark(watch, -2, -2);
    AddCaption(watch, Text("reborn", "reborn"), 12, true);
    AddWithCancel(panel, watch, DismissTag(pause));
    FinishOpening(this, pause);
}

// With an ad ready the popup stays open behind it. Otherwise a toast appears on the running game's
// node, or on the popup's parent when there is no game, and the pending flag is left alone.
void GameHelper::ShowOneMoreVideo(engine::Ref* /*sender*/) {
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 0.7f);
    AdManager* ads = AdManager::getInstance();
    if (ads->HasVideoAd() == 1) {
        // Lowered only for the length of the ShowVideoAd call, so code that runs inside that call
        // sees no pending offer.
        bReviveVideoPending = false;
        ads->ShowVideoAd(1);
        bReviveVideoPending = true;   // the offer stays until the reward or Cancel
        return;
    }
    engine::Node* scene = pGameScene ? SceneSteps::Get().gameNode(pGameScene) : pPopupParent;
    ToastPopup(scene, Text("not_ready_ad", "Try later"), kToastSeconds);
}

void GameHelper::ShareScreenNudgePopup(engine::Node* parent, bool pause) {
    if (!parent || bPopupOpen) return;
    // Starts each nudge with no reward due; of the methods here only GoShareNudge raises the flag,
    // so a popup closed without pressing Share leaves it down.
    bShareRewardPending = false;
    engine::Sprite* panel = OpenRunEndPanel(this, parent);
    if (!panel) return;

    if (engine::Label* best = MakeLabel("BEST : " + SelectedStageBest(), 15, true)) {
        best->setTextColor({0, 0, 0, 255});
        best->enableGlow(kFaintBlackGlow);
        CentreX(best, panel, 122);
        panel->addChild(best, 1);
    }
    AddPair(panel, GameHeroManager::getInstance()->GetSelectedHeroId(), 98, 69);
    AddBobbingBall(panel);
    engine::Sprite* gem = MakeSprite("Gem.png");
    engine::Label* offer = MakeLabel(Text("share_event", "share_event"), 14);
    // The gem and text are centred as one pair, the gem 3 units lower than the text.
    AddSideBySide(panel, gem, offer, 2, 162, 165);

    engine::MenuItemImage* share =
        MakeButton("Violet_Btn.png", "Violet_Btn_t.png", Call(&GameHelper::GoShareNudge), DismissTag(pause));
    AddCaption(share, Text("share", "share"), 15, true);
    AddWithCancel(panel, share, DismissTag(pause));
    FinishOpening(this, pause);
}

// Leaves the popup open, so the button can be pressed again; a repeat only sets the same flag.
void GameHelper::GoShareNudge(engine::Ref* /*sender*/) {
    OrvikCommon* common = OrvikCommon::getInstance();
    common->PlayEffect("btn.mp3", 1.0f);
    common->ShareSNS(MakeShareText(), common->GetScreenShotImgPath());
    // paid when the nudge closes, once however often the sheet opened, posted or not
    bShareRewardPending = true;
}

// Without a hero to offer, the name and runners are left out, while the hint and Confirm still
// appear. The share flag is cleared here too, so a share from an earlier nudge does not carry over
// into this popup.
void GameHelper::HeroBuyNudge(engine::Node* parent, bool pause) {
    if (!parent || bPopupOpen) return;
    bShareRewardPending = false;
    engine::Sprite* panel = OpenRunEndPanel(this, parent);
    if (!panel) return;
    GameHeroManager* heroes = GameHeroManager::getInstance();
    const HeroItem* item = heroes->GetHeroItem(heroes->GetBuyEnableHeroId());

    if (item) {
        if (engine::Label* name = MakeLabel(Text(item->HERO_NAME, "Friend"), 15)) {
            name->enableGlow(kFaintBlackGlow);
            CentreX(name, panel, 153);
            panel->addChild(name, 1);
        }
        AddPair(panel, item->nHeroId, 76, 71);
    }
    engine::Sprite* coin = MakeSprite("coin.png");
    engine::Label* hint = MakeLabel(Text("go_check_hero", "go_check_hero"), 13);
    // Must come before AddSideBySide, which measures the coin at its scale when placing the pair.
    if (coin) coin->setScale(0.7f);
    AddSideBySide(panel, coin, hint, 2, 172, 172);

    engine::MenuItemImage* confirm =
        MakeButton("Pink_Btn.png", "Pink_Btn_t.png", Call(&GameHelper::GoHeroList), DismissTag(pause));
    AddCaption(confirm, Text("confirm", "confirm"), 15, true);
    // This popup has no Cancel, so the single button is centred directly instead of going through
    // AddWithCancel.
    CentreX(confirm, panel, kButtonY);
    AddMenu(panel, {confirm});
    FinishOpening(this, pause);
}

// the list opens on the node the nudge was on
void GameHelper::GoHeroList(engine::Ref* sender) {
    // The target node is found before ClosePopup, while the sender can still be followed up to its
    // popup. A sender that is no node, or lies on no kit popup, falls back to pPopupParent; with
    // neither, nothing is closed or opened.
    const engine::Node* popup = KitPopupAround(dynamic_cast<engine::Node*>(sender));
    engine::Node* const on = popup ? popup->getParent() : pPopupParent;
    if (!on) return;
    ClosePopup(sender);
    SceneSteps::Get().openHeroList(on);
}

// GoReview sets bReviewOK, so this nudge no longer opens once the review page has been visited,
// from here or from the settings panel.
void GameHelper::ReviewNudgePopup(engine::Node* parent) {
    if (pGameHelperData->bReviewOK) return;
    SelectPopup(parent, Text("review", "review"), false,
                MakeNudgeButton(&GameHelper::GoReviewFromNudge, Text("ok", "Ok")), nullptr);
}

// GoReview plays the click, opens the page and records the visit; the rest undoes the popup's
// state by hand: engine resumed, nodes removed, flag lowered.
void GameHelper::GoReviewFromNudge(engine::Ref* sender) {
    GoReview(sender);
    engine::Director::getInstance()->resume();
    RemoveKitPopup(sender);
    bPopupOpen = false;
}

void GameHelper::ShopNudgePopup(engine::Node* parent) {
    SelectPopup(parent, Text("need_cash", "need_cash"), true,
                MakeNudgeButton(&GameHelper::GoShopFromNudge, Text("shop", "Shop")), nullptr);
}

void GameHelper::GoShopFromNudge(engine::Ref* sender) {
    OrvikCommon::getInstance()->PlayEffect("btn.mp3", 1.0f);
    engine::Director::getInstance()->resume();
    // RemoveKitPopup hands back the node on which the list is closed and the shop opened, in that
    // order. When it returns null both steps are skipped, but the popup still counts as closed.
    if (engine::Node* const on = RemoveKitPopup(sender)) {
        SceneSteps::Get().closeOpenList(on);
        SceneSteps::Get().openShop(on);
    }
    bPopupOpen = false;
}
