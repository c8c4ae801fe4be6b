// The floor under the game's memory: a bare program that makes the game's own window (394 x 700,
// SDL's offscreen video, the accelerated renderer with no depth nor stencil buffer), makes the
// field's images into textures by SDL alone and draws a run's field frame from them, the way the
// game draws it there. Nothing of the game runs. Two ways, as the game has two:
//   window  straight into the window at its own pixels, then presented, as a window no larger
//           than the game's screen is drawn (no screen target is made)
//   screen  into a screen target of the game's size (788 x 1400), as headless frames are drawn
//           (a hidden window shows nothing, so nothing is presented)
// Its peak, its resident memory once the frame is up, and what of that no file backs. With
// --child MODE it prints those (and the peak once the renderer alone is made) and nothing else,
// for the hour's benchmarks, which run it beside themselves.
#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWindowWidth = 394;
constexpr int kWindowHeight = 700;
constexpr int kScreenWidth = 788;
constexpr int kScreenHeight = 1400;

// a run's field on the first stage, and the frame the share shot puts round it
const char* const kFrameImages[] = {"Bg_Game_01_Sky.png",  "Bg_Game_01_Cloud.png",  "Bg_Game_01_Mountain.png",
                                    "Bg_Game_01_Tree.png", "Bg_Game_01_ground.png", "Capture.png"};

std::string ArtFolder() {
    const std::string program = QUORVEL_PROGRAM;
    return program.substr(0, program.rfind('/') + 1) + "assets/hd/";
}

struct FloorRun {
    MemoryFloor         frame;
    std::string         error;
};

FloorRun DrawFieldFrame(FloorKind kind) {
    FloorRun run;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        run.error = SDL_GetError();
        return run;
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);   // as the game asks
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, kWindowWidth, kWindowHeight,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        run.error = SDL_GetError();
        return run;
    }
    run.frame.rendererMb = PeakResidentMegabytes();
    SDL_Texture* screen = kind == FloorKind::Screen ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                                        SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                                                                        kScreenHeight)
                                                    : nullptr;
    if (screen) SDL_SetRenderTarget(renderer, screen);
    std::vector<SDL_Texture*> textures;
    for (const char* name : kFrameImages) {
        SDL_Surface* pixels = IMG_Load((ArtFolder() + name).c_str());
        if (!pixels) {
            run.error = IMG_GetError();
            return run;
        }
        textures.push_back(SDL_CreateTextureFromSurface(renderer, pixels));
        SDL_FreeSurface(pixels);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (SDL_Texture* texture : textures) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    if (kind == FloorKind::Window) SDL_RenderPresent(renderer);
    else SDL_RenderFlush(renderer);
    if (auto* finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
    run.frame.peakMb = PeakResidentMegabytes();
    run.frame.steadyMb = ResidentMegabytes();
    run.frame.anonymousMb = AnonymousMegabytes();
    run.frame.ok = true;
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    if (screen) SDL_DestroyTexture(screen);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return run;
}

// each way in a process of its own: a peak is the process's
void BM_BareFieldFrame(benchmark::State& state, FloorKind kind) {
    MemoryFloor floor;
    for (auto _ : state) floor = MeasureMemoryFloor(kind);
    if (!floor.ok) {
        state.SkipWithError("the bare program did not draw its frame");
        return;
    }
    Scorecard card(state);
    card.info("renderer_alone_peak_MB", floor.rendererMb);
    card.info("field_frame_peak_MB", floor.peakMb);
    card.info("field_frame_resident_MB", floor.steadyMb);
    card.info("field_frame_anonymous_MB", floor.anonymousMb);
}

} // namespace

BENCHMARK_CAPTURE(BM_BareFieldFrame, window, FloorKind::Window)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BareFieldFrame, screen, FloorKind::Screen)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        const FloorRun run = DrawFieldFrame(std::strcmp(argv[2], "screen") == 0 ? FloorKind::Screen : FloorKind::Window);
        if (!run.frame.ok) {
            std::fprintf(stderr, "bench_memory_floor: %s\n", run.error.c_str());
            return 1;
        }
        std::printf("%.2f %.2f %.2f %.2f\n", run.frame.peakMb, run.frame.steadyMb, run.frame.anonymousMb,
                    run.frame.rendererMb);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
