#include "engine/backend/SdlGraphics.h"

#include "engine/base/Beside.h"
#include "engine/system/HeapMemory.h"
#include "engine/image/PngWriter.h"
#include "engine/backend/SdlTexture.h"
#include "engine/backend/SurfaceCoverage.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileUtils.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <thread>

namespace engine {

namespace {

// pixels of at least this many bytes are freed by a worker once uploaded
constexpr std::size_t kFreedApartBytes = 256 * 1024;

// decoding goes on beside the main thread, which keeps a core
unsigned decodeWorkers() { return std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1; }

// a visit that draws nothing and only asks for the pixels of every image it meets
class PixelRequests : public Renderer {
public:
    void drawTriangles(const Texture* texture, const Vertex*, int, const int*, int, BlendMode) override {
        if (!texture) return;
        const auto* image = static_cast<const SdlTexture*>(texture);
        image->requestPixels();
        images.insert(image);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}

    // the most their textures will take, known before their pixels are (what is kept of an
    // image is at most all of it)
    std::size_t textureBytes() const {
        std::size_t bytes = 0;
        for (const SdlTexture* image : images)
            bytes += static_cast<std::size_t>(image->getPixelWidth()) * static_cast<std::size_t>(image->getPixelHeight()) * 4;
        return bytes;
    }

    std::set<const SdlTexture*> images;
};

// the memory touched for a frame's textures goes back once that frame is drawn, by a worker
struct PrefaultEnd {
    ImageDecoder&       decoder;
    ~PrefaultEnd() {
        if (endPrefault()) decoder.giveBackFreedHeap();
    }
};

// Both ways of making a texture, wrap and upload, pass through here, so all of them blend and
// scale alike.
void prepare(SDL_Texture* handle) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
}

} // namespace

// Wraps a renderer that already exists and takes it at once, so the screen target is made here;
// this-> is needed because the parameter hides the method.
SdlGraphics::SdlGraphics(SDL_Renderer* renderer, int screenPixelWidth, int screenPixelHeight, float scale)
    : SdlGraphics([renderer] { return renderer; }, screenPixelWidth, screenPixelHeight, scale) {
    this->renderer();
}

SdlGraphics::SdlGraphics(std::function<SDL_Renderer*()> takeRenderer, int screenPixelWidth, int screenPixelHeight,
                         float scale)
    : takeRenderer_(std::move(takeRenderer)), screenWidth_(screenPixelWidth), screenHeight_(screenPixelHeight),
      scale_(scale), decoder_(std::make_unique<ImageDecoder>(decodeWorkers())) {}

SDL_Renderer* SdlGraphics::renderer() const {
    if (!takeRenderer_) return renderer_;
    const auto take = std::move(takeRenderer_);
    takeRenderer_ = nullptr;
    renderer_ = take();
    // the first textures are made in the memory touched meanwhile, given back to the heap now
    // that the renderer no longer takes from it
    if (heapTouched_.valid()) heapTouched_.get();
    if (!renderer_) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
        finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        attachGl_ = reinterpret_cast<void (*)(unsigned, unsigned, unsigned, unsigned, int)>(
            SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    }
    if (finish_ && std::string_view(info.name) == "opengl") {
        pixelStore_ = reinterpret_cast<void (*)(unsigned, int)>(SDL_GL_GetProcAddress("glPixelStorei"));
        readGl_ = reinterpret_cast<void (*)(int, int, int, int, unsigned, unsigned, void*)>(
            SDL_GL_GetProcAddress("glReadPixels"));
        glError_ = reinterpret_cast<unsigned (*)()>(SDL_GL_GetProcAddress("glGetError"));
        if (!pixelStore_ || !glError_) readGl_ = nullptr;
    }
    return renderer_;
}

Texture* SdlGraphics::screen() const {
    if (screen_ || !renderer()) return screen_.get();
    // a window drawn at its own pixels never needs it: 4.4 MB for a phone's screen, made when a
    // capture first asks; making a target is no change a caller sees
    screen_ = const_cast<SdlGraphics*>(this)->createRenderTarget(screenWidth_, screenHeight_);
    if (!screen_) log("SdlGraphics: no %d x %d screen target: %s", screenWidth_, screenHeight_, SDL_GetError());
    return screen_.get();
}

