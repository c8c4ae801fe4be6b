// SceneSteps — what the popups and scenes ask of the layers above them (the game scene, the
// application), in one place.
//
// Each step calls the scene, list popup or application it names. Those sit above the UI, so the
// application installs the real steps at start (Reset, in app/SceneSteps.cpp); tests install their
// own to see the calls.
#pragma once

#include <functional>

namespace engine {
class Node;
}
class Game;

struct SceneSteps {
    static SceneSteps&      Get();

    // the game scene: the declined revive ends the run; the pause panel freezes the run and its
    // Continue resumes it; a finished revive video brings the runner back; whether the run has
    // ended; the run as a node
    std::function<void(Game*)>          gameOver;           // Game::DoGameOver
    std::function<void(Game*)>          pauseGame;          // Game::GamePauseAll
    std::function<void(Game*)>          resumeGame;         // Game::GameResumeAll
    std::function<void(Game*)>          reborn;             // Game::DoReborn
    std::function<bool(Game*)>          runEnded;           // Game::bRunEnded
    std::function<engine::Node*(Game*)> gameNode;           // the Game, as the scene it is

    // the scenes: a fresh main scene or run replaces the running scene; the hero list opens on a node
    std::function<void()>               newMainScene;       // replaceScene(Main::createScene())
    std::function<void()>               newGameScene;       // replaceScene(Game::createScene())
    std::function<void(engine::Node*)>  openHeroList;       // Main::HeroPopup

    // list popups: the open list closes (the hero list, or on the main scene whichever is open), the
    // shop opens, on the node given
    std::function<void(engine::Node*)>  closeOpenList;      // Main::CloseOpenList
    std::function<void(engine::Node*)>  openShop;           // MoneyManager::ShowShopListPopup

    // the application: every record saved in its order; every record loaded afresh (a restore)
    std::function<void()>               saveAll;            // GameApp::SaveDataAll
    std::function<void()>               reloadRecords;      // GameApp::InitSetting

    // back to the real steps
    void                    Reset();
};
