/*
 * Builds the cache key of a text request, converts texture sizes to design units and holds the
 * single installed graphics device.
 */
#include "engine/scene/Texture.h"

#include "engine/scene/Director.h"

namespace engine {

// For font "a.ttf", size 24, no wrapping, left alignment and text "Hi" the fields are 5:a.ttf, 24,
// 0, 0 and Hi, parted by newlines.
std::string TextRequest::key() const {
    return std::to_string(fontPath.size()) + ':' + fontPath + '\n' + std::to_string(pixelSize) + '\n' +
           std::to_string(wrapWidth) + '\n' + std::to_string(static_cast<int>(alignment)) + '\n' + text;
}

namespace {
GraphicsDevice* installed = nullptr;
}

Size Texture::getContentSize() const {
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {static_cast<float>(pixelWidth_) / scale, static_cast<float>(pixelHeight_) / scale};
}

GraphicsDevice* GraphicsDevice::current() { return installed; }
void GraphicsDevice::install(GraphicsDevice* device) { installed = device; }

} // namespace engine
