// The per-stage enemy tables and the timer that reads them.
#include "game/GameEnemySchedule.h"

#include "common/OrvikCommon.h"
#include "engine/scene/Director.h"
#include "game/Game.h"

#include <array>
#include <climits>

namespace EnemySchedule {
namespace {
using W = When;
// As the `to` of a stage's last row this leaves it open-ended: stage 1 second 500 still matches 91
// to kOn.
constexpr int kOn = INT_MAX;

// Types 1, 2 and 3 twice each, all with duration 1 and offset 0, so each draws its x from the
// right edge outward by up to 130 or 170.
constexpr Entry kSwarm[] = {{1, 1, 0, 130}, {1, 1, 0, 170}, {2, 1, 0, 130},
                            {2, 1, 0, 170}, {3, 1, 0, 170}, {3, 1, 0, 130}};

// stage 1 (normal)
constexpr Entry s1a[] = {{1, 2, 70, 100}};
constexpr Entry s1b[] = {{1, 3, 30, 140}};
constexpr Entry s1c[] = {{1, 4, 0, 170}};
constexpr Entry s1d[] = {{2, 2, 70, 100}};
constexpr Entry s1e[] = {{2, 3, 30, 140}};
constexpr Entry s1f[] = {{2, 4, 0, 170}};
constexpr Entry s1g[] = {{1, 1.5f, 0, 170}};
constexpr Entry s1h[] = {{1, 2, 70, 100}, {2, 2, 70, 100}};
constexpr Entry s1i[] = {{1, 3, 30, 140}, {2, 3, 30, 140}};
constexpr Entry s1j[] = {{1, 4, 0, 170}, {2, 4, 0, 170}};
constexpr Entry s1k[] = {{2, 1.5f, 0, 170}};
constexpr Entry s1l[] = {{1, 2, 70, 100}, {3, 2, 70, 100}};
constexpr Entry s1m[] = {{1, 3, 30, 140}, {3, 3, 30, 140}};
constexpr Entry s1n[] = {{1, 4, 0, 170}, {3, 4, 0, 170}};
constexpr Entry s1o[] = {{3, 1.5f, 0, 170}};
constexpr Entry s1p[] = {{1, 2, 0, 170}, {2, 2, 0, 170}, {3, 2, 0, 170}};
constexpr Entry s1q[] = {{1, 3, 0, 170}, {2, 3, 0, 170}, {3, 3, 0, 170}};
constexpr Entry s1r[] = {{1, 4, 0, 170}, {2, 4, 0, 170}, {3, 4, 0, 170}};
// The sentinel makes MakeEnemy draw a separate duration for each of the three, so they cross at
// different paces.
constexpr Entry s1s[] = {{1, kRandomDuration, 0, 170}, {2, kRandomDuration, 0, 170}, {3, kRandomDuration, 0, 170}};
// The rows leave out 10, 20 and so on up to 90. The open last row does cover 100 and 110, and
// there the multiple-of-ten test in MakeEnemy keeps the pause.
constexpr Row kStage1[] = {{1, 5, s1a},   {6, 9, s1b},   {11, 15, s1c}, {16, 19, s1d}, {21, 25, s1e},
                           {26, 29, s1f}, {31, 35, s1g}, {36, 39, s1h}, {41, 45, s1i}, {46, 49, s1j},
                           {51, 55, s1k}, {56, 59, s1l}, {61, 65, s1m}, {66, 69, s1n}, {71, 75, s1o},
                           {76, 79, s1p}, {81, 85, s1q}, {86, 89, s1r}, {91, kOn, s1s}};

// stage 2 (hard)
constexpr Entry s2a[] = {{1, 2, 20, 100}, {4, 3, 70, 100, W::ThirdSecond}};
// Used for seconds 11 to 15, so the type 3 entry joins at 12 and 14, while type 1 comes every
// second.
constexpr Entry s2b[] = {{1, 3, 70, 100}, {3, 2, 70, 100, W::EvenSecond}};
constexpr Entry s2c[] = {{1, 1.5f, 70, 100}, {2, 2, 70, 100, W::EvenSecond}};
constexpr Entry s2d[] = {{1, 4.5f, 70, 100}, {2, 2, 70, 100}, {1, 1.5f, 70, 100}};
constexpr Entry s2e[] = {{1, 2.5f, 70, 100}, {5, 3, 70, 100}};
constexpr Entry s2f[] = {{5, 1.5f, 70, 100}, {2, 3, 70, 100}};
constexpr Entry s2g[] = {{2, 2, 70, 100}, {1, 2, 70, 100}};
constexpr Entry s2h[] = {{3, 2, 70, 100}, {1, 2, 70, 100}, {2, 3, 70, 100}};
// Some rows here span a multiple of ten, such as 31 to 45 with 40 inside; MakeEnemy returns before
// the lookup in those seconds.
constexpr Row kStage2[] = {{1, 9, s2a},   {11, 15, s2b}, {16, 19, s2c}, {21, 29, s2d},
                           {31, 45, s2e}, {46, 59, s2f}, {61, 85, s2g}, {86, kOn, s2h}};

// stage 3 (very hard)
constexpr Entry s3a[] = {{1, 3, 20, 100}, {1, 2, 70, 100, W::EvenSecond}};
constexpr Entry s3b[] = {{1, 2, 70, 100}, {1, 3, 70, 100}};
// The two equal entries are not redundant: each makes its own enemy with its own random x.
constexpr Entry s3c[] = {{1, 4, 70, 100}, {1, 4, 70, 100}};
constexpr Entry s3d[] = {{2, 2, 70, 100}, {1, 4, 70, 100}};
constexpr Entry s3e[] = {{3, 2, 70, 100}, {1, 4, 70, 100}};
constexpr Entry s3f[] = {{3, 2.5f, 70, 100}, {2, 3, 70, 100}};
constexpr Entry s3g[] = {{1, 1.5f, 70, 100}, {1, 3, 70, 100}};
constexpr Entry s3h[] = {{2, 2.5f, 70, 100}, {2, 3, 70, 100}};
constexpr Entry s3i[] = {{3, 3, 70, 100}, {1, 2, 70, 100}, {2, 3, 70, 100}};
constexpr Row kStage3[] = {{1, 9, s3a},   {11, 19, s3b}, {21, 29, s3c}, {31, 35, s3d},  {36, 39, s3e},
                           {41, 45, s3f}, {46, 59, s3g}, {61, 85, s3h}, {86, kOn, s3i}};

// stage 4 (hell)
constexpr Entry s4a[] = {{1, 1.5f, 20, 100}, {1, 2.5f, 70, 100}};
constexpr Entry s4b[] = {{2, 2, 70, 100}, {1, 1.5f, 70, 100}};
constexpr Entry s4c[] = {{3, 2, 70, 100}, {1, 1.5f, 70, 100}};
constexpr Entry s4d[] = {{4, 2, 70, 100}, {1, 1.5f, 70, 100}};
constexpr Entry s4e[] = {{5, 2, 70, 100}, {1, 1.5f, 70, 100}};
constexpr Entry s4f[] = {{3, 2.5f, 70, 100}, {1, 3, 70, 100}};
constexpr Entry s4g[] = {{5, 1.5f, 70, 100}, {1, 3, 70, 100}};
constexpr Entry s4h[] = {{2, 2.5f, 70, 100}, {4, 3, 70, 100}};
constexpr Entry s4i[] = {{1, 3, 70, 100}, {4, 2, 70, 100}, {2, 3, 70, 100}};
constexpr Row kStage4[] = {{1, 5, s4a},   {6, 9, s4b},   {11, 15, s4c}, {16, 19, s4d},  {21, 25, s4e},
                           {26, 45, s4f}, {46, 59, s4g}, {61, 85, s4h}, {86, kOn, s4i}};

// The spans point at constexpr arrays of static storage, so they stay valid after the call.
std::span<const Row> RowsOf(int stage) {
    switch (stage) {
    case 1: return kStage1;
    case 2: return kStage2;
    case 3: return kStage3;
    default: return kStage4;
    }
}
}

// Returns the first row whose range holds the second. The ranges within a stage do not overlap, so
// row order does not affect the result; a new row must keep that, or the earlier one hides it.
// Stage 2 second 17 gives s2c.
std::span<const Entry> EntriesFor(int stage, int second) {
    for (const Row& row : RowsOf(stage))
        if (second >= row.from && second <= row.to) return row.entries;
    // An empty span, as for stage 1 second 10, makes the caller's loop run zero times.
    return {};
}

std::span<const Entry> Swarm() { return kSwarm; }

// EntriesFor picks the row by range, and this then filters its entries one by one. Second 6 passes
// both conditions, 9 just ThirdSecond, 7 neither.
bool Applies(const Entry& entry, int second) {
    switch (entry.when) {
    case When::EvenSecond: return second % 2 == 0;
    case When::ThirdSecond: return second % 3 == 0;
    default: return true;
    }
}

}

