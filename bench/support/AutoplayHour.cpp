/*
 * Plays the game with a bot one frame at a time and samples the process's memory at marks in game
 * time, then scores the samples against a floor measured elsewhere. AutoplayLoop::step fills an
 * AutoplayStep, and MemoryMarks::after takes one to learn when a run was left. MemoryMarks::report
 * belongs at the end, since it takes the last readings itself.
 */
#include "support/AutoplayHour.h"

#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include <algorithm>

#include "engine/backend/SdlPlatform.h"
#include "game/Game.h"
#include "ui/GameHelper.h"

namespace {

constexpr double kMinute = 60;
constexpr double kFiveMinutes = 300;
constexpr double kTenMinutes = 600;
constexpr double kSettle = 1;   // seconds back in the main scene before its memory is read

// targets
constexpr double kFloorRatio = 1.05;        // peak and steady resident memory over the floor's
constexpr double kAnonymousOverFloorMb = 8;
constexpr double kGrowthMegabytes = 2;

} // namespace

AutoplayLoop::AutoplayLoop(engine::SdlPlatform& platform)
    : platform_(platform), controls_(platform), lastStep_(platform.gameTime()) {}

double AutoplayLoop::gameTime() const { return platform_.gameTime(); }

// The flags describe the moment between the bot's turn and the platform's step; leftGame compares
// bInGame across that step, so it holds for one frame only. When the platform's step returns
// false, leftGame is not written.
bool AutoplayLoop::step(AutoplayStep& out) {
    const double now = platform_.gameTime();
    // the bot's turn is part of the frame, as in the program's own loop
    bot_.Advance(now - lastStep_, controls_);
    lastStep_ = now;
    const GameHelper* helper = GameHelper::getInstance();
    const Game* run = helper->pGameScene;
    out.inGame = helper->bInGame;
    out.playing = out.inGame && run && run->bStarted && !run->bRunEnded;
    if (!platform_.step()) return false;
    out.leftGame = out.inGame && !GameHelper::getInstance()->bInGame;
    return true;
}

void MemoryMarks::after(double gameTime, const AutoplayStep& step) {
    if (step.leftGame) returnedAt_ = gameTime;
    // Leaving another run before the settling second is up restarts the wait. A return at 599.5 is
    // read from 600.5 on and counts, as the ten minutes are held against the reading's time.
    if (returnedAt_ >= 0 && gameTime >= returnedAt_ + kSettle) {
        returnedAt_ = -1;
        if (gameTime >= kTenMinutes) {
            mainResident_.push_back(ResidentMegabytes());
            mainAnonymous_.push_back(AnonymousMegabytes());
        }
    }
    // Read at most once per game second, so a shorter spike can be missed.
    if (gameTime >= nextAnonymousRead_) {
        anonymousPeak_ = std::max(anonymousPeak_, AnonymousMegabytes());
        nextAnonymousRead_ = gameTime + 1;
    }
    // Zero means not yet taken, so each mark keeps its first reading.
    if (afterMinute_ == 0 && gameTime >= kMinute) afterMinute_ = ResidentMegabytes();
    if (afterFive_ == 0 && gameTime >= kFiveMinutes) afterFive_ = ResidentMegabytes();
    if (afterTen_ == 0 && gameTime >= kTenMinutes) afterTen_ = ResidentMegabytes();
}

void MemoryMarks::report(Scorecard& card, const MemoryFloor& floor) const {
    const double afterHour = ResidentMegabytes();
    const double peak = PeakResidentMegabytes();
    // no return to the main scene after the tenth minute: the hour's end stands for it
    const double steady = mainResident_.empty() ? afterHour : Median(mainResident_);
    const double steadyAnonymous = mainAnonymous_.empty() ? AnonymousMegabytes() : Median(mainAnonymous_);
    // Without a floor there is nothing to divide by; growth is still scored.
    if (floor.ok) {
        card.figure("peak_to_floor", peak / floor.peakMb, kFloorRatio);
        card.figure("steady_to_floor", steady / floor.steadyMb, kFloorRatio);
        card.figure("steady_anonymous_over_floor_MB", steadyAnonymous - floor.anonymousMb, kAnonymousOverFloorMb);
        card.info("floor_peak_MB", floor.peakMb);
        card.info("floor_resident_MB", floor.steadyMb);
        card.info("floor_anonymous_MB", floor.anonymousMb);
    }
    card.info("peak_MB", peak);
    card.info("steady_MB", steady);
    card.info("steady_anonymous_MB", steadyAnonymous);
    card.info("anonymous_peak_MB", anonymousPeak_);
    // With 120 MB at ten minutes and 121.5 at the end, this gives 1.5; memory handed back makes it
    // negative.
    card.figure("growth_from_10_minutes_MB", afterHour - afterTen_, kGrowthMegabytes);
    card.info("after_minute_MB", afterMinute_);
    card.info("after_5_minutes_MB", afterFive_);
    card.info("after_10_minutes_MB", afterTen_);
    card.info("after_hour_MB", afterHour);
}
