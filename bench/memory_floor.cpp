// The floor under the hour's memory: what a bare program takes to draw one share-shot frame of a
// run's field through the renderer the game draws with (SDL's offscreen video, the accelerated
// renderer with no depth nor stencil buffer, a screen target of the game's size), the field's
// images made into textures by SDL alone, the screen read back. Nothing of the game runs; the
// program holds the same libraries.
#include "support/Figures.h"
#include "support/ProcessMemory.h"

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kScreenWidth = 788;
constexpr int kScreenHeight = 1400;
constexpr double kHourPeakTarget = 100;   // the hour's target, for comparison

// a run's field on the first stage, and the frame the share shot puts round it
const char* const kFrameImages[] = {"Bg_Game_01_Sky.png",  "Bg_Game_01_Cloud.png",  "Bg_Game_01_Mountain.png",
                                    "Bg_Game_01_Tree.png", "Bg_Game_01_ground.png", "Capture.png"};

std::string ArtFolder() {
    const std::string program = QUORVEL_PROGRAM;
    return program.substr(0, program.rfind('/') + 1) + "assets/hd/";
}

} // namespace

static void BM_BareFieldFrame(benchmark::State& state) {
    double rendererMb = 0, frameMb = 0;
    for (auto _ : state) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);   // as the game asks
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
        SDL_Window* window = SDL_CreateWindow("floor", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!renderer) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        rendererMb = PeakResidentMegabytes();
        SDL_Texture* screen =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kScreenWidth, kScreenHeight);
        SDL_SetRenderTarget(renderer, screen);
        std::vector<SDL_Texture*> textures;
        for (const char* name : kFrameImages) {
            SDL_Surface* pixels = IMG_Load((ArtFolder() + name).c_str());
            if (!pixels) {
                state.SkipWithError(IMG_GetError());
                return;
            }
            textures.push_back(SDL_CreateTextureFromSurface(renderer, pixels));
            SDL_FreeSurface(pixels);
        }
        for (SDL_Texture* texture : textures) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        }
        std::vector<unsigned char> rows(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), kScreenWidth * 4);
        frameMb = PeakResidentMegabytes();
        for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
        SDL_DestroyTexture(screen);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    Scorecard card(state);
    card.info("renderer_alone_peak_MB", rendererMb);
    card.info("field_frame_peak_MB", frameMb);
    card.info("hour_peak_MB_target", kHourPeakTarget);
}
BENCHMARK(BM_BareFieldFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