void SdlGraphics::giveBackScreen() {
    const auto* sdl = static_cast<const SdlTexture*>(screen_.get());
    if (!sdl || !targets_.empty()) return;
    if (attachGl_ && sdl->handle()) {
        constexpr unsigned kFramebuffer = 0x8D40, kColourAttachment = 0x8CE0, kTexture2D = 0x0DE1;
        SDL_SetRenderTarget(renderer_, sdl->handle());   // SDL binds its framebuffer with the screen on it
        SDL_RenderFlush(renderer_);
        attachGl_(kFramebuffer, kColourAttachment, kTexture2D, 0, 0);
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    screen_.reset();
}

// The order matters: open targets are flushed while their textures still live, then the handles
// are destroyed, then the decoder goes. The SDL renderer itself is not destroyed here and must
// still be alive when this runs.
SdlGraphics::~SdlGraphics() {
    // files being written are finished; nobody is left to be told
    for (Writing& w : writing_) w.written.wait();
    while (!targets_.empty()) endTarget();
    screen_.reset();
    // what outlives the renderer keeps its size and draws nothing
    for (SdlTexture* texture : live_) {
        if (SDL_Texture* handle = texture->heldHandle()) SDL_DestroyTexture(handle);
        texture->forget();
    }
    live_.clear();
    decoder_.reset();
}

Texture* SdlGraphics::wrap(SDL_Texture* handle, int w, int h, bool target) {
    if (!handle) return nullptr;
    prepare(handle);
    return SdlTexture::adopt(this, handle, w, h, target);
}

// The surface stays the caller's and must not be null. Its coverage is worked out here, while its
// pixels are still at hand.
Texture* SdlGraphics::wrapSurface(SDL_Surface* surface) {
    Texture* texture = wrap(SDL_CreateTextureFromSurface(renderer(), surface), surface->w, surface->h, false);
    if (texture) texture->setCoverage(coverageOf(surface));
    return texture;
}

// Takes the surface over, whether or not the texture could be made. At 256 KiB and up, such as 256
// x 256 at four bytes a pixel, a worker frees it; a smaller one is freed on return.
SDL_Texture* SdlGraphics::upload(SurfacePtr pixels) {
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer(), pixels.get());
    if (handle) prepare(handle);
    else log("SdlGraphics: cannot make a texture: %s", SDL_GetError());
    // pixels this large were mapped on their own (HeapMemory): freeing them unmaps, off the frame
    if (static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h) >= kFreedApartBytes)
        decoder_->release(std::move(pixels));
    return handle;
}

// ---- images -------------------------------------------------------------------------

Texture* SdlGraphics::loadImage(const std::string& fullPath) {
    // a PNG states its size up front: its pixels can follow, from a worker, when they are needed
    struct stat file {};
    const bool seen = ::stat(fullPath.c_str(), &file) == 0;
    // Whole nanoseconds, so two saves within one second can still differ. After a failed stat the
    // value goes unused.
    const std::int64_t modified = static_cast<std::int64_t>(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec;
    if (seen) {
        const auto known = files_.find(fullPath);
        // Time and size must both match, or the header is read again and the entry replaced.
        // Coverage is passed on once remember has stored it for this file; till then a pending
        // texture is made.
        if (known != files_.end() && known->second.modified == modified && known->second.bytes == file.st_size) {
            const FileFacts& facts = known->second;
            return facts.covered ? SdlTexture::known(this, fullPath, facts.width, facts.height, facts.coverage)
                                 : SdlTexture::pending(this, fullPath, facts.width, facts.height);
        }
    }
    int w = 0, h = 0;
    if (readPngSize(fullPath, w, h)) {
        if (seen) files_[fullPath] = {modified, static_cast<std::int64_t>(file.st_size), w, h, false, {}};
        return SdlTexture::pending(this, fullPath, w, h);
    }
    // Anything without a readable PNG size is decoded in full here, on the calling thread.
    DecodedImage decoded = decodeImage(fullPath);
    if (!decoded.surface) {
        log("SdlGraphics: cannot read '%s': %s", fullPath.c_str(), decoded.error.c_str());
        return nullptr;
    }
    return wrapSurface(decoded.surface.get());
}

Texture* SdlGraphics::createTexture(int pixelWidth, int pixelHeight, const uint8_t* rgba) {
    if (pixelWidth <= 0 || pixelHeight <= 0 || !rgba) return nullptr;
    SDL_Texture* handle =
        SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixelWidth, pixelHeight);
    if (handle) SDL_UpdateTexture(handle, nullptr, rgba, pixelWidth * 4);
    Texture* texture = wrap(handle, pixelWidth, pixelHeight, false);
    // A surface laid over the caller's bytes without copying them, made only to work out coverage;
    // the const_cast is there because SDL takes a plain pointer.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), pixelWidth, pixelHeight, 32,
                                                       pixelWidth * 4, SDL_PIXELFORMAT_RGBA32));
    if (texture && view) texture->setCoverage(coverageOf(view.get()));
    return texture;
}

