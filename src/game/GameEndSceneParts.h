// GameEndSceneParts — the building blocks of the comic scenes that play after a run: a ball
// rolling through with its shadow, the runners coming back, an enemy parade, the other pair
// dashing past. Each adds sprites and actions to the game layer; random draws happen in the
// order the scene names them, sprite by sprite.
#pragma once

class Game;

// a ball with its shadow rolling through; it turns the way it rolls
struct BallRoll {
    enum class Start { Left, Right, Stream };           // Stream: six to eleven from beyond the right edge
    enum class Travel { OffField, Across, HalfWay };    // OffField: leftwards until it has left the field

    bool                big = false;                    // the list image at 1.7, its shadow at 3
    Start               start = Start::Left;
    float               turnSeconds = 0.5f;             // one full turn
    float               pause = 0;
    float               seconds = 1;
    Travel              travel = Travel::Across;
    bool                removed = false;                // gone once the roll ends
};

// the runners turn about from their run-off and run back across the field
struct RunnersBack {
    bool                upper = true;
    bool                lower = true;
    float               pause = 0.5f;
    float               seconds = 1;
};

// enemies of the selected stage walking, or hopping, through on stacked rows
struct Parade {
    bool                rightward = true;               // faces right (flipped), from the left
    int                 first = 1;                      // enemy i comes while i <= R(1, most), a draw each
    int                 most = 5;
    float               widthsOut = 1;                  // start this many enemy widths further out
    bool                spreadByWidth = false;          // start spread R(1, enemy width), else R(1, 100)
    float               pause = 0.5f;
    float               seconds = 0.75f;
    float               beyond = 100;                   // it travels W plus this
    bool                hop = false;                    // one jump 10 + R(1, 15) high, else a walk
};

// the pair not playing runs in from the right edge and across
struct OtherPair {
    float               pause = 0;
    float               seconds = 1.1f;
};

// playing the blocks on the game layer
void                RollBall(Game& game, const BallRoll& roll);
void                BringRunnersBack(Game& game, const RunnersBack& back);
void                MarchParade(Game& game, const Parade& parade);
void                RunOtherPair(Game& game, const OtherPair& pair);
