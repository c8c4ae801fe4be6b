#include "engine/backend/SdlPlatform.h"

#include "engine/system/HeapMemory.h"

#include "engine/backend/SdlAudio.h"
#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlTexture.h"
#include "engine/backend/ImageDecoder.h"
#include "engine/system/WindowFit.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/UnusedImages.h"

#include <SDL_ttf.h>


#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

constexpr double kHeadlessStep = 1.0 / 60;

// the display a window would go to, as the environment names it ("" when none is)
std::string namedDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    if (x11 && *x11) return std::string(x11) + " (DISPLAY)";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return std::string(wayland) + " (WAYLAND_DISPLAY)";
    return "";
}
constexpr double kLongestStep = 0.25;   // a stall (a debugger, a drag of the window) is not game time
// headless, only the system's own events arrive (a quit on a signal): a look every few frames
// is soon enough, and at thousands of frames a second the look cost a tenth of a frame
constexpr unsigned kHeadlessPollEvery = 8;

} // namespace

SdlPlatform::SdlPlatform(PlatformConfig config) : config_(std::move(config)) {}

SdlPlatform::~SdlPlatform() {
    // scenes and caches let go of their textures and sounds before the devices close
    Director* director = Director::getInstance();
    director->reset();
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeSpriteFrames();
    AnimationCache::shared().removeAllAnimations();
    if (GraphicsDevice::current() == graphics_.get()) GraphicsDevice::install(nullptr);
    if (&AudioEngine::shared() == audio_.get()) AudioEngine::install(nullptr);
    setMessageBoxPresenter(nullptr);
    graphics_.reset();
    audio_.reset();
    start_.take(window_, renderer_);   // one still being made is waited for, then destroyed here
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (TTF_WasInit()) TTF_Quit();
    quitSignals_.reset();
    if (sdlUp_) SDL_Quit();
}

// ---- opening ---------------------------------------------------------------------------

bool SdlPlatform::open() {
    mapLargeBlocksApart();
    if (config_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // a window goes to the display that is named, or nowhere: SDL would otherwise fall back to its
    // offscreen driver, an invisible game that runs forever (an SDL_VIDEODRIVER of one's own stands)
#ifdef __EMSCRIPTEN__
    // in a page the display is the page's own canvas
    if (!config_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "emscripten");
#endif
    const std::string display = config_.headless ? std::string() : namedDisplay();
    if (!config_.headless && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        if (display.empty()) {
            openError_ = "cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                         "--headless runs without one";
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("DISPLAY") && *std::getenv("DISPLAY") ? "x11" : "wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!config_.headless) {
            const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
            const std::string named = display.empty() ? std::string("of SDL_VIDEODRIVER=") + (driver ? driver : "")
                                                      : display;
            openError_ = "cannot open a window: the display " + named + " cannot be reached (" + SDL_GetError() +
                         "); --headless runs without one";
            return false;
        }
        log("SdlPlatform: no video driver (%s); drawing in software", SDL_GetError());
        if (SDL_Init(SDL_INIT_EVENTS) != 0) return false;
    }
    sdlUp_ = true;
    quitSignals_ = std::make_unique<QuitSignals>();
    // a 2D frame tests neither depth nor stencil: without them each window's buffers are a
    // screen's colour alone (megabytes less for a phone's screen)
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    if (TTF_Init() != 0) log("SdlPlatform: no fonts: %s", TTF_GetError());

    const int w = static_cast<int>(std::lround(config_.designSize.width * config_.contentScale));
    const int h = static_cast<int>(std::lround(config_.designSize.height * config_.contentScale));
    const bool renderBeside = config_.headless && SDL_WasInit(SDL_INIT_VIDEO);
    if (renderBeside) {
        graphics_ = std::make_unique<SdlGraphics>([this] { return takeRenderer(); }, w, h, config_.contentScale);
    } else if (makesWindowLate()) {
        graphics_ = std::make_unique<SdlGraphics>([this] { return makeWindow(); }, w, h, config_.contentScale);
    } else {
        if (!openWindow() || !openRenderer()) return false;
        graphics_ = std::make_unique<SdlGraphics>(renderer_, w, h, config_.contentScale);
        if (!graphics_->ok()) return false;
    }
    GraphicsDevice::install(graphics_.get());
    audio_ = std::make_unique<SdlAudio>();
    AudioEngine::install(audio_.get());
    // no display to talk to: the window and renderer are made beside the launch, begun once the
    // decoding workers and the audio worker are up (a thread started while the driver is being
    // loaded waits for the loader's lock)
    if (renderBeside)
        start_.begin(config_.title.c_str(), static_cast<int>(config_.designSize.width),
                     static_cast<int>(config_.designSize.height));

    Director* director = Director::getInstance();
    director->setDesignResolutionSize(config_.designSize.width, config_.designSize.height);
    director->setContentScaleFactor(config_.contentScale);
    syncFrameSize();
    director->setDrawHandler([this](Scene* scene) {
        // captures written since come first; headless, the one frame after a capture always
        // brings its answer, so a run repeats exactly
        graphics_->deliverCaptures(config_.headless);
        graphics_->decodeForTurn();
        // headless runs draw only the frames someone looks at
        if ((!config_.headless && drawing_) || drawRequested_ || graphics_->hasPendingCaptures()) {
            drawRequested_ = false;
            drawFrame(scene);
        }
        // the first frame is done: the sound device opens beside the game now, and then the
        // sounds preloaded for it decode
        audio_->update();
    });
    if (!config_.headless) {
        setMessageBoxPresenter([this](const MessageBoxEntry& entry) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, entry.title.c_str(), entry.text.c_str(), window_);
        });
    }
    lastReal_ = Clock::shared().realSeconds();
    if (!start_.begun() && renderer_) logDebug("SdlPlatform: windowed, renderer %s", rendererName_.c_str());
    return true;
}