// Runs once a second and reads nPlayTime, which GameControll advances on its own one-second timer.
void Game::MakeEnemy(float /*elapsed*/) {
    // Every tenth second brings nothing, not even the swarm. Second 0 is caught here as well,
    // since 0 % 10 is 0.
    if (bPaused || bRunEnded || nPlayTime % 10 == 0) return;
    OrvikCommon* common = OrvikCommon::getInstance();
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const auto make = [&](const EnemySchedule::Entry& entry) {
        // The exact float comparison works because the sentinel is stored in the table and never
        // computed. The duration is drawn before x, so swapping the two statements changes which
        // random number each one gets.
        const float duration = entry.duration == EnemySchedule::kRandomDuration
                                   ? static_cast<float>(common->GetRandom(2, 5))
                                   : entry.duration;
        // Enemies start beyond the right edge: offset 70 and spread 100 give an x from width + 70
        // to about width + 170.
        const float x = width + static_cast<float>(entry.offset + common->GetRandom(0, entry.spread));
        MakeEnemyReal(entry.type, duration, x);
    };
    // The swarm is added to the stage's own row and does not replace it.
    if (bGaugeEmpty)
        for (const EnemySchedule::Entry& entry : EnemySchedule::Swarm()) make(entry);
    for (const EnemySchedule::Entry& entry : EnemySchedule::EntriesFor(nSelStageId, nPlayTime))
        if (EnemySchedule::Applies(entry, nPlayTime)) make(entry);
}
