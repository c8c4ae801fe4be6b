/*
 * Brings an image's pixels from wherever they start (a file, a text request, a surface at hand or
 * a single known colour) to an SDL texture, as late as it can. requestPixels turns a file into a
 * running decode, settle turns a finished decode or a text into a surface in decoded_, and handle
 * uploads that surface and drops it. These steps run from const methods, so the state they move
 * through is mutable. The owner tracks the texture from construction until destruction or forget,
 * after which nothing more can be decoded or uploaded.
 */
#include "engine/backend/SdlTexture.h"

#include "engine/backend/SdlGraphics.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <chrono>

namespace engine {

SdlTexture* SdlTexture::adopt(SdlGraphics* owner, SDL_Texture* handle, int pixelWidth, int pixelHeight, bool target) {
    auto* texture = new SdlTexture(owner, handle, pixelWidth, pixelHeight, target);
    texture->autorelease();
    return texture;
}

SdlTexture* SdlTexture::pending(SdlGraphics* owner, const std::string& path, int pixelWidth, int pixelHeight) {
    SdlTexture* texture = adopt(owner, nullptr, pixelWidth, pixelHeight, false);
    texture->inFile_ = true;
    texture->setPath(path);
    return texture;
}

SdlTexture* SdlTexture::known(SdlGraphics* owner, const std::string& path, int pixelWidth, int pixelHeight,
                              const TextureCoverage& coverage) {
    SdlTexture* texture = pending(owner, path, pixelWidth, pixelHeight);
    texture->setCoverage(coverage);
    // Clearing inFile_ keeps requestPixels from ever starting a decode. whole_ keeps the full size
    // while kept_ shrinks to one texel, so for a 64 x 64 image keepsPart() is true and draws are
    // moved onto that texel. If the surface cannot be created, handle() gives null and nothing is
    // drawn.
    if (coverage.uniform) {
        // one texel of its colour, clamped out to its edges, samples as the whole would
        texture->inFile_ = false;
        texture->decoded_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
        if (texture->decoded_) {
            const Color4B& c = coverage.colour;
            *static_cast<Uint32*>(texture->decoded_->pixels) = SDL_MapRGBA(texture->decoded_->format, c.r, c.g, c.b, c.a);
        }
        texture->kept_ = {0, 0, 1, 1};
    }
    return texture;
}

SdlTexture* SdlTexture::ofPixels(SdlGraphics* owner, SurfacePtr pixels, const TextureCoverage& coverage) {
    // The size is read here, before the surface is moved away on the next line; pixels must not be
    // null.
    SdlTexture* texture = adopt(owner, nullptr, pixels->w, pixels->h, false);
    texture->decoded_ = std::move(pixels);
    texture->setCoverage(coverage);
    return texture;
}

SdlTexture* SdlTexture::ofText(SdlGraphics* owner, const TextRequest& request, int pixelWidth, int pixelHeight) {
    SdlTexture* texture = adopt(owner, nullptr, pixelWidth, pixelHeight, false);
    texture->text_ = request;
    return texture;
}

void SdlTexture::requestPixels() const {
    if (!inFile_ || !owner_) return;
    // Cleared before the decode is asked for, so a file is requested once however many draws use
    // it.
    inFile_ = false;
    pixels_ = owner_->decodeLater(getPath());
}

SdlTexture::SdlTexture(SdlGraphics* owner, SDL_Texture* handle, int w, int h, bool target)
    : Texture(w, h), owner_(owner), handle_(handle), kept_{0, 0, w, h}, whole_{w, h}, target_(target) {
    if (owner_) owner_->track(this);
}

SdlTexture::~SdlTexture() {
    // After forget() both pointers are null, so neither step runs and a handle that went with its
    // device is not destroyed twice.
    if (owner_) owner_->untrack(this);
    if (handle_) SDL_DestroyTexture(handle_);
}

void SdlTexture::settle(bool drawing) const {
    // Needed for callers that come without a draw: getCoverage() on an image nobody has drawn
    // starts the decode here and then waits for it.
    requestPixels();
    if (text_) {
        if (owner_) {
            DecodedImage rendered = owner_->renderTextPixels(*text_);
            decoded_ = std::move(rendered.surface);
            const_cast<SdlTexture*>(this)->setCoverage(rendered.coverage);
        }
        // Dropped even without an owner, so a text is rendered at most once.
        text_.reset();
        return;
    }
    if (!pixels_.valid()) return;
    // The zero wait only polls. A drawing may leave with the pixels still on their way if the
    // owner allows it; otherwise the code goes on to get(), which blocks until the decode is done.
    if (owner_ && pixels_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (drawing && owner_->mayShowLater()) return;
        owner_->decodeUpTo(pixels_);
    }
    // get() leaves the future invalid, so later calls stop at the valid() check and a failed
    // decode is logged once and not tried again.
    DecodedImage decoded = pixels_.get();
    if (!decoded.surface) {
        log("SdlGraphics: cannot read '%s': %s", getPath().c_str(), decoded.error.c_str());
        // nothing of it shows
        const_cast<SdlTexture*>(this)->setCoverage({{}, {}});
        return;
    }
    if (decoded.whole.x != getPixelWidth() || decoded.whole.y != getPixelHeight())
        log("SdlGraphics: '%s' is %d x %d, its header said %d x %d", getPath().c_str(), decoded.whole.x,
            decoded.whole.y, getPixelWidth(), getPixelHeight());
    decoded_ = std::move(decoded.surface);
    // An empty kept box leaves the constructor's values, which stand for the whole image.
    if (decoded.kept.w > 0 && decoded.kept.h > 0) {
        kept_ = decoded.kept;
        whole_ = decoded.whole;
    }
    // what it covers is a fact of its pixels, learned late (and kept for the next texture of the file)
    const_cast<SdlTexture*>(this)->setCoverage(decoded.coverage);
    if (owner_) owner_->remember(getPath(), decoded.coverage);
}

bool SdlTexture::keepsPart() const {
    return kept_.x != 0 || kept_.y != 0 || kept_.w != whole_.x || kept_.h != whole_.y;
}

SDL_Texture* SdlTexture::handle() const {
    settle(true);
    if (decoded_) {
        // The surface is given up whatever upload returns, so a null result is not retried: later
        // calls just return the null handle.
        handle_ = owner_ ? owner_->upload(std::move(decoded_)) : nullptr;
        decoded_.reset();
    }
    return handle_;
}

const TextureCoverage& SdlTexture::getCoverage() const {
    settle();
    return Texture::getCoverage();
}

void SdlTexture::forget() {
    // The handle is let go without being destroyed, since the device does that. With owner,
    // future, surface and text all gone, settle() finds nothing to do and handle() returns null
    // from then on.
    handle_ = nullptr;
    owner_ = nullptr;
    inFile_ = false;
    pixels_ = {};
    decoded_.reset();
    text_.reset();
}

} // namespace engine
