// BenchGame — the real game booted headless for a benchmark, as the program boots it: a fresh data
// folder, a fixed seed and clock, no journals kept, frames stepped by hand through the Director.
//
// A headless step draws nothing unless asked, so logic and drawing can be timed apart.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class SdlGraphics;
class SdlPlatform;
}
class Game;

struct BenchGameOptions {
    uint32_t                seed = 7;
    std::string             country = "US";             // outside the consent area: no question at start
    bool                    windowed = false;           // a window's real-time loop on SDL's offscreen driver
    bool                    onDisplay = false;          // windowed: the window on $DISPLAY instead
    bool                    fixedSteps = false;         // windowed: 1/60 s of game time a step, as headless
};

class BenchGame {
public:
    explicit                BenchGame(BenchGameOptions options = {});
                            ~BenchGame();               // the scenes, the devices, then the folder
                            BenchGame(const BenchGame&) = delete;
    BenchGame&              operator=(const BenchGame&) = delete;

    // booting: false (and a line on stderr) when the game cannot start here
    bool                    launch();

    // the one game of a benchmark program (the game's singletons allow one launch a process);
    // RunBenchmarks runs the program's benchmarks, then lets the game go before static destruction
    static BenchGame&       Shared();
    static int              RunBenchmarks(int argc, char** argv);

    // time: one step of the platform (1/60 s headless), drawn or not
    void                    frame();
    void                    drawnFrame();               // drawn, and waited for until the pixels are done
    void                    advance(double seconds);    // undrawn steps

    // scenes the benchmarks measure
    Game*                   startRun(int stage);        // a normal run: the guides learned, no tutorial
    void                    showMainScene();            // a new main scene, as a run's end makes it

    // the game's surroundings
    engine::SdlPlatform&    platform() const { return *platform_; }
    engine::SdlGraphics&    graphics() const;
    const std::string&      dataDir() const { return dataDir_; }

private:
    const BenchGameOptions  options_;
    std::string             folder_;                    // removed at the end
    std::string             dataDir_;
    std::unique_ptr<engine::SdlPlatform> platform_;
};
