// Fallbacks for the games-service operations the top bar, the pause panel and the game's Back key
// call, until the games service (platform/GameHelperGames.cpp) defines them. They are weak, so its
// definitions take over without a clash. The two plain host calls already reach the host: the quit
// panel must close the app.
#include "platform/HostCalls.h"
#include "ui/GameHelper.h"

[[gnu::weak]] void GameHelper::AndroidPermission() { HostCallVoid(HostMethods::AndroidPermission, {}); }
[[gnu::weak]] void GameHelper::GoFinishClose() { HostCallVoid(HostMethods::GoFinishClose, {}); }
[[gnu::weak]] void GameHelper::CheckGoogleLoginDoingStatus() {}              // games service
[[gnu::weak]] void GameHelper::GoogleGamePopup(engine::Node* /*parent*/) {}  // games service
[[gnu::weak]] void GameHelper::CloudPopup(engine::Node* /*parent*/) {}       // games service
[[gnu::weak]] void GameHelper::GoogleGameClose(engine::Ref* /*sender*/) {}   // games service
