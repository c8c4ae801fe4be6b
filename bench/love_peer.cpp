// The game beside a LÖVE program drawing the same heaviest frame in the same 394 x 700 window on the
// same display (./scripts/bench gives it Xvfb) and llvmpipe. The frame is recorded once as the game
// draws it straight into the window and exported (its textures as PNGs, a list of its calls, in
// the window's pixels) by a process of its own booted the same way; bench/love replays it.
// Each round, one after the other in turn: the game's frame (its step drawn, presented and waited
// for, as bench_window_frames times it) and its launch (bench_launch's child in a window, a first
// start, spawn to the main scene's first frame drawn), then a LÖVE process: its launch (spawn to
// the replayed frame presented and waited for, its textures loaded on the way), its memory once
// that frame is up, and the same number of replayed frames. The figures are game ÷ LÖVE: frame,
// launch, and the memory of the game holding the heaviest frame in its window against LÖVE's
// holding the replay. LÖVE's picture is held against the exporting game's. On all of llvmpipe's
// threads, then on one (the program runs itself again with LP_NUM_THREADS=1). Skipped with a note
// when Debian's love is not installed or there is no display.
//
// --keep FOLDER keeps the export and the pictures there: the exporting game's (game.png), the timed
// game's (timed_game.png) and LÖVE's (love.png).
#include "support/BenchGame.h"
#include "support/ChildProcess.h"
#include "support/Figures.h"
#include "support/HeaviestField.h"
#include "support/OneThread.h"
#include "support/ProcessMemory.h"

#include "engine/backend/DrawExport.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/image/PngReader.h"
#include "engine/image/PngWriter.h"
#include "engine/scene/Director.h"
#include "engine/system/WindowFit.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRounds = 9;
constexpr int kFrames = 60;             // each round's, the game's and LÖVE's alike
constexpr int kWindowWidth = 394, kWindowHeight = 700;
constexpr int kWarmFrames = 3;
constexpr double kMostPictureDifference = 0.5;   // of 255, the colour channels' mean
constexpr const char* kKeepFlag = "--keep";
constexpr const char* kExportFlag = "--export-child";

std::string keep;   // --keep's folder, or empty

// one LÖVE process: its launch, its memory with the frame up, its frames' median
struct LoveRun {
    double              launchMs = 0;
    double              residentMb = 0, anonymousMb = 0;
    double              frameMs = 0;
    bool                ok = false;
    std::string         said;               // what it printed, for a failure's note
};

LoveRun RunLove(const std::string& love, const std::string& frame, int frames, const std::string& screenshot = {}) {
    LoveRun run;
    std::vector<std::string> args{love, QUORVEL_LOVE_REPLAY, frame, "frames", std::to_string(frames)};
    if (!screenshot.empty()) args.insert(args.end(), {"screenshot", screenshot});
    ChildProcess child;
    std::string line;
    bool presented = false;
    run.launchMs = MillisecondsOf([&] { presented = child.start(args, true) && child.readUntil('\n', line); });
    run.said = line;
    presented = presented && line == "presented\n";
    while (child.readUntil('\n', line)) {
        run.said += line;
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "memory") words >> run.residentMb >> run.anonymousMb;
        else if (key == "frame_ms") words >> run.frameMs;
    }
    run.ok = child.wait() == 0 && presented && run.residentMb > 0 && (frames == 0 || run.frameMs > 0);
    return run;
}

// the game's first start in a window, as bench_launch times it: spawn to the first frame drawn
double GameLaunchMs() {
    const std::string folder = NewTempFolder("quorvel_peer_launch");
    if (folder.empty()) return 0;
    ChildProcess child;
    std::string word;
    bool told = false;
    const double ms = MillisecondsOf([&] {
        told = child.start({ProgramBeside("bench_launch"), "--launch-child", folder + "/data", folder + "/times", "{fd}", "en",
                            "US", "window"},
                           false) &&
               child.readUntil('!', word);
    });
    const bool ok = child.wait() == 0 && told;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return ok ? ms : 0;
}

// how far two pictures of one size are apart: RGB only (a window's alpha is no part of what shows)
struct Apart {
    double              meanDifference = 0;     // of the colour channels, 0..255
    double              pixelsOffPercent = 0;   // pixels with a channel off by more than 8
    int                 most = 0;               // the largest difference of a channel
    bool                ok = false;
};

// a PNG's RGBA rows, when it is one of w x h
bool ReadPicture(const std::string& path, int w, int h, std::vector<uint8_t>& rgba) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::PngReader reader(file.data(), file.size());
    if (reader.status() != engine::PngStatus::Ok || reader.width() != w || reader.height() != h) return false;
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    return reader.decode(rgba.data(), static_cast<std::size_t>(w) * 4) == engine::PngStatus::Ok;
}

