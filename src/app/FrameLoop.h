// FrameLoop — who drives the program's turns. A desktop program loops until the session is over;
// in a browser page the browser does: one turn per animation frame, nothing blocks, and the page's
// own events (hidden, shown, its back gesture) reach the game through the program's controls.
#pragma once

#include <functional>

class ProgramControls;
namespace engine {
class SdlPlatform;
}

// runs turn until it answers false, then leave, whose answer is the exit code. In a page this
// returns at once, and the turns go on from the browser's frames.
int                         RunFrames(engine::SdlPlatform& platform, ProgramControls& controls,
                                      std::function<bool()> turn, std::function<int()> leave);
