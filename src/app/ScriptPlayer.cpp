/*
 * Plays a list of timed commands against a GameControls. The constructor puts them in time order,
 * and each Advance carries out those that have come due since the last call, so it is meant to be
 * called repeatedly with a growing time.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>
#include <utility>

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commandsInAnyOrder)
    : commands([&] {
          std::stable_sort(commandsInAnyOrder.begin(), commandsInAnyOrder.end(),
                           [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
          // The move is needed because the vector is captured by reference, and a plain return
          // would copy it.
          return std::move(commandsInAnyOrder);
      }()) {}

void ScriptPlayer::Advance(double now, GameControls& controls) {
    // Catches up after a long frame: if now goes from 7 to 8, commands at 7.5 and 7.9 both run, in
    // order. The slack keeps a time rounded up to the millisecond from waiting for another call.
    // next only grows, so no command runs twice.
    while (next < commands.size() && commands[next].time <= now + kTimeSlack) {
        // step past the command first: Quit or Background may end the loop that calls us
        const ScriptCommand& command = commands[next++];
        switch (command.kind) {
        case ScriptCommand::Kind::Tap:        controls.Tap(command.point); break;
        case ScriptCommand::Kind::Press:      controls.Press(command.point, command.finger); break;
        case ScriptCommand::Kind::Move:       controls.Move(command.point, command.finger); break;
        case ScriptCommand::Kind::Release:    controls.Release(command.point, command.finger); break;
        case ScriptCommand::Kind::Back:       controls.Back(); break;
        case ScriptCommand::Kind::Screenshot: controls.Screenshot(command.file); break;
        case ScriptCommand::Kind::Background: controls.Background(); break;
        case ScriptCommand::Kind::Foreground: controls.Foreground(); break;
        case ScriptCommand::Kind::Quit:       controls.Quit(); break;
        }
    }
}
