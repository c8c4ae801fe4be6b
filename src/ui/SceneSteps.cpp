#include "ui/SceneSteps.h"

#include "engine/scene/Director.h"
#include "game/Game.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/Main.h"

SceneSteps& SceneSteps::Get() {
    static SceneSteps* const steps = [] {
        auto* made = new SceneSteps();
        made->Reset();
        return made;
    }();
    return *steps;
}

void SceneSteps::Reset() {
    gameOver = [](Game* game) { if (game) game->DoGameOver(); };
    pauseGame = [](Game* game) { if (game) game->GamePauseAll(); };
    newMainScene = [] { engine::Director::getInstance()->replaceScene(Main::createScene()); };
    openHeroList = [](engine::Node* on) {
        Main* main = dynamic_cast<Main*>(on);
        if (!main) main = GameHelper::getInstance()->pMainScene;
        if (main) main->HeroPopup(nullptr);
    };
    closeHeroList = [](engine::Node* on) { GameHeroManager::getInstance()->CloseHeroListPopup(on); };
    openShop = [](engine::Node* on) { MoneyManager::getInstance()->ShowShopListPopup(on); };
}
