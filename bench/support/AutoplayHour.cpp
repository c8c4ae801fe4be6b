/*
 * Steps the game with the bot at the controls and samples the process's resident memory as game
 * time passes. AutoplayLoop::step fills an AutoplayStep, and MemoryMarks::after needs that result
 * together with the game time to know which marks are due. The marks build up from step to step,
 * so report belongs after the last one.
 */
#include "support/AutoplayHour.h"

#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include "engine/backend/SdlPlatform.h"
#include "game/Game.h"
#include "ui/GameHelper.h"

namespace {

constexpr double kMinute = 60;
constexpr double kFiveMinutes = 300;
constexpr double kSettle = 1;   // seconds back in the main scene before its memory is read

// targets
constexpr double kPeakMegabytes = 100;
constexpr double kGrowthMegabytes = 2;

} // namespace

AutoplayLoop::AutoplayLoop(engine::SdlPlatform& platform)
    : platform_(platform), controls_(platform), lastStep_(platform.gameTime()) {}

double AutoplayLoop::gameTime() const { return platform_.gameTime(); }

bool AutoplayLoop::step(AutoplayStep& out) {
    const double now = platform_.gameTime();
    // the bot's turn is part of the frame, as in the program's own loop
    bot_.Advance(now - lastStep_, controls_);
    lastStep_ = now;
    const GameHelper* helper = GameHelper::getInstance();
    const Game* run = helper->pGameScene;
    // These flags describe the state the step starts from, and leftGame compares it with bInGame
    // afterwards, so they must be read ahead of platform_.step().
    out.inGame = helper->bInGame;
    out.playing = out.inGame && run && run->bStarted && !run->bRunEnded;
    if (!platform_.step()) return false;
    out.leftGame = out.inGame && !GameHelper::getInstance()->bInGame;
    return true;
}

void MemoryMarks::after(double gameTime, const AutoplayStep& step) {
    if (step.leftGame) returnedAt_ = gameTime;
    if (returnedAt_ >= 0 && gameTime >= returnedAt_ + kSettle) {
        returnedAt_ = -1;
        if (gameTime >= kFiveMinutes) {
            mainLast_ = ResidentMegabytes();
            // Zero means no reading yet, so the first one stays while mainLast_ moves on. A return
            // at 299.5 s is read at about 300.5 s and counts.
            if (mainAfterFive_ == 0) mainAfterFive_ = mainLast_;
        }
    }
    if (afterMinute_ == 0 && gameTime >= kMinute) afterMinute_ = ResidentMegabytes();
    if (afterFive_ == 0 && gameTime >= kFiveMinutes) afterFive_ = ResidentMegabytes();
}

void MemoryMarks::report(Scorecard& card) const {
    const double afterHour = ResidentMegabytes();
    card.figure("peak_MB", PeakResidentMegabytes(), kPeakMegabytes);
    card.info("after_minute_MB", afterMinute_);
    card.info("after_5_minutes_MB", afterFive_);
    card.info("after_hour_MB", afterHour);
    card.figure("growth_MB", afterHour - afterMinute_, kGrowthMegabytes);
    card.info("main_scene_after_5_minutes_MB", mainAfterFive_);
    card.info("main_scene_last_MB", mainLast_);
}
