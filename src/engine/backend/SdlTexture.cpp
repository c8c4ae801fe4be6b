#include "engine/backend/SdlTexture.h"

#include "engine/backend/SdlGraphics.h"

#include <SDL.h>

namespace engine {

SdlTexture* SdlTexture::adopt(SdlGraphics* owner, SDL_Texture* handle, int pixelWidth, int pixelHeight, bool target) {
    auto* texture = new SdlTexture(owner, handle, pixelWidth, pixelHeight, target);
    texture->autorelease();
    return texture;
}

SdlTexture::SdlTexture(SdlGraphics* owner, SDL_Texture* handle, int w, int h, bool target)
    : Texture(w, h), owner_(owner), handle_(handle), target_(target) {
    if (owner_) owner_->track(this);
}

SdlTexture::~SdlTexture() {
    if (owner_) owner_->untrack(this);
    if (handle_) SDL_DestroyTexture(handle_);
}

} // namespace engine
