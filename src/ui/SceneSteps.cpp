#include "ui/SceneSteps.h"

#include "engine/base/Log.h"
#include "game/Game.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"

namespace {
template <typename... Args>
std::function<void(Args...)> NotYet(const char* name) {
    return [name](Args...) { engine::log("SceneSteps: %s is not available yet", name); };
}
}

SceneSteps& SceneSteps::Get() {
    static SceneSteps* const steps = [] {
        auto* made = new SceneSteps();
        made->Reset();
        return made;
    }();
    return *steps;
}

void SceneSteps::Reset() {
    gameOver = [](Game* game) { game->DoGameOver(); };
    pauseGame = [](Game* game) { game->GamePauseAll(); };
    newMainScene = NotYet<>("Main::createScene");
    openHeroList = NotYet<engine::Node*>("Main::HeroPopup");
    closeHeroList = [](engine::Node* on) { GameHeroManager::getInstance()->CloseHeroListPopup(on); };
    openShop = [](engine::Node* on) { MoneyManager::getInstance()->ShowShopListPopup(on); };
}
