// Main — the menu scene between runs: the stage background and title, the pair with the ball and
// the shield offer, the four list buttons with their badges, the free-gem video button, the top bar,
// the Back key, and the nudge shown on entry.
//
// Built by create() / createScene(); a bare Main (new Main, init) is an empty layer that popups can
// be built on.
#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class EventListenerKeyboard;
class Label;
class MenuItemImage;
class Node;
class Ref;
class Scene;
class Sprite;
}
class TopLayer;

class Main : public engine::Layer {
public:
    // tags and z-orders on the layer
    static constexpr int kTagOverlay = 135;
    static constexpr int kTagMidGround = 140;
    static constexpr int kTagFreeGem = 160;
    static constexpr int kTagList = 170;
    static constexpr int kTagBadge = 192;           // inside a main button
    static constexpr int kZTopBar = 7000;
    static constexpr int kZButtons = 1000;
    static constexpr int kZNudge = 3000;
    static constexpr int kZTutorial = 10000;
    static constexpr int kShieldPrice = 3;
    enum ListKind : int { kListHeroes = 0, kListBalls = 1, kListStages = 2, kListShop = 3, kListNone = 4 };

    // building: a new scene holding a new, fully built layer
    static engine::Scene*   createScene();
    static Main*            create();
                            ~Main() override;

    // the day counter the intro and every entry settle: a new local day counts once
    static void             CountNewDay();

    // rebuilders, also called from the list popups and the purchases
    void                    MakeBackGround();
    void                    MakeMidGround();
    void                    MakeMainBtn();
    void                    MakeFreeGemBtn();

    // buttons
    void                    PlayGame(engine::Ref* sender);
    void                    HeroPopup(engine::Ref* sender);
    void                    BallPopup(engine::Ref* sender);
    void                    StagePopup(engine::Ref* sender);
    void                    ShopPopup(engine::Ref* sender);
    // the open list closed through its own close (false when none is open); the shop opened from a nudge
    bool                    CloseOpenList();
    void                    OpenShopList();
    void                    BuyShieldCheck(engine::Ref* sender);
    void                    VideoGift(engine::Ref* sender);

    // timers (the elapsed time is ignored)
    void                    UpdateFreeGem(float elapsed);
    void                    CheckUpdateNoti(float elapsed);

    // the list-popup flag clears 0.3 s later, so the closing tap cannot reach a main button
    void                    DelaySetShowMainPopupFlag();
    void                    DelaySetShowMainPopupFlagDo(float elapsed);

    // the Back key, its first matching step
    void                    onEnter() override;
    void                    onExit() override;
    void                    onBackKey();

    // nudges on entry and the pointers' sparkles
    void                    ShowNudgeShare(float elapsed);
    void                    FriendNudge(float elapsed);
    void                    BallNudge(float elapsed);
    void                    StageNudge(float elapsed);
    void                    ShopNudge(float elapsed);
    void                    ShieldNudge(float elapsed);
    void                    VideoNudge(float elapsed);

    // the idle-coin tutorial of the friends list
    void                    StatAutoCoinTutorial();
    void                    AutoCoinTutorial1(float elapsed);
    void                    AutoCoinTutorial2(float elapsed);

    // state, in this order
    TopLayer*               pTopLayer = nullptr;
    engine::Sprite*         pBall = nullptr;
    engine::Sprite*         pBallShadow = nullptr;
    engine::Label*          pFreeGemTimeLabel = nullptr;    // null when the button shows ready
    bool                    bFreeGemShownReady = false;     // what the free-gem button shows now
    int                     nListKind = kListNone;
    engine::MenuItemImage*  pFriendBtn = nullptr;
    engine::MenuItemImage*  pBallBtn = nullptr;
    engine::MenuItemImage*  pStageBtn = nullptr;
    engine::MenuItemImage*  pShopBtn = nullptr;
    std::vector<engine::Sprite*> arBgSprites;               // retained
    bool                    bNewBall = false;

private:
    void                    Build();
    void                    RefreshUserId();
    void                    ButtonSparkle(engine::MenuItemImage* button);
    engine::Node*           Sparkle(float scale, float seconds, int z);   // Flower.plist on the layer
    engine::EventListenerKeyboard* pKeyListener = nullptr;
};
