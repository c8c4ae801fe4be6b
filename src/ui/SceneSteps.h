// SceneSteps — what the popups ask of the scenes and list popups, in one place.
//
// Each step calls the scene or list popup it names; tests install their own to see the calls.
#pragma once

#include <functional>

namespace engine {
class Node;
}
class Game;

struct SceneSteps {
    static SceneSteps&      Get();

    // the game scene: the declined revive ends the run; the pause panel freezes the run
    std::function<void(Game*)>          gameOver;           // Game::DoGameOver
    std::function<void(Game*)>          pauseGame;          // Game::GamePauseAll

    // the main scene: a fresh one replaces the running scene; its hero list opens on a node
    std::function<void()>               newMainScene;       // replaceScene(Main::createScene())
    std::function<void(engine::Node*)>  openHeroList;       // Main::HeroPopup

    // list popups: the open list closes (the hero list, or on the main scene whichever is open), the
    // shop opens, on the node given
    std::function<void(engine::Node*)>  closeOpenList;      // Main::CloseOpenList
    std::function<void(engine::Node*)>  openShop;           // MoneyManager::ShowShopListPopup

    // back to the real steps
    void                    Reset();
};
