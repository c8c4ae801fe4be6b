// Decoding the game's images on one thread, as a worker of the image decoder does at launch and for
// the share shot: the engine's own PNG reader (decodeImage as the game calls it, and the read and
// decode alone) against SDL_image's load and the conversion to RGBA32 that followed it. The big
// images are screens of flat colour (RGB, and RGBA of two kinds); the last is a small sprite.
#include "support/Figures.h"

#include "engine/backend/ImageDecoder.h"
#include "engine/image/PngReader.h"
#include "engine/backend/SurfaceCoverage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRepeats = 41;

const char* const kImages[] = {"Bg_Game_01_Sky.png", "Bg_Game_01_Cloud.png", "Intro_Bg_add.png", "Agree_Btn.png"};

std::string ArtPath(const char* name) {
    const std::string program = QUORVEL_PROGRAM;
    return program.substr(0, program.rfind('/') + 1) + "assets/hd/" + name;
}

// what decodeImage did before: SDL_image, then the layout textures take
SDL_Surface* loadWithSdl(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

// the file read whole and decoded by the reader into a new surface, as decodeImage does it
SDL_Surface* loadWithReader(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    std::fseek(file, 0, SEEK_END);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(std::ftell(file)));
    std::fseek(file, 0, SEEK_SET);
    const bool read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    engine::PngReader reader(bytes.data(), bytes.size());
    if (!read || reader.status() != engine::PngStatus::Ok) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, reader.width(), reader.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (s && reader.decode(static_cast<uint8_t*>(s->pixels), static_cast<std::size_t>(s->pitch)) != engine::PngStatus::Ok) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

} // namespace

static void BM_DecodeImage(benchmark::State& state, int image) {
    const std::string path = ArtPath(kImages[image]);
    std::vector<double> sdl, reader, decode, coverage;
    for (auto _ : state) {
        // the ways in turn, so each meets the machine as the others do
        SDL_Surface* old = nullptr;
        sdl.push_back(MillisecondsOf([&] { old = loadWithSdl(path); }));
        SDL_Surface* own = nullptr;
        reader.push_back(MillisecondsOf([&] { own = loadWithReader(path); }));
        if (!old || !own) {
            state.SkipWithError("an image did not decode");
            return;
        }
        coverage.push_back(MillisecondsOf([&] { benchmark::DoNotOptimize(engine::coverageOf(own)); }));
        SDL_FreeSurface(old);
        SDL_FreeSurface(own);
        decode.push_back(MillisecondsOf([&] { benchmark::DoNotOptimize(engine::decodeImage(path)); }));
        state.SetIterationTime(decode.back() / 1000);
    }
    Scorecard card(state);
    const double speedUp = Median(sdl) / Median(reader);
    // no target of its own: it serves the launch's and the share shot's
    card.info("speed_up", speedUp);
    card.info("sdl_image_and_conversion_ms", Median(sdl));
    card.info("reader_ms", Median(reader));
    card.info("coverage_ms", Median(coverage));
    card.info("decode_image_ms", Median(decode));
}
int main(int argc, char** argv) {
    for (int i = 0; i < 4; ++i) {
        const std::string stem = std::string(kImages[i]).substr(0, std::string(kImages[i]).rfind('.'));
        benchmark::RegisterBenchmark(("BM_DecodeImage/" + stem).c_str(), BM_DecodeImage, i)
            ->Iterations(kRepeats)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