bool SdlPlatform::makesWindowLate() const {
#ifdef __EMSCRIPTEN__
    return false;   // a page's canvas is there from the start
#else
    return !config_.headless && SDL_WasInit(SDL_INIT_VIDEO);
#endif
}

SDL_Renderer* SdlPlatform::makeWindow() {
    openWindow();
    if (!openRenderer()) {
        // nothing could ever be shown: the program stops rather than run unseen
        requestQuit();
        return nullptr;
    }
    syncFrameSize();
    logDebug("SdlPlatform: windowed, renderer %s", rendererName_.c_str());
    return renderer_;
}

SDL_Renderer* SdlPlatform::takeRenderer() {
    start_.take(window_, renderer_);
    if (!window_) log("SdlPlatform: no window (%s); drawing in software", SDL_GetError());
    if (!openRenderer()) return nullptr;
    logDebug("SdlPlatform: headless, renderer %s", rendererName_.c_str());
    return renderer_;
}

const std::string& SdlPlatform::rendererName() const {
    if (graphics_) graphics_->sdlRenderer();
    return rendererName_;
}

SDL_Window* SdlPlatform::window() const {
    if (graphics_) graphics_->sdlRenderer();
    return window_;
}

namespace {

// the display the mouse is on (the first when it cannot be told)
int displayOfMouse() {
    SDL_Point mouse{};
    SDL_GetGlobalMouseState(&mouse.x, &mouse.y);
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&mouse, &bounds)) return i;
    }
    return 0;
}

} // namespace

bool SdlPlatform::openWindow() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return true;   // the software surface needs no window
    int w = static_cast<int>(config_.designSize.width), h = static_cast<int>(config_.designSize.height);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (config_.headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        // the largest of the design's shape inside the panels of the display the mouse is on
        const int display = displayOfMouse();
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0) {
            const Size size = openingWindowSize({static_cast<float>(usable.w), static_cast<float>(usable.h)},
                                                config_.designSize);
            w = static_cast<int>(size.width);
            h = static_cast<int>(size.height);
            x = usable.x + (usable.w - w) / 2;
            y = usable.y + (usable.h - h) / 2;
        }
    }
    window_ = SDL_CreateWindow(config_.title.c_str(), x, y, w, h, flags);
    if (!window_) log("SdlPlatform: no window (%s); drawing in software", SDL_GetError());
    if (window_ && !config_.headless && !config_.iconPath.empty()) {
        const DecodedImage icon = decodeImage(config_.iconPath);
        if (icon.surface) SDL_SetWindowIcon(window_, icon.surface.get());
        else log("SdlPlatform: no window icon from %s: %s", config_.iconPath.c_str(), icon.error.c_str());
    }
    return true;
}

void SdlPlatform::toggleFullscreen() {
    if (!window_ || config_.headless) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log("SdlPlatform: cannot switch the full screen: %s", SDL_GetError());
    syncFrameSize();
}