void SdlGraphics::prefetch(const Texture* texture) {
    if (texture) static_cast<const SdlTexture*>(texture)->requestPixels();
}

void SdlGraphics::askAhead(Node* root) {
    if (!takeRenderer_ || !root || heapTouched_.valid()) return;
    PixelRequests requests;
    root->visit(requests, AffineTransform::identity());
    heapTouched_ = prefaultHeapBeside(requests.textureBytes() + static_cast<std::size_t>(screenWidth_) * screenHeight_ * 4);
}

void SdlGraphics::prefetchDrawn(Node* root) {
    if (!root) return;
    PixelRequests requests;
    root->visit(requests, AffineTransform::identity());
}

bool SdlGraphics::mayShowLater() const {
    // a frame that is captured is kept whole
    if (!decoder_ || !decoder_->spreads() || targets_.empty() || !captures_.empty() || whole_) return false;
    const Texture* const drawing = targets_.back().texture;
    return !drawing || drawing == screen_.get();
}

// Completes the entry loadImage made, so the next load of the unchanged file starts with its
// coverage known. A path without an entry is ignored.
void SdlGraphics::remember(const std::string& path, const TextureCoverage& coverage) {
    const auto known = files_.find(path);
    if (known == files_.end()) return;
    known->second.covered = true;
    known->second.coverage = coverage;
}

// ---- text -----------------------------------------------------------------------------

bool SdlGraphics::canUseFont(const std::string& fontPath, int pixelSize) {
    return fonts_.get(fontPath, pixelSize) != nullptr;
}

RenderedText SdlGraphics::renderText(const TextRequest& request) {
    RenderedText out;
    TTF_Font* font = fonts_.get(request.fontPath, request.pixelSize);
    if (!font) return out;
    out.pixelHeight = TTF_FontHeight(font);
    if (request.text.empty()) return out;
    // one line measures without being drawn, and is drawn only when it shows; a line measured
    // lately is not measured again (shaping and hinting it costs more than drawing a frame)
    if (request.wrapWidth <= 0 && request.text.find('\n') == std::string::npos) {
        std::string key = request.key();
        const SDL_Point* size = measured_.find(key);
        SDL_Point measure{};
        // size stays null when measuring fails, and such a line, like one measured as zero, is
        // drawn in full below.
        if (!size && TTF_SizeUTF8(font, request.text.c_str(), &measure.x, &measure.y) == 0)
            size = &measured_.keep(std::move(key), measure);
        if (size && size->x > 0 && size->y > 0) {
            out.pixelWidth = size->x;
            out.pixelHeight = size->y;
            // The texture gets the request, not pixels; renderTextPixels makes pixels from such a
            // request.
            out.texture = SdlTexture::ofText(this, request, size->x, size->y);
            return out;
        }
    }
    DecodedImage rendered = renderTextPixels(request);
    if (!rendered.surface) return out;
    out.pixelWidth = rendered.surface->w;
    out.pixelHeight = rendered.surface->h;
    out.texture = SdlTexture::ofPixels(this, std::move(rendered.surface), rendered.coverage);
    return out;
}

DecodedImage SdlGraphics::renderTextPixels(const TextRequest& request) {
    DecodedImage out;
    TTF_Font* font = fonts_.get(request.fontPath, request.pixelSize);
    if (!font) return out;
    // Alignment is kept in the font, which all requests of this file and size share, so it is set
    // each time.
    TTF_SetFontWrappedAlign(font, request.alignment == TextHAlignment::CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                                  : request.alignment == TextHAlignment::RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                                               : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // Wrap width 0 breaks at newlines only. The clamp matters because -1 would turn into
    // 4294967295 as an unsigned value.
    out.surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white,
                                                     static_cast<Uint32>(std::max(0, request.wrapWidth))));
    if (!out.surface) {
        log("SdlGraphics: cannot render text: %s", TTF_GetError());
        return out;
    }
    out.coverage = coverageOf(out.surface.get());
    return out;
}

// ---- targets --------------------------------------------------------------------------

Texture* SdlGraphics::createRenderTarget(int pixelWidth, int pixelHeight) {
    SDL_Renderer* const drawer = renderer();
    if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
    SDL_Texture* handle =
        SDL_CreateTexture(drawer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight);
    Texture* texture = wrap(handle, pixelWidth, pixelHeight, true);
    if (!texture) return nullptr;
    // a new target starts transparent
    SDL_Texture* previous = SDL_GetRenderTarget(drawer);
    SDL_SetRenderTarget(drawer, handle);
    SDL_SetRenderDrawColor(drawer, 0, 0, 0, 0);
    SDL_RenderClear(drawer);
    // Puts back whatever was bound, so a target can be made in the middle of drawing another.
    SDL_SetRenderTarget(drawer, previous);
    return texture;
}

