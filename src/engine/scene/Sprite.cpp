/*
 * Shows one sprite frame as a textured quad. The factories that take a texture, file or name first
 * turn it into a frame and meet in createWithSpriteFrame; setSpriteFrame then stores the frame and
 * sets the content size together, and draw uses both.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/Create.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& imageFile) {
    // an image that cannot be had was reported by the texture cache, once
    return createWithSpriteFrame(SpriteFrame::create(imageFile));
}

Sprite* Sprite::createWithTexture(Texture* texture) { return createWithSpriteFrame(SpriteFrame::createWithTexture(texture)); }

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    // A failed lookup or load arrives here as a null frame and goes back to the caller as a null
    // sprite.
    if (!frame) return nullptr;
    Sprite* sprite = createAutoreleased<Sprite>();
    if (sprite) sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::shared().getSpriteFrameByName(frameName));
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null leaves the current frame and size in place.
    if (!frame) return;
    frame_ = frame;
    setContentSize(frame->getContentSize());
}

void Sprite::setTexture(Texture* texture) {
    if (texture) setSpriteFrame(SpriteFrame::createWithTexture(texture));
}

bool Sprite::setTexture(const std::string& imageFile) {
    // On failure the null texture is ignored by the other overload, so the old image stays and
    // only the result tells.
    Texture* texture = TextureCache::shared().addImage(imageFile);
    setTexture(texture);
    return texture != nullptr;
}

Texture* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!frame_) return;
    // The quad takes the node's size, not the frame's, so a content size set after the frame
    // stretches the image.
    const Size size = getContentSize();
    drawQuad(renderer, frame_->getTexture(), nodeToWorld, {0, 0, size.width, size.height}, frame_->getUV(),
             vertexColor(getColor(), getOpacity()), isFlippedX(), isFlippedY(), blend_);
}

} // namespace engine