bool SdlPlatform::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlPlatform::openRenderer() {
    if (window_ && !renderer_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer_) {
            log("SdlPlatform: no accelerated renderer (%s)", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!renderer_) {
        // the last fall-back: SDL's software renderer on a surface of its own
        const int w = static_cast<int>(std::lround(config_.designSize.width * config_.contentScale));
        const int h = static_cast<int>(std::lround(config_.designSize.height * config_.contentScale));
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!renderer_) {
        log("SdlPlatform: no renderer at all: %s", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    rendererName_ = SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
    if (surface_) rendererName_ += " (surface)";
    return true;
}

void SdlPlatform::syncFrameSize() {
    int w = static_cast<int>(config_.designSize.width), h = static_cast<int>(config_.designSize.height);
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    // mouse positions are in window points
    Director::getInstance()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

bool SdlPlatform::windowPicture(Placement& placed) const {
    if (config_.headless) return false;
    graphics_->sdlRenderer();   // the window, made now if it was not yet
    if (!window_ || surface_) return false;
    // the picture keeps its shape: one scale, centred, black bars beside it
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    placed = placePicture({static_cast<float>(w), static_cast<float>(h)},
                          {static_cast<float>(graphics_->screenPixelWidth()),
                           static_cast<float>(graphics_->screenPixelHeight())});
    return true;
}

void SdlPlatform::drawFrame(Scene* scene) {
    // a window not made yet is made below: the frame asks ahead for its images and memory first,
    // so they decode and are touched while the driver loads
    if (!config_.headless) graphics_->askAhead(scene);
    Placement placed;
    const bool straight =
        windowPicture(placed) && placed.width <= static_cast<float>(graphics_->screenPixelWidth()) + 0.5f;
    if (straight && !graphics_->hasPendingCaptures()) {
        const SDL_Rect place{static_cast<int>(std::lround(placed.x)), static_cast<int>(std::lround(placed.y)),
                             static_cast<int>(std::lround(placed.width)), static_cast<int>(std::lround(placed.height))};
        graphics_->drawFrameInWindow(scene, place);
        SDL_RenderPresent(renderer_);
        return;
    }
    graphics_->drawFrame(scene);
    present();
    // the captures have their pixels: a window drawn at its own pixels needs no screen till the next
    if (straight) graphics_->giveBackScreen();
}

void SdlPlatform::present() {
    Placement placed;
    if (!windowPicture(placed)) return;
    const Texture* screen = graphics_->screen();
    if (!screen) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_FRect place{placed.x, placed.y, placed.width, placed.height};
    SDL_RenderCopyF(renderer_, static_cast<const SdlTexture*>(screen)->handle(), nullptr, &place);
    SDL_RenderPresent(renderer_);
}

// ---- the loop ------------------------------------------------------------------------------

bool SdlPlatform::launch(Application& app) {
    app_ = &app;
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        log("SdlPlatform: the application did not launch");
        return false;
    }
    return true;
}

bool SdlPlatform::isQuitting() const {
    return quitting_ || Director::getInstance()->isEnding() || (quitSignals_ && QuitSignals::received());
}

void SdlPlatform::enterBackground() {
    if (background_) return;
    background_ = true;
    if (app_) app_->applicationDidEnterBackground();
}

void SdlPlatform::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (app_) app_->applicationWillEnterForeground();
}

namespace {

// F11, or Alt with Enter: the window's own keys, never the game's
bool isFullscreenKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
    return key == SDL_SCANCODE_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
}

} // namespace

void SdlPlatform::handleEvent(const SDL_Event& event) {
    if (isFullscreenKey(event)) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) toggleFullscreen();
        return;
    }
    if (input_.handle(event)) return;
    if (event.type == SDL_QUIT) {
        requestQuit();
        return;
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED: enterForeground(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: syncFrameSize(); break;
    case SDL_WINDOWEVENT_CLOSE: requestQuit(); break;
    default: break;
    }
}

double SdlPlatform::waitForFrame(double interval) const {
    const Clock& clock = Clock::shared();
#ifdef __EMSCRIPTEN__
    // a page's frames come when the browser draws: waiting here would only block it
    static_cast<void>(interval);
#else
    const double left = lastReal_ + interval - clock.realSeconds();
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
#endif
    return clock.realSeconds();
}

bool SdlPlatform::step() {
    if (!config_.headless || steps_ % kHeadlessPollEvery == 0) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event);
    }
    ++steps_;
    if (isQuitting()) return false;

    Director* director = Director::getInstance();
    // headless: game time alone, so a run repeats exactly
    double wall = kHeadlessStep, dt = kHeadlessStep;
    if (!config_.headless && !config_.fixedSteps) {
        // a window: the clock takes all the real time that passed (a system sleep, a stopped
        // process, a stall), the frame step only its capped share
        const double real = waitForFrame(director->getAnimationInterval());
        wall = std::max(0.0, real - lastReal_);
        lastReal_ = real;
        dt = std::min(kLongestStep, wall);
    }
    // the clock keeps running while the frame loop is stopped (the app in the background)
    Clock::shared().advance(wall);
    gameTime_ += dt;
    if (director->isAnimationRunning()) director->mainLoop(static_cast<float>(dt));
    // images were given back (a scene left behind, a list closed): the holes they leave in the
    // heap go back too (a tenth of a millisecond)
    if (unusedImagesRemovals() != removalsSeen_) {
        removalsSeen_ = unusedImagesRemovals();
        giveBackFreedHeap();
    }
    return !isQuitting();
}

void SdlPlatform::showErrorBox(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        log("SdlPlatform: no message box: %s", SDL_GetError());
}

bool SdlPlatform::saveFrame(const std::string& path) {
    graphics_->drawFrame(Director::getInstance()->getRunningScene(), true);
    present();
    const bool ok = graphics_->savePNG(graphics_->screen(), path);
    if (ok) log("SdlPlatform: frame saved to %s", path.c_str());
    return ok;
}

int SdlPlatform::run(Application& app, const RunConfig& config) {
    if (!launch(app)) return 1;
    while (!isQuitting()) {
        if (config.seconds > 0 && gameTime_ + 1e-9 >= config.seconds) break;
        if (config.onStep) config.onStep(gameTime_);
        if (!step()) break;
    }
    if (!config.screenshotPath.empty()) saveFrame(config.screenshotPath);
    // closing goes through the background handler, so nothing is lost
    enterBackground();
    return 0;
}

} // namespace engine
