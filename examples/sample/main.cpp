// engine_sample — the engine on its own, with none of the game: a window (or an offscreen screen)
// showing the sample scene.
//
//   engine_sample [--headless] [--seconds N] [--screenshot FILE]
// --seconds plays N seconds of game time and leaves; --screenshot writes the last frame as a PNG.
#include "engine/backend/SdlPlatform.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "sample/SampleScene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct SampleApp : engine::Application {
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(sample::createSampleScene());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--headless] [--seconds N] [--screenshot FILE]\n", program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // the scene is laid out for a phone in portrait
    engine::PlatformConfig config{.designSize = {394, 700}, .title = "Engine sample"};
    engine::RunConfig run;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--headless") {
            config.headless = true;
        } else if (option == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            run.seconds = std::strtod(argv[++i], &end);
            if (*end != '\0' || run.seconds < 0) return Usage(argv[0]);
        } else if (option == "--screenshot" && i + 1 < argc) {
            run.screenshotPath = argv[++i];
        } else {
            return Usage(argv[0]);
        }
    }
    engine::SdlPlatform platform(config);
    if (!platform.open()) {
        std::fprintf(stderr, "%s: cannot open a window or a headless screen\n", argv[0]);
        return 1;
    }
    if (!run.screenshotPath.empty()) std::filesystem::remove(run.screenshotPath);
    SampleApp app;
    const int exitCode = platform.run(app, run);
    if (exitCode == 0 && !run.screenshotPath.empty() && !std::filesystem::is_regular_file(run.screenshotPath)) {
        std::fprintf(stderr, "%s: the last frame could not be written to %s\n", argv[0], run.screenshotPath.c_str());
        return 1;
    }
    return exitCode;
}
