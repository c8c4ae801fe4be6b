#include "engine/backend/SdlTexture.h"

#include "engine/backend/SdlGraphics.h"
#include "engine/base/Log.h"

#include <SDL.h>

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

SdlTexture* SdlTexture::ofPixels(SdlGraphics* owner, SurfacePtr pixels, const TextureCoverage& coverage) {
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
    inFile_ = false;
    pixels_ = owner_->decodeLater(getPath());
}

SdlTexture::SdlTexture(SdlGraphics* owner, SDL_Texture* handle, int w, int h, bool target)
    : Texture(w, h), owner_(owner), handle_(handle), target_(target) {
    if (owner_) owner_->track(this);
}

SdlTexture::~SdlTexture() {
    if (owner_) owner_->untrack(this);
    if (handle_) SDL_DestroyTexture(handle_);
}

void SdlTexture::settle() const {
    requestPixels();
    if (text_) {
        if (owner_) {
            DecodedImage rendered = owner_->renderTextPixels(*text_);
            decoded_ = std::move(rendered.surface);
            const_cast<SdlTexture*>(this)->setCoverage(rendered.coverage);
        }
        text_.reset();
        return;
    }
    if (!pixels_.valid()) return;
    DecodedImage decoded = pixels_.get();
    if (!decoded.surface) {
        log("SdlGraphics: cannot read '%s': %s", getPath().c_str(), decoded.error.c_str());
        // nothing of it shows
        const_cast<SdlTexture*>(this)->setCoverage({{}, {}});
        return;
    }
    if (decoded.surface->w != getPixelWidth() || decoded.surface->h != getPixelHeight())
        log("SdlGraphics: '%s' is %d x %d, its header said %d x %d", getPath().c_str(), decoded.surface->w,
            decoded.surface->h, getPixelWidth(), getPixelHeight());
    decoded_ = std::move(decoded.surface);
    // what it covers is a fact of its pixels, learned late
    const_cast<SdlTexture*>(this)->setCoverage(decoded.coverage);
}

SDL_Texture* SdlTexture::handle() const {
    settle();
    if (decoded_) {
        handle_ = owner_ ? owner_->upload(decoded_.get()) : nullptr;
        decoded_.reset();
    }
    return handle_;
}

const TextureCoverage& SdlTexture::getCoverage() const {
    settle();
    return Texture::getCoverage();
}

void SdlTexture::forget() {
    handle_ = nullptr;
    owner_ = nullptr;
    inFile_ = false;
    pixels_ = {};
    decoded_.reset();
    text_.reset();
}

} // namespace engine
