// SdlGraphics — the GraphicsDevice over one SDL_Renderer: images, text, targets, PNG, capture.
//
// It owns the screen target (design size x content scale) that captured and headless frames are
// drawn into, and that the platform then stretches to the window; a window no larger than it is
// drawn straight into instead, at its own pixels, and the screen is made only when a frame
// needs it (a capture, headless, a larger window). Textures it made are dropped when it goes. The
// renderer may come late: it is asked for when something first needs it, so images can decode
// and the game launch while it is still being made.
#pragma once

#include "engine/backend/ImageDecoder.h"
#include "engine/backend/SdlFonts.h"
#include "engine/base/RecentCache.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/system/HeapMemory.h"
#include "engine/scene/Texture.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SdlTexture;

class SdlGraphics : public GraphicsDevice {
public:
                        SdlGraphics(SDL_Renderer* renderer, int screenPixelWidth, int screenPixelHeight, float scale);
    // `takeRenderer` is called once, by the first thing that needs the renderer
                        SdlGraphics(std::function<SDL_Renderer*()> takeRenderer, int screenPixelWidth,
                                    int screenPixelHeight, float scale);
                        ~SdlGraphics() override;
                        SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics&        operator=(const SdlGraphics&) = delete;
    bool                ok() const { return renderer() != nullptr; }

    // GraphicsDevice
    Texture*            loadImage(const std::string& fullPath) override;
    Texture*            createTexture(int pixelWidth, int pixelHeight, const uint8_t* rgba) override;
    void                prefetch(const Texture* texture) override;
    // a frame about to wait for the renderer being made: its images are asked for, and the memory
    // their textures and the screen will take is touched beside it, all while the driver loads
    void                askAhead(Node* root);
    void                prefetchDrawn(Node* root) override;
    bool                canUseFont(const std::string& fontPath, int pixelSize) override;
    RenderedText        renderText(const TextRequest& request) override;
    Texture*            createRenderTarget(int pixelWidth, int pixelHeight) override;
    Renderer*           beginTarget(Texture* target, bool clear, Color4B clearColor) override;
    void                endTarget() override;
    bool                savePNG(const Texture* texture, const std::string& path) override;
    void                captureNextFrame(const std::string& path,
                                         std::function<void(bool, const std::string&)> done) override;

    // frames: draw a scene into the screen target, then take the captures waiting for it: the
    // pixels are read at once, written as PNG on a worker, and each capture's callback runs from
    // deliverCaptures once its file is whole (waitForAll: even if that means waiting for it);
    // `whole`: a frame that is saved leaves out no image still to be decoded
    void                drawFrame(Scene* scene, bool whole = false);
    // a frame drawn straight into the window (SDL's own target), the picture at `place` in its
    // output pixels and black beside it: no screen between, so nothing is drawn twice or shrunk
    void                drawFrameInWindow(Scene* scene, const SDL_Rect& place);
    bool                hasPendingCaptures() const { return !captures_.empty(); }
    void                deliverCaptures(bool waitForAll);
    Texture*            screen() const;         // made the first time (null when it cannot be)
    bool                hasScreen() const { return screen_.get() != nullptr; }   // made already
    void                giveBackScreen();       // until a frame needs it again
    int                 screenPixelWidth() const { return screenWidth_; }
    int                 screenPixelHeight() const { return screenHeight_; }
    bool                readPixels(const Texture* texture, std::vector<uint8_t>& rgba) const;   // RGBA rows, top first

    // measuring: every call every target makes is told to `observer` until observe(nullptr);
    // waitForPixels returns once everything asked for is on the target
    void                observe(DrawObserver* observer);
    void                waitForPixels() const;
    // every target begun from now on leaves out what cannot show (the default), or draws it all
    void                setCutting(bool cut) { cut_ = cut; }
    SDL_Renderer*       sdlRenderer() const { return renderer(); }