Renderer* SdlGraphics::beginTarget(Texture* target, bool clear, Color4B clearColor) {
    SDL_Renderer* const drawer = renderer();
    auto* sdl = static_cast<SdlTexture*>(target);
    if (!sdl || !sdl->isTarget() || !sdl->handle()) return nullptr;
    // what the target around it asked for goes first, into that target
    if (!targets_.empty()) targets_.back().renderer->flush();
    SDL_SetRenderTarget(drawer, sdl->handle());
    SDL_RenderSetClipRect(drawer, nullptr);
    if (clear) {
        SDL_SetRenderDrawBlendMode(drawer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(drawer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(drawer);
    }
    target->retain();
    targets_.push_back({target, std::make_unique<SdlRenderer>(drawer, target->getPixelWidth(),
                                                              target->getPixelHeight(), scale_, cut_)});
    targets_.back().renderer->observe(observer_);
    return targets_.back().renderer.get();
}

void SdlGraphics::endTarget() {
    if (targets_.empty()) return;
    targets_.back().renderer->flush();
    if (targets_.back().texture) targets_.back().texture->release();
    targets_.pop_back();
    const Texture* outer = targets_.empty() ? nullptr : targets_.back().texture;
    // back to the window, SDL gives back the viewport it had
    SDL_SetRenderTarget(renderer(), outer ? static_cast<const SdlTexture*>(outer)->handle() : nullptr);
    SDL_RenderSetClipRect(renderer(), nullptr);
}

// Reads what has reached SDL: triangles an open target's renderer still holds are not flushed
// here, so end the target first.
bool SdlGraphics::readPixels(const Texture* texture, std::vector<uint8_t>& rgba) const {
    SDL_Renderer* const drawer = renderer();
    const auto* sdl = static_cast<const SdlTexture*>(texture);
    if (!sdl || !sdl->isTarget() || !sdl->handle()) return false;
    const int w = texture->getPixelWidth(), h = texture->getPixelHeight();
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(drawer);
    SDL_SetRenderTarget(drawer, sdl->handle());
    bool ok = false;
    Uint32 format = 0;
    // The direct read is taken only when it was set up and the texture is stored as RGBA;
    // otherwise SDL reads and converts.
    if (readGl_ && SDL_QueryTexture(sdl->handle(), &format, nullptr, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_RGBA32) {
        // SDL has bound the target's framebuffer; a target's rows lie top first, as SDL reads them
        constexpr unsigned kPackRowLength = 0x0D02, kPackAlignment = 0x0D05, kRgba = 0x1908, kUnsignedByte = 0x1401;
        // SDL queues its commands; they have to reach GL before a read made behind SDL's back.
        SDL_RenderFlush(drawer);
        // Bounded to 8, so a context that keeps reporting errors cannot hang the read.
        for (int i = 0; i < 8 && glError_() != 0; ++i) {}   // earlier errors are not this read's
        // Row length 0 and alignment 1 pack rows tightly, which is what the w * h * 4 buffer
        // expects, whatever was set before.
        pixelStore_(kPackRowLength, 0);
        pixelStore_(kPackAlignment, 1);
        readGl_(0, 0, w, h, kRgba, kUnsignedByte, rgba.data());
        ok = glError_() == 0;
        if (!ok) SDL_SetError("glReadPixels failed");
    } else {
        ok = SDL_RenderReadPixels(drawer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    }
    SDL_SetRenderTarget(drawer, previous);
    if (!ok) log("SdlGraphics: cannot read pixels: %s", SDL_GetError());
    return ok;
}

namespace {

// folders are made only inside the writable folder or the current one: a path mistyped elsewhere
// is an error, not a new folder somewhere on the disk
bool mayMakeFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path wanted = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    for (const fs::path& base : {fs::current_path(ec), fs::path(FileUtils::shared().getWritablePath())}) {
        if (base.empty()) continue;
        const fs::path inside = wanted.lexically_relative(fs::weakly_canonical(base, ec));
        if (!inside.empty() && *inside.begin() != "..") return true;
    }
    return false;
}

// RGBA rows, top first, as a PNG at `path` (written beside it and renamed over it, so a reader
// never finds half a file)
bool writePNG(const std::vector<uint8_t>& rgba, int w, int h, const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (!folder.empty() && mayMakeFolder(folder)) FileUtils::shared().createDirectory(folder);
    if (!writeRgbaPng(path, rgba.data(), w, h)) {
        log("SdlGraphics: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool SdlGraphics::savePNG(const Texture* texture, const std::string& path) {
    std::vector<uint8_t> rgba;
    if (!readPixels(texture, rgba)) {
        log("SdlGraphics: nothing to save to '%s'", path.c_str());
        return false;
    }
    return writePNG(rgba, texture->getPixelWidth(), texture->getPixelHeight(), path);
}

// ---- measuring ------------------------------------------------------------------------

void SdlGraphics::observe(DrawObserver* observer) {
    observer_ = observer;
    for (Target& target : targets_) target.renderer->observe(observer);
}

void SdlGraphics::waitForPixels() const {
    // The flush only hands the work over; glFinish waits until it is done. Without GL the flush is
    // all.
    SDL_RenderFlush(renderer());
    if (finish_) finish_();
}

// ---- frames -----------------------------------------------------------------------------

void SdlGraphics::captureNextFrame(const std::string& path, std::function<void(bool, const std::string&)> done) {
    captures_.push_back({path, std::move(done)});
}

void SdlGraphics::drawFrame(Scene* scene, bool whole) {
    whole_ = whole;
    struct WholeEnd {
        bool& whole;
        ~WholeEnd() { whole = false; }
    } wholeEnd{whole_};
    askAhead(scene);
    const PrefaultEnd prefaultEnd{*decoder_};
    // with no screen there is nothing to draw into, and each capture waiting is told it failed
    Texture* const drawn = screen();
    if (Renderer* renderer = drawn ? beginTarget(drawn, true, {0, 0, 0, 255}) : nullptr) {
        if (scene) scene->visit(*renderer, AffineTransform::identity());
        endTarget();
    }
    // a capture asked for from a capture's callback waits for the next frame
    std::vector<Capture> ready;
    ready.swap(captures_);
    for (Capture& capture : ready) {
        auto rgba = std::make_shared<std::vector<uint8_t>>();
        if (!drawn || !readPixels(drawn, *rgba)) {
            log("SdlGraphics: nothing to save to '%s'", capture.path.c_str());
            std::promise<bool> failed;
            failed.set_value(false);
            writing_.push_back({std::move(capture), failed.get_future()});
            continue;
        }
        const int w = drawn->getPixelWidth(), h = drawn->getPixelHeight();
        std::future<bool> written =
            runBeside([rgba, w, h, path = capture.path] { return writePNG(*rgba, w, h, path); });
        writing_.push_back({std::move(capture), std::move(written)});
    }
}

void SdlGraphics::drawFrameInWindow(Scene* scene, const SDL_Rect& place) {
    const PrefaultEnd prefaultEnd{*decoder_};
    SDL_Renderer* const drawer = renderer();
    if (!drawer || place.w <= 0 || place.h <= 0) return;
    SDL_SetRenderTarget(drawer, nullptr);
    SDL_RenderSetViewport(drawer, nullptr);
    SDL_RenderSetClipRect(drawer, nullptr);
    SDL_SetRenderDrawBlendMode(drawer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(drawer, 0, 0, 0, 255);
    SDL_RenderClear(drawer);
    // the design transform scaled from the screen's pixels to the picture's; its clips and
    // vertices are then the viewport's
    SDL_RenderSetViewport(drawer, &place);
    const float scale = scale_ * static_cast<float>(place.w) / static_cast<float>(screenWidth_);
    targets_.push_back({nullptr, std::make_unique<SdlRenderer>(drawer, place.w, place.h, scale, cut_)});
    targets_.back().renderer->observe(observer_);
    if (scene) scene->visit(*targets_.back().renderer, AffineTransform::identity());
    endTarget();
    SDL_RenderSetViewport(drawer, nullptr);
}

void SdlGraphics::deliverCaptures(bool waitForAll) {
    std::vector<Writing> done;
    for (auto it = writing_.begin(); it != writing_.end();) {
        // A wait of zero only asks; with waitForAll the blocking is left to get below.
        const bool whole = waitForAll || it->written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!whole) {
            ++it;
            continue;
        }
        // Moved out of writing_ before a callback runs, since one that draws a frame would change
        // the list being walked.
        done.push_back(std::move(*it));
        it = writing_.erase(it);
    }
    // callbacks may ask for more captures
    for (Writing& w : done) {
        const bool ok = w.written.get();
        if (w.capture.done) w.capture.done(ok, w.capture.path);
    }
}

} // namespace engine
