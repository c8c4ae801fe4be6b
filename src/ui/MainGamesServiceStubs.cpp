// Fallbacks for the games-service calls the intro and the main scene make, until the games service
// (platform/GameHelperGames.cpp) defines them. They are weak, so its definitions take over without
// a clash; the consent answer already reaches the host, as the consent popup needs.
#include "data/GameHelperData.h"
#include "platform/HostCalls.h"
#include "ui/GameHelper.h"

[[gnu::weak]] void GameHelper::SetDataOk() {
    HostCallVoid(HostMethods::Data_OK, {std::string(pGameHelperData && pGameHelperData->bData_Ok ? "1" : "0")});
}
[[gnu::weak]] void GameHelper::GoogleLogIn(engine::Node* /*parent*/, bool /*reopen*/) {}  // games service
[[gnu::weak]] void GameHelper::MakeUserId() {}                                            // games service
[[gnu::weak]] std::string GameHelper::GetUserIdFromOS() { return "nothing_data"; }        // games service
