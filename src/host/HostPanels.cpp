/*
 * Builds the flat boxes and text lines of the host's own screens from engine sprites and labels. A
 * box comes back without a parent for the caller to place and add, while text is added to its node
 * here. Either can come back null, so callers must check before using the result.
 */
#include "host/HostPanels.h"

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <array>
#include <cstdint>

namespace HostPanels {

engine::Sprite* MakeBox(float width, float height, engine::Color3B colour) {
    engine::GraphicsDevice* device = engine::GraphicsDevice::current();
    if (!device) return nullptr;
    // a white texture of its own, tinted and stretched
    const std::array<uint8_t, 16> white{255, 255, 255, 255, 255, 255, 255, 255,
                                        255, 255, 255, 255, 255, 255, 255, 255};
    engine::Texture* texture = device->createTexture(2, 2, white.data());
    engine::Sprite* box = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!box) return nullptr;
    const engine::Size size = box->getContentSize();
    box->setAnchorPoint({0, 0});
    // The scale is the wanted size over the sprite's own: with a content size of 2 by 2, a box 86
    // high gets a vertical scale of 43.
    box->setScale(width / size.width, height / size.height);
    box->setColor(colour);
    return box;
}

engine::Label* AddText(engine::Node* in, const std::string& text, const std::string& font, float size,
                       engine::Color4B colour, engine::Vec2 at, float anchorX) {
    if (text.empty() || !in) return nullptr;
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    if (!label) return nullptr;
    // An anchorX of 0 starts the text at the point and 1 ends it there, which gives right-aligned
    // values.
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(at);
    label->setTextColor(colour);
    in->addChild(label, 1);
    return label;
}

} // namespace HostPanels
