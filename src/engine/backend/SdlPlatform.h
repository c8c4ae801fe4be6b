// SdlPlatform — SDL2 underneath the engine: the window (or headless surface), the frame loop,
// input, audio and message boxes.
//
// Windowed: a resizable high-DPI window, made by the first frame (the game launches and that
// frame's images decode while the driver loads), opened as large as the design's shape fits inside the
// panels of the display the mouse is on; the picture keeps that shape in any window, maximised or
// full screen (F11, Alt+Enter), scaled uniformly and centred with bars (WindowFit); the loop moves
// in real time: the clock by all of it, the frame step by at most a quarter second. Headless: a
// hidden window of SDL's offscreen driver (EGL, llvmpipe), made with its renderer on a thread of
// its own while the game launches, dummy audio, virtual time of 1/60 s a step for the clock and
// the frame alike, and only frames that someone captures are drawn. Frames headless, captured, or
// for a window larger than it are drawn into a target of design size x content scale; a smaller
// window is drawn into at its own pixels.
#pragma once

#include "engine/system/QuitSignals.h"
#include "engine/backend/RendererStart.h"
#include "engine/backend/SdlInput.h"
#include "engine/system/WindowFit.h"
#include "engine/base/Geometry.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Application;
class SdlAudio;
class Scene;
class SdlGraphics;

// the program's: its window's title, the design size its scenes are laid out in
struct PlatformConfig {
    bool                headless = false;
    bool                fixedSteps = false;                     // a window stepping as headless: 1/60 s a frame
    Size                designSize;
    float               contentScale = 2;
    std::string         title;
    std::string         iconPath{};                             // a PNG for the window's icon; none when empty
};

struct RunConfig {
    double              seconds = 0;                            // of game time; 0 runs until quit
    std::string         screenshotPath;                         // the last frame, at exit
    std::function<void(double gameTime)> onStep;                // before each frame, e.g. scripted input
};

class SdlPlatform {
public:
    explicit            SdlPlatform(PlatformConfig config);
                        ~SdlPlatform();                         // drops the scenes, closes SDL
                        SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform&        operator=(const SdlPlatform&) = delete;

    // bringing it up: false when no renderer at all could be made (a log line), or when a window
    // was asked for and no display can be reached (openError says which)
    bool                open();
    const std::string&  openError() const { return openError_; }

    // the whole program: launch, loop until quit or the time is up, exit through the background
    // handler; returns the process exit code
    int                 run(Application& app, const RunConfig& config);

    // the pieces of run, for tests and drivers
    bool                launch(Application& app);
    bool                step();                                 // one iteration; false once quitting
    void                handleEvent(const SDL_Event& event);
    void                requestQuit() { quitting_ = true; }
    bool                isQuitting() const;
    void                enterBackground();
    void                enterForeground();
    bool                isInBackground() const { return background_; }
    bool                saveFrame(const std::string& path);     // draws the running scene now
    // an error in a box of the desktop's own, which waits for the user; also before open()
    static void         showErrorBox(const std::string& title, const std::string& message);
    void                drawNextFrame() { drawRequested_ = true; }   // headless: draw the next step
    void                toggleFullscreen();                     // the window's F11 and Alt+Enter
    void                setDrawing(bool on) { drawing_ = on; }  // a window: off, steps draw only as headless ones

    // reading
    bool                isHeadless() const { return config_.headless; }
    bool                isFullscreen() const;
    double              gameTime() const { return gameTime_; }
    const std::string&  rendererName() const;                  // waits for the renderer, if it is being made
    SdlGraphics&        graphics() const { return *graphics_; }
    SdlAudio&           audio() const { return *audio_; }
    SDL_Window*         window() const;                         // the same

private:
    bool                openWindow();
    bool                openRenderer();
    // a window is made by the first frame that needs it, once the game has launched and that
    // frame has asked for its images (they decode while the driver loads)
    bool                makesWindowLate() const;
    SDL_Renderer*       makeWindow();
    SDL_Renderer*       takeRenderer();                         // the headless one, made beside the launch
    // a frame shown: straight into a window no larger than the screen, else (headless, a capture
    // waiting, a larger window) into the screen and then stretched to the window
    void                drawFrame(Scene* scene);
    void                present();
    bool                windowPicture(Placement& placed) const;   // false when nothing shows in a window
    void                syncFrameSize();
    double              waitForFrame(double interval) const;   // the real time once the interval is up

    PlatformConfig      config_;
    SDL_Window*         window_ = nullptr;
    SDL_Surface*        surface_ = nullptr;                     // the software fall-back's pixels
    SDL_Renderer*       renderer_ = nullptr;
    RendererStart       start_;
    std::unique_ptr<SdlGraphics> graphics_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<QuitSignals> quitSignals_;              // SIGHUP and SIGQUIT, beside SDL's own
    SdlInput            input_;
    Application*        app_ = nullptr;
    std::string         rendererName_;
    std::string         openError_;
    double              gameTime_ = 0;
    double              lastReal_ = 0;                          // real seconds at the last step
    unsigned            steps_ = 0;                             // frames stepped
    bool                sdlUp_ = false;
    bool                quitting_ = false;
    bool                background_ = false;
    bool                drawRequested_ = false;
    bool                drawing_ = true;
    uint64_t            removalsSeen_ = 0;                      // of unused images, as of the last step
};

} // namespace engine
