// GameHelper's games-service calls: the host wrappers, achievements and leaderboards, the player
// id, and sign-in with its polling. The popups that lead here are in ui/GamesPopup.cpp.
#include "ui/GameHelper.h"

#include "common/GamesService.h"
#include "data/GameHelperData.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"
#include "ui/PopupKit.h"

namespace {

// whether the node is still in the running scene: a stored parent is compared, never touched, so
// one whose scene has gone since is simply not found
bool InRunningTree(const engine::Node* root, const engine::Node* node) {
    if (!root) return false;
    if (root == node) return true;
    for (const engine::Node* child : root->getChildren())
        if (InRunningTree(child, node)) return true;
    return false;
}

// the start shared by both sign-in calls: the games popup goes (it is reopened when asked), then
// a sign-out or a sign-in attempt
void StartSignInOrOut(GameHelper& helper, engine::Node* parent, bool reopen, bool signOutWhenSignedIn) {
    helper.pPopupParent = parent;
    helper.bParentSet = true;
    helper.bSignInOption = reopen;
    if (parent && parent->getChildByTag(PopupKit::kTagGamesPopup)) {
        // only a games popup actually closed frees the flag: a nudge open on the new main scene keeps it
        parent->removeChildByTag(PopupKit::kTagGamesPopup);
        helper.bPopupOpen = false;
    }
    if (helper.isSignInGooglePlus()) {
        if (signOutWhenSignedIn) helper.GooglePlusLogOut();
        return;
    }
    helper.bExternalScreen = true;
    helper.bSignInPending = true;
    helper.GooglePlusLogIn();
}

} // namespace

// ---- host wrappers ----------------------------------------------------------------------------

bool GameHelper::isSignInGooglePlus() { return HostCallFlag(HostMethods::isSignInGooglePlus); }
bool GameHelper::isLoginCallDone() { return HostCallFlag(HostMethods::isLoginCallDone); }
void GameHelper::GooglePlusLogIn() { HostCallVoid(HostMethods::GooglePlusLogIn); }
void GameHelper::GooglePlusLogOut() { HostCallVoid(HostMethods::GooglePlusLogOut); }
void GameHelper::ShowLeaderboard() { HostCallVoid(HostMethods::ShowLeaderboard); }
void GameHelper::ShowAchievements() { HostCallVoid(HostMethods::ShowAchievements); }
void GameHelper::AndroidPermission() { HostCallVoid(HostMethods::AndroidPermission); }
void GameHelper::GoFinishClose() { HostCallVoid(HostMethods::GoFinishClose); }   // the host closes the app

void GameHelper::SetDataOk() {
    HostCallVoid(HostMethods::Data_OK, {std::string(pGameHelperData && pGameHelperData->bData_Ok ? "1" : "0")});
}

void GameHelper::AchievementsClear(const std::string& key) { GamesService::AchievementsClear(key); }

void GameHelper::RecordScore(const std::string& score, const std::string& key) { GamesService::RecordScore(score, key); }

// ---- the player id ----------------------------------------------------------------------------

void GameHelper::MakeUserId() {
    if (!pGameHelperData) return;
    const GameHelperData& profile = *pGameHelperData;
    HostCallVoid(HostMethods::SetUserId, {profile.bIdFix ? profile.strUserId : profile.strTempUserId});
}

std::string GameHelper::GetUserIdFromOS() {
    if (!pGameHelperData) return std::string();
    const std::string answer =
        HostCallString(HostMethods::GetGoogleIdFromJava, {}, std::string(HostMethods::kNothingData));
    // the id is fixed for good once taken, so an empty answer is no id either
    if (answer != HostMethods::kNothingData && !answer.empty()) {
        pGameHelperData->strUserId = answer;
        pGameHelperData->bIdFix = true;
        MakeUserId();
    }
    engine::logDebug("USERID : %s", pGameHelperData->strUserId.c_str());
    return pGameHelperData->strUserId;
}

// ---- sign-in and sign-out ---------------------------------------------------------------------

void GameHelper::GoogleLogInOutControll(engine::Node* parent, bool reopen) {
    StartSignInOrOut(*this, parent, reopen, true);
}

void GameHelper::GoogleLogIn(engine::Node* parent, bool reopen) { StartSignInOrOut(*this, parent, reopen, false); }

// polled every second by the top bar
void GameHelper::CheckGoogleLoginDoingStatus() {
    if (!bSignInPending || !isLoginCallDone()) return;
    bExternalScreen = false;
    // the parent may belong to a scene replaced while the attempt ran: then there is nothing to reopen on
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (bSignInOption && pPopupParent && InRunningTree(running, pPopupParent)) GoogleGamePopup(pPopupParent);
    bSignInPending = false;
}
