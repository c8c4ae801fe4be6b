// GameEnemySchedule — which enemies each second of play brings, per stage, and the swarm.
#pragma once

#include <span>

namespace EnemySchedule {

// when an entry of a row is made
enum class When { Always, EvenSecond, ThirdSecond };

// one enemy of a row: type, duration (kRandomDuration: R(2, 5), drawn before x), x = W + offset + R(0, spread)
struct Entry {
    int     type;
    float   duration;
    int     offset;
    int     spread;
    When    when = When::Always;
};
constexpr float kRandomDuration = -1;

struct Row {
    int                     from, to;       // seconds of play, both inclusive
    std::span<const Entry>  entries;
};

// the row of a stage for second t (stages other than 1 to 3 use stage 4); empty when none
std::span<const Entry>      EntriesFor(int stage, int second);
// the six that come every second while the gauge is empty
std::span<const Entry>      Swarm();
// whether an entry is made in second t
bool                        Applies(const Entry& entry, int second);

}
