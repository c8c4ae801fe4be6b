// GameHelper — the hub of shared UI and platform state: the popup kit and its flags, the current
// scenes, the profile record, the games-service calls and the cloud copy.
//
// A plain object reached through getInstance(), never destroyed. Popups are built as children of
// the node the caller passes. Its implementation is split by concern: GameHelper.cpp (the
// record and start-up), GameHelperPopups.cpp (the popup kit and nudges), GameHelperCloud.cpp
// (the cloud copy), GameHelperGames.cpp (the games service), GamesPopup.cpp (the games
// and cloud popups).
#pragma once

#include "common/PlayerSettings.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class MenuItemImage;
class Node;
class Ref;
class Sprite;
}
class Game;
class GameHelperData;
class Main;
class TopLayer;

// z-orders taken by MakeBgMove; callers pass 0
enum Z_ORDER : int { Z_ORDER_BG = 0 };

class GameHelper {
public:
    static GameHelper*      getInstance();

    // start-up: a fresh profile record from the store; the reset of the per-run state
    void                    InitData();
    void                    ClearTransientState();

    // the cloud copy: upload, start a download, poll it, restore what it brought
    void                    SaveDataForCloud();
    void                    LoadDataForCloud();
    void                    CheckLoadDataForCloud();
    void                    LoadDataSuccess();

    // scene flow (built with the intro scene): the restart after a restore
    void                    ReplaceWithIntroScene();

    // popups (built with the popup kit)
    void                    ToastPopup(engine::Node* parent, const std::string& text, float seconds);
    void                    ToastClose(engine::Node* node);
    void                    NotifyPopup(engine::Node* parent, const std::string& text, bool pause);
    void                    SelectPopup(engine::Node* parent, const std::string& text, bool pause,
                                        engine::MenuItemImage* first, engine::MenuItemImage* second);
    void                    ClosePopup(engine::Ref* sender);
    // removes the kit popup the sender is on (for a sender on none, the popup parent's); the node it was on
    engine::Node*           RemoveKitPopup(engine::Ref* sender);
    bool                    CheckTagShowing(engine::Node* node, int tag);
    void                    MakeBgMove(engine::Node* parent, const std::string& file, float seconds,
                                       std::vector<engine::Sprite*>& sprites, Z_ORDER z);
    void                    MakeBgMove(engine::Node* parent, const std::string& file, float seconds, Z_ORDER z);

    // the notice that progress cannot be saved, polled by the top bar: once on the main scene while
    // the store's writes fail (a save that lands lets a later failure show again); its text for
    // the system's error number
    void                    CheckSaveFailure();
    static std::string      SaveFailureText(int error);

    // the guide counters of the profile (a negative stored value reads as 0)
    int                     GetGuideNum();
    void                    IncreaseGuideNum();
    int                     GetGuideSubNum();
    void                    IncreaseGuideSubNum();

    // run-end popups and nudges, with their buttons
    void                    RebornPopup(engine::Node* parent, bool pause);
    void                    ShowOneMoreVideo(engine::Ref* sender);
    void                    ShareScreenNudgePopup(engine::Node* parent, bool pause);
    void                    GoShareNudge(engine::Ref* sender);
    void                    HeroBuyNudge(engine::Node* parent, bool pause);
    void                    GoHeroList(engine::Ref* sender);
    void                    ReviewNudgePopup(engine::Node* parent);
    void                    GoReviewFromNudge(engine::Ref* sender);
    void                    ShopNudgePopup(engine::Node* parent);
    void                    GoShopFromNudge(engine::Ref* sender);

    // settings and pause panels, with their buttons
    void                    SettingPopup(engine::Node* parent);
    void                    SettingClose(engine::Ref* sender);
    void                    SoundOnOff(engine::Ref* sender);
    void                    PushOnOff(engine::Ref* sender);
    void                    PausePopup(engine::Node* parent, bool finish);
    void                    PauseLeft(engine::Ref* sender);
    void                    PauseRight(engine::Ref* sender);
    void                    GoReview(engine::Ref* sender);
    void                    GoCrossGame(engine::Ref* sender);

    // sharing (with the popup kit): the text the share buttons post; the gems a share nudge pays
    std::string             MakeShareText();
    int                     GetShareRewardGems();

    // games service: host wrappers
    bool                    isSignInGooglePlus();
    bool                    isLoginCallDone();
    void                    GooglePlusLogIn();
    void                    GooglePlusLogOut();
    void                    ShowLeaderboard();
    void                    ShowAchievements();
    void                    AndroidPermission();
    void                    AchievementsClear(const std::string& key);
    void                    RecordScore(const std::string& score, const std::string& key);
    void                    SetDataOk();
    void                    GoFinishClose();

    // games service: the player id and sign-in
    void                    MakeUserId();
    std::string             GetUserIdFromOS();
    void                    GoogleLogInOutControll(engine::Node* parent, bool reopen);
    void                    GoogleLogIn(engine::Node* parent, bool reopen);
    void                    CheckGoogleLoginDoingStatus();

    // games service: the games and cloud popups, with their buttons
    void                    GoogleGamePopup(engine::Node* parent);
    void                    CloudPopup(engine::Node* parent);
    void                    GoAchieve(engine::Ref* sender);
    void                    GoRank(engine::Ref* sender);
    void                    GoogleGameClose(engine::Ref* sender);
    void                    GoGoogleLogInOut(engine::Ref* sender);
    void                    GoSaveCloud(engine::Ref* sender);
    void                    GoLoadCloud(engine::Ref* sender);

    // state, in this order; only the profile record is persisted. The profile and the popup flags
    // are the player's settings, which every layer reads (common/PlayerSettings.h)
    GameHelperData*&        pGameHelperData = PlayerSettings::Get().pGameHelperData;
    bool&                   bPopupOpen = PlayerSettings::Get().bPopupOpen;
    bool&                   bListPopupOpen = PlayerSettings::Get().bListPopupOpen;
    bool                    bCloudLoadPending = false;
    bool                    bSignInPending = false;
    engine::Node*           pPopupParent = nullptr;         // the node the last popup was built on
    bool                    bSignInOption = false;          // reopen the games popup after sign-in
    engine::MenuItemImage*  pSoundButton = nullptr;         // valid while the settings popup is open
    engine::MenuItemImage*  pPushButton = nullptr;
    bool                    bGemVideoPending = false;
    bool                    bReviveVideoPending = false;
    Game*                   pGameScene = nullptr;
    Main*                   pMainScene = nullptr;
    TopLayer*               pTopLayer = nullptr;
    engine::Rect            rectScroll;                     // the current scroll area
    bool                    bShareRewardPending = false;
    bool                    bParentSet = false;
    bool                    bShieldHintShown = false;       // in this app run
    bool                    bExternalScreen = false;        // the sign-in screen is in front
    bool                    bInMain = false;
    bool                    bPausePopup = false;
    bool                    bInGame = false;
    bool                    bSaveFailShown = false;         // in this app run, since the last save that landed

private:
                            GameHelper() = default;
};
