// AutoplayForesight — the bot's picture of the next 0.9 s of a run, frame by frame: where each
// enemy will be, and where the ball and the runner without it will be after each move the bot
// could make now. It tells when the first enemy would reach the ball, by the run's own tests: an
// enemy reaches the ball when the point a third into it and 15 up lies in the ball's box; the
// runner without the ball knocks away an enemy whose feet meet it from the front.
//
// The enemies' paths do not depend on the move, so each is worked out once a look, shared by every
// move judged against them, and only for an enemy that comes near the ball at all.
#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class Game;

class AutoplayForesight {
public:
    enum class Move { None, Pass, Turn };

    // an enemy as the bot's eyes have followed it
    struct Enemy {
        engine::Vec2        at, velocity, acceleration;
        engine::Size        size;
    };

    // a new look: the runners, the ball and the sweep as the game has them now, and no enemy yet;
    // false when the field has no ball or runners to foresee
    bool                    Begin(const Game& game);
    // an enemy of this look: its path over the look-ahead
    void                    Add(const Enemy& enemy);

    // seconds until the first hit after the move, or a negative number when none comes within
    // the look-ahead (or nothing was begun)
    double                  FirstHit(Move move);

private:
    struct Body {
        float               x, y, w, h;
    };
    struct Box {
        float               minX, minY, maxX, maxY;
    };

    void                    Follow(Move move);          // the ball's and the free runner's steps
    float                   Half(std::size_t step);     // the turning ball's half size, margin included
    const engine::Vec2*     PathOf(std::size_t enemy);  // where it is at each step
    const std::vector<double>& Times() const;
    static bool             Knocks(engine::Vec2 at, engine::Size size, const Body& runner);
    static void             Widen(Box& box, engine::Vec2 p, bool first);
    bool                    Near(const Box& enemy, const Box& ball) const;

    // the field when the look began
    bool                    begun = false;
    Body                    upper{}, lower{};
    float                   ballWidth = 0;
    float                   ballRotation = 0;
    float                   sweep = 0;                  // the runners' vertical speed
    bool                    ballUpper = true;
    float                   reach = 0;                  // the most the ball's half size can be
    Box                     anyBall{};                  // where the ball can be after any move
    Box                     heldBall{};                 // ... and after a move that is no pass

    // per step: the ball's half size, once needed (a sine each)
    std::vector<float>      halves;
    std::vector<bool>       halfKnown;

    // the enemies as seen, the box each one's hit point sweeps, and their paths once needed:
    // enemy i at step k is paths[pathAt[i] + k]
    std::vector<Enemy>      enemies;
    std::vector<Box>        sweeps;
    std::vector<std::size_t> pathAt;
    std::vector<engine::Vec2> paths;

    // the move being judged: the ball and the free runner at each step, the box the ball sweeps
    std::vector<engine::Vec2> ball;
    std::vector<Body>       freeRunner;
    Box                     ballBox{};
};
