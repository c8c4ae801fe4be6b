// HeaviestField — the game scene's heaviest moment, set up on a booted game: stage 1 after 91 s,
// the gauge empty, the field full of the swarm.
#pragma once

class BenchGame;
class Game;

// the run on that field; null (and a line on stderr) when it could not be set up
Game*                   MakeHeaviestField(BenchGame& game);