Apart Compare(const std::vector<uint8_t>& ours, const std::string& theirsPng, int w, int h) {
    Apart apart;
    std::vector<uint8_t> theirs;
    if (!ReadPicture(theirsPng, w, h, theirs)) return apart;
    double sum = 0;
    std::size_t off = 0;
    for (std::size_t p = 0; p + 3 < ours.size(); p += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = std::abs(ours[p + c] - theirs[p + c]);
            sum += d;
            worst = std::max(worst, d);
        }
        off += worst > 8;
        apart.most = std::max(apart.most, worst);
    }
    const double pixels = static_cast<double>(ours.size() / 4);
    apart.meanDifference = sum / (pixels * 3);
    apart.pixelsOffPercent = 100.0 * static_cast<double>(off) / pixels;
    apart.ok = true;
    return apart;
}

// where a window no larger than the screen has the picture drawn
SDL_Rect PicturePlace(engine::SdlGraphics& graphics, int& w, int& h) {
    SDL_GetRendererOutputSize(graphics.sdlRenderer(), &w, &h);
    const engine::Texture* screen = graphics.screen();
    const engine::Placement placed =
        engine::placePicture({static_cast<float>(w), static_cast<float>(h)},
                             {static_cast<float>(screen->getPixelWidth()), static_cast<float>(screen->getPixelHeight())});
    return {static_cast<int>(std::lround(placed.x)), static_cast<int>(std::lround(placed.y)),
            static_cast<int>(std::lround(placed.width)), static_cast<int>(std::lround(placed.height))};
}

// the frame drawn straight into the window as the game draws it, its pixels read before the
// present; the calls it made are kept in `calls` when there is one
bool DrawFrame(engine::SdlGraphics& graphics, std::vector<uint8_t>& picture, int& w, int& h, SDL_Rect& place,
               std::vector<engine::RecordedDraw>* calls) {
    place = PicturePlace(graphics, w, h);
    struct Recorder : engine::DrawObserver {
        std::vector<engine::RecordedDraw>* kept;
        void drawn(const engine::DrawCall& call) override { kept->push_back(engine::RecordedDraw::of(call)); }
    } recorder;
    recorder.kept = calls;
    if (calls) graphics.observe(&recorder);
    graphics.drawFrameInWindow(engine::Director::getInstance()->getRunningScene(), place);
    graphics.observe(nullptr);
    graphics.waitForPixels();
    picture.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    SDL_Renderer* renderer = graphics.sdlRenderer();
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.data(), w * 4) == 0;
    SDL_RenderPresent(renderer);
    return read;
}

// the heaviest field in the game's window, a few frames in; null (and a line on stderr) when it
// cannot be set up
BenchGame* HeaviestInWindow(std::unique_ptr<BenchGame>& game) {
    game = std::make_unique<BenchGame>(BenchGameOptions{.windowed = true, .onDisplay = true});
    if (!MakeHeaviestField(*game)) return nullptr;
    SDL_SetWindowSize(game->platform().window(), kWindowWidth, kWindowHeight);
    engine::Director::getInstance()->setAnimationInterval(0);
    for (int i = 0; i < kWarmFrames; ++i) game->drawnFrame();
    return game.get();
}

// the export, in a process of its own: reading the textures back binds render targets, and a
// window's frames after that cost the timed game more than they did before (llvmpipe)
int ExportChild(const std::string& folder) {
    std::unique_ptr<BenchGame> game;
    if (!HeaviestInWindow(game)) return 1;
    std::vector<engine::RecordedDraw> calls;
    std::vector<uint8_t> picture;
    int w = 0, h = 0;
    SDL_Rect place{};
    std::string error;
    const bool ok = DrawFrame(game->graphics(), picture, w, h, place, &calls) &&
                    engine::exportDraws(game->graphics().sdlRenderer(), calls, w, h, {place.x, place.y}, folder, error) &&
                    (engine::writeRgbaPng(folder + "/game.png", picture.data(), w, h) || (error = "cannot write game.png", false));
    if (!ok) std::fprintf(stderr, "bench: the frame could not be exported: %s\n", error.c_str());
    return ok ? 0 : 1;
}

