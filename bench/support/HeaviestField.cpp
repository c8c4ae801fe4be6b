#include "support/HeaviestField.h"

#include "support/BenchGame.h"

#include "engine/scene/Sprite.h"
#include "game/Game.h"

#include <cstdio>

Game* MakeHeaviestField(BenchGame& game) {
    Game* run = game.launch() ? game.startRun(1) : nullptr;
    if (!run) {
        std::fprintf(stderr, "bench: the game did not start\n");
        return nullptr;
    }
    game.advance(0.7);                      // the runners have run in and sweep
    run->nPlayTime = 91;
    run->dGauge = 0;
    run->pBall->setPosition(-1000, -1000);  // enemies pass the ball: the run goes on
    run->bBallFlying = true;                // keeps the ball where it was put
    game.advance(3);                        // the swarm fills the field
    if (!run->bGaugeEmpty || run->arEnemies.size() < 12) {
        std::fprintf(stderr, "bench: the field did not fill up\n");
        return nullptr;
    }
    return run;
}