    // an image file decoded on a worker, and an SDL texture of decoded pixels (null and a log line
    // when it cannot be made); large pixels are then freed on a worker
    std::future<DecodedImage> decodeLater(const std::string& path) {
        if (!renderer_) ++askedEarly_;
        return decoder_->decode(path);
    }
    // how many were asked for before the renderer was there (decoding while it was being made)
    std::size_t         imagesAskedBeforeRenderer() const { return askedEarly_; }
    // with no decoding worker the main thread decodes a slice of each turn; an image drawn into the
    // screen may then show from a later frame (one drawn into another image, or into a frame that
    // is captured, is decoded for it, as that picture lasts), and whoever needs it now has the line
    // decoded up to it
    void                decodeForTurn() { decoder_->decodeFor(kDecodeSlice); }
    bool                mayShowLater() const;
    void                decodeUpTo(const std::future<DecodedImage>& wanted) { decoder_->decodeUpTo(wanted); }
    SDL_Texture*        upload(SurfacePtr pixels);
    // a text's pixels (white, for the label to tint) and what they cover; none and a log line on failure
    DecodedImage        renderTextPixels(const TextRequest& request);

    // what an image file was found to hold, so that the next texture of it knows without decoding
    void                remember(const std::string& path, const TextureCoverage& coverage);

    // the textures it made, so it can drop their handles when it goes
    void                track(SdlTexture* texture) { live_.insert(texture); }
    void                untrack(SdlTexture* texture) { live_.erase(texture); }

    // single lines measured lately, two rounds of this many (a score changes every point)
    static constexpr std::size_t kLinesMeasuredPerRound = 1024;
    // a turn's share of decoding on the main thread: a 60 Hz frame keeps room for its own work
    static constexpr std::chrono::milliseconds kDecodeSlice{6};

private:
    struct Target {
        Texture*        texture;        // null for the window
        std::unique_ptr<SdlRenderer> renderer;
    };
    struct Capture {
        std::string     path;
        std::function<void(bool, const std::string&)> done;
    };
    struct Writing {
        Capture         capture;
        std::future<bool> written;
    };
    // an image file as last seen: its size, and what its pixels cover once decoded (the assets do
    // not change while the game runs, but a file that does is read again)
    struct FileFacts {
        std::int64_t    modified;
        std::int64_t    bytes;
        int             width, height;
        bool            covered;
        TextureCoverage coverage;
    };
    SDL_Renderer*       renderer() const;   // taken the first time
    Texture*            wrap(SDL_Texture* handle, int w, int h, bool target);
    Texture*            wrapSurface(SDL_Surface* surface);   // with what its pixels cover

    mutable std::function<SDL_Renderer*()> takeRenderer_;
    mutable SDL_Renderer* renderer_ = nullptr;
    const int           screenWidth_;
    const int           screenHeight_;
    const float         scale_;
    SdlFonts            fonts_;
    RecentCache<SDL_Point> measured_{kLinesMeasuredPerRound};   // lines of text, by font, size and text
    mutable RefPtr<Texture> screen_;
    std::vector<Target> targets_;        // the nesting of begun targets
    std::vector<Capture> captures_;
    std::vector<Writing> writing_;
    std::set<SdlTexture*> live_;
    std::unordered_map<std::string, FileFacts> files_;
    std::unique_ptr<ImageDecoder> decoder_;
    std::size_t         askedEarly_ = 0;
    mutable std::future<HeapPieces> heapTouched_;   // the first frame's memory, being touched
    bool                cut_ = true;
    bool                whole_ = false;      // the frame being drawn leaves no image out
    DrawObserver*       observer_ = nullptr;
    mutable void      (*finish_)() = nullptr;   // glFinish, when the renderer draws through GL
    // glPixelStorei and glReadPixels, when it draws through desktop GL: a target is read straight
    // into the caller's rows (SDL would read into a buffer of its own and copy)
    mutable void      (*pixelStore_)(unsigned, int) = nullptr;
    mutable void      (*readGl_)(int, int, int, int, unsigned, unsigned, void*) = nullptr;
    mutable unsigned  (*glError_)() = nullptr;
    // glFramebufferTexture2D, when it draws through GL: a target given back is first taken off the
    // framebuffer SDL keeps for its size, which would otherwise hold its pixels on
    mutable void      (*attachGl_)(unsigned, unsigned, unsigned, unsigned, int) = nullptr;
};

} // namespace engine
