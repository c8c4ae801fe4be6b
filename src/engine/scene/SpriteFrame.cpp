/*
 * Ties a retained texture to a pixel rectangle and works out from them, at each call, the size in
 * design units and the texture coordinates.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    // Checked before init can do so, because the texture's size is read here.
    if (!texture) return nullptr;
    return createWithTexture(texture, {0, 0, static_cast<float>(texture->getPixelWidth()),
                                       static_cast<float>(texture->getPixelHeight())});
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& pixelRect) {
    return createAutoreleased<SpriteFrame>(texture, pixelRect);
}

SpriteFrame* SpriteFrame::create(const std::string& imageFile) {
    return createWithTexture(TextureCache::shared().addImage(imageFile));
}

bool SpriteFrame::init(Texture* texture, const Rect& pixelRect) {
    // A frame that passes init has a texture, which getUV relies on.
    if (!texture) return false;
    texture_ = texture;
    rect_ = pixelRect;
    return true;
}

Size SpriteFrame::getContentSize() const {
    // At a scale of 2, a 200 x 100 pixel rectangle measures 100 x 50.
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {rect_.size.width / scale, rect_.size.height / scale};
}

// In a texture 256 pixels wide, a rectangle at x 64 and 128 wide gives 0.25 and 0.5.
Rect SpriteFrame::getUV() const {
    const float w = static_cast<float>(texture_->getPixelWidth());
    const float h = static_cast<float>(texture_->getPixelHeight());
    return {rect_.origin.x / w, rect_.origin.y / h, rect_.size.width / w, rect_.size.height / h};
}

} // namespace engine
