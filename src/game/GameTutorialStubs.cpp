// The tutorial steps: declared here with empty bodies until they are built with the tutorial runs.
#include "game/Game.h"

void Game::Tutorial1(float /*elapsed*/) {}      // built with the tutorial
void Game::Tutorial2(float /*elapsed*/) {}      // built with the tutorial
