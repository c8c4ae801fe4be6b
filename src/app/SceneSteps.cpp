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
    // the shop nudge may come over any list of the main scene: that list closes through its own close
    closeOpenList = [](engine::Node* on) {
        if (Main* main = dynamic_cast<Main*>(on)) main->CloseOpenList();
        else GameHeroManager::getInstance()->CloseHeroListPopup(on);
    };
    openShop = [](engine::Node* on) {
        if (Main* main = dynamic_cast<Main*>(on)) main->OpenShopList();
        else MoneyManager::getInstance()->ShowShopListPopup(on);
    };
}