void LovePeer(benchmark::State& state) {
    const std::string love = FindOnPath("love");
    if (love.empty()) {
        state.SkipWithError("skipped: Debian's love is not installed (./scripts/setup bench)");
        return;
    }
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display for a window (run under xvfb-run, as ./scripts/bench does)");
        return;
    }
    std::unique_ptr<BenchGame> booted;
    if (!HeaviestInWindow(booted)) {
        state.SkipWithError("the heaviest field could not be set up");
        return;
    }
    BenchGame& game = *booted;
    // the game's memory with the frame up, and the picture in its window
    const double gameResident = ResidentMegabytes(), gameAnonymous = AnonymousMegabytes();
    std::vector<uint8_t> picture;
    int w = 0, h = 0;
    SDL_Rect place{};
    const std::string folder = keep.empty() ? NewTempFolder("quorvel_love_peer") : keep;
    ChildProcess exporter;
    if (folder.empty() || !DrawFrame(game.graphics(), picture, w, h, place, nullptr) ||
        !exporter.start({ProgramBeside("bench_love_peer"), kExportFlag, folder}, false) || exporter.wait() != 0) {
        state.SkipWithError("the frame could not be exported");
        return;
    }
    if (!keep.empty()) engine::writeRgbaPng(folder + "/timed_game.png", picture.data(), w, h);
    std::string error;
    const LoveRun shot = RunLove(love, folder, 0, folder + "/love.png");
    // LÖVE's picture against the exporting game's own; that game's against this one's, whose
    // sprites may be a frame of their animations apart (a window's steps follow the real clock)
    std::vector<uint8_t> exportedPicture;
    const bool exportedRead = ReadPicture(folder + "/game.png", w, h, exportedPicture);
    const Apart apart = shot.ok && exportedRead ? Compare(exportedPicture, folder + "/love.png", w, h) : Apart{};
    const Apart exported = Compare(picture, folder + "/game.png", w, h);
    std::vector<double> ours, loveFrames, gameLaunches, loveLaunches, loveResident, loveAnonymous;
    bool gameFirst = true;
    bool failed = !shot.ok || !apart.ok || !exported.ok;
    for (auto _ : state) {
        if (failed) continue;
        const auto runGame = [&] {
            const double launch = GameLaunchMs();
            if (launch > 0) gameLaunches.push_back(launch);
            else failed = true;
            for (int i = 0; i < kFrames; ++i) ours.push_back(MillisecondsOf([&] { game.drawnFrame(); }));
        };
        const auto runLove = [&] {
            const LoveRun run = RunLove(love, folder, kFrames);
            if (!run.ok) {
                failed = true;
                error = run.said;
                return;
            }
            loveLaunches.push_back(run.launchMs);
            loveFrames.push_back(run.frameMs);
            loveResident.push_back(run.residentMb);
            loveAnonymous.push_back(run.anonymousMb);
        };
        if (gameFirst) runGame(), runLove();
        else runLove(), runGame();
        gameFirst = !gameFirst;
        state.SetIterationTime(Median(ours) / 1000);
    }
    if (keep.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    if (failed) {
        state.SkipWithError(("the LÖVE replay failed: " + (shot.ok ? error : shot.said)).c_str());
        return;
    }
    Scorecard card(state);
    card.info("frame_ratio", Median(ours) / Median(loveFrames));
    card.info("launch_ratio", Median(gameLaunches) / Median(loveLaunches));
    card.info("resident_ratio", gameResident / Median(loveResident));
    card.info("anonymous_ratio", gameAnonymous / Median(loveAnonymous));
    card.info("game_frame_ms", Median(ours));
    card.info("love_frame_ms", Median(loveFrames));
    card.info("game_launch_ms", Median(gameLaunches));
    card.info("love_launch_ms", Median(loveLaunches));
    card.info("game_resident_MB", gameResident);
    card.info("love_resident_MB", Median(loveResident));
    card.info("game_anonymous_MB", gameAnonymous);
    card.info("love_anonymous_MB", Median(loveAnonymous));
    // a replay that draws another picture times something else
    card.figure("picture_mean_difference", apart.meanDifference, kMostPictureDifference);
    card.info("picture_pixels_off_percent", apart.pixelsOffPercent);
    card.info("picture_most_difference", apart.most);
    card.info("exported_against_timed_picture_difference", exported.meanDifference);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kExportFlag) == 0) return ExportChild(argv[2]);
    const std::vector<std::string> again(argv, argv + argc);   // before the benchmark library takes its flags out
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], kKeepFlag) == 0 && i + 1 < argc) keep = argv[++i];
        else rest.push_back(argv[i]);
    }
    if (!keep.empty() && OnOneThread()) keep += "/one_thread";
    // no sound device here: the game's launches would say so each time, after their first frame
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string name = ThreadsName("BM_LovePeer");
    benchmark::RegisterBenchmark(name.c_str(), LovePeer)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    int count = static_cast<int>(rest.size());
    const int status = BenchGame::RunBenchmarks(count, rest.data());
    if (status != 0 || OnOneThread() || FindOnPath("love").empty()) return status;
    return RunAgainOnOneThread(again);
}
