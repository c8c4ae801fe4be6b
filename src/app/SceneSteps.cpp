// The real scene steps: the application installs them at start, above every scene they reach.
#include "ui/SceneSteps.h"

#include "app/GameApp.h"
#include "engine/scene/Director.h"
#include "game/Game.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"

void SceneSteps::Reset() {
    gameOver = [](Game* game) { if (game) game->DoGameOver(); };
    pauseGame = [](Game* game) { if (game) game->GamePauseAll(); };
    resumeGame = [](Game* game) { if (game) game->GameResumeAll(); };
    reborn = [](Game* game) { if (game) game->DoReborn(); };
    runEnded = [](Game* game) { return game && game->bRunEnded; };
    gameNode = [](Game* game) -> engine::Node* { return game; };
    newMainScene = [] { engine::Director::getInstance()->replaceScene(Main::createScene()); };
    newGameScene = [] { engine::Director::getInstance()->replaceScene(Game::createScene()); };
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
    saveAll = [] { GameApp::getInstance()->SaveDataAll(); };
    reloadRecords = [] { GameApp::getInstance()->InitSetting(); };
}
