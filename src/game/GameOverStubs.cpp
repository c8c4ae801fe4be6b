// The end of the run and the revive: declared here with empty bodies until they are built with
// the end of the run. A run that ends stops at the hit (the killer is recorded in pKiller).
#include "game/Game.h"

void Game::CheckRevive() {}                     // built with the end of the run
void Game::DoReborn() {}                        // built with the end of the run
void Game::GameRebornDo(float /*elapsed*/) {}   // built with the end of the run
void Game::DoGameOver() {}                      // built with the end of the run
void Game::MakeGameScreenShot(float /*elapsed*/) {}   // built with the end of the run
void Game::GameOver(float /*elapsed*/) {}       // built with the end of the run
void Game::RealScreenShot(float /*elapsed*/) {} // built with the end of the run
void Game::ReturnMain(float /*elapsed*/) {}     // built with the end of the run
void Game::AfterGameOver(int /*kind*/) {}       // built with the end-of-run scenes
