// AutoplayField — the bot's eyes and judgement on the field of a run.
//
// Every frame it looks at the runners, the ball and the enemies, follows each enemy's speed from
// one frame to the next, and foresees (AutoplayForesight) where the enemies will meet the ball if
// it does nothing, passes or turns. It dodges when a hit is near, and passes for points while the
// way to the other runner is clear. Now and then its attention lapses, as a player's does, so runs
// end.
#pragma once

#include "app/AutoplayForesight.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <random>
#include <vector>

class Game;

class AutoplayField {
public:
    using Move = AutoplayForesight::Move;

    // how good a player it is: how long it takes to react to a danger it sees, how often its
    // attention lapses and for how long
    struct Skill {
        double              quickestReaction = 0.15;
        double              slowestReaction = 0.35;
        double              lapsesPerSecond = 0.2;
        double              shortestLapse = 0.2;
        double              longestLapse = 0.6;
    };

    // where a finger does each move on the field: the right half passes, the left half turns
    static constexpr engine::Vec2 kPassPoint{296, 300};
    static constexpr engine::Vec2 kTurnPoint{98, 300};

                            AutoplayField();        // the bot's own skill
    explicit                AutoplayField(Skill skill);

    // looking, every frame of the run: how each enemy moved since the last look, dt seconds ago
    void                    Watch(const Game& game, double dt);
    // judging, when its hands are free: the move for this frame
    Move                    Decide(const Game& game, double dt, std::mt19937& chance);
    // a new run: nothing seen yet
    void                    Forget();

    // foreseeing, for the tests: seconds until the first hit after the move, or a negative number
    // when none comes within the look-ahead
    double                  FirstHit(const Game& game, Move move) const;

private:
    struct Seen {
        engine::RefPtr<engine::Node> node;      // held, so no new enemy can take its place in memory
        engine::Vec2        at;
        engine::Vec2        velocity;
        engine::Vec2        acceleration;
        int                 looks = 0;
    };

    // what was seen of an enemy at the last look, or null; `from` is where to look first, and
    // moves on past it, since the game keeps its enemies in the order they came
    static const Seen*      Find(const std::vector<Seen>& in, const engine::Node* enemy, std::size_t& from);
    // the field ahead, as the eyes have followed it; false when there is none to foresee
    bool                    Foresee(const Game& game, AutoplayForesight& into) const;

    const Skill             skill;
    std::vector<Seen>       seen;                   // in the game's order of its enemies
    std::vector<Seen>       looking;                // the look being taken, kept for its room
    AutoplayForesight       foresight;              // this frame's, for the moves judged in it
    double                  sincePass = 0;
    double                  sinceTurn = 0;
    double                  nextPassAfter = 0.8;
    double                  lapseLeft = 0;
    double                  reactLeft = -1;        // a danger seen: seconds before the finger moves
};
