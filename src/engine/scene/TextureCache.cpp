#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/scene/Texture.h"
#include "engine/store/FileUtils.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& name) const {
    const std::string full = FileUtils::shared().fullPathForFilename(name);
    return full.empty() ? name : full;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string full = FileUtils::shared().fullPathForFilename(name);
    if (const auto it = textures_.find(full.empty() ? name : full); it != textures_.end()) return it->second.get();
    if (full.empty()) {
        log("TextureCache: image '%s' not found", name.c_str());
        return nullptr;
    }
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) {
        log("TextureCache: no graphics device to load '%s'", name.c_str());
        return nullptr;
    }
    Texture* texture = device->loadImage(full);
    if (!texture) {
        log("TextureCache: image '%s' could not be read", full.c_str());
        return nullptr;
    }
    texture->setPath(full);
    textures_[full] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    const auto it = textures_.find(keyFor(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(Texture* texture, const std::string& key) {
    if (texture && !key.empty()) textures_[key] = texture;
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::removeUnusedTextures() {
    // the cache's own reference is the only one left on an unused texture
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->getReferenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

} // namespace engine
