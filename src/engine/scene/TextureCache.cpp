/*
 * Loads images and rendered texts through the current graphics device and retains the results for
 * reuse. Images are kept by full path or by a caller's key, and failed ones are remembered in
 * unusable_ until a texture is added under that key or everything is removed. Texts are kept apart
 * in texts_, which belongs to one device at a time.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/scene/Texture.h"
#include "engine/store/FileUtils.h"

#include <utility>

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyFor(const std::string& name) const {
    const std::string full = FileUtils::shared().fullPathForFilename(name);
    // A name that resolves to no file stands for itself, which is how textures added under
    // invented keys are found.
    return full.empty() ? name : full;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string full = FileUtils::shared().fullPathForFilename(name);
    const std::string key = full.empty() ? name : full;
    // Looked up before the missing-file check, so a texture added by key is returned although no
    // such file exists.
    if (const auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    // an image that failed once is neither looked for nor decoded again, nor reported again
    if (unusable_.count(key)) return nullptr;
    if (full.empty()) {
        unusable_.insert(key);
        log("TextureCache: image '%s' not found", name.c_str());
        return nullptr;
    }
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) {
        // Not marked unusable: the same call can succeed once a device is installed. The set
        // limits the log to one line per name.
        if (noDeviceReported_.insert(name).second) log("TextureCache: no graphics device to load '%s'", name.c_str());
        return nullptr;
    }
    Texture* texture = device->loadImage(full);
    if (!texture) {
        unusable_.insert(key);
        log("TextureCache: image '%s' could not be read", full.c_str());
        return nullptr;
    }
    texture->setPath(full);
    // The map's reference keeps the autoreleased texture alive.
    textures_[full] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    const auto it = textures_.find(keyFor(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(Texture* texture, const std::string& key) {
    if (!texture || key.empty()) return;
    textures_[key] = texture;
    // Clears an earlier failure, so the key counts as usable again.
    unusable_.erase(key);
}

RenderedText TextureCache::addText(const TextRequest& request) {
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) return {};
    // The kept textures came from the previous device, so they are dropped before the new one is
    // asked for any.
    if (device != textDevice_) {
        texts_.clear();
        textDevice_ = device;
    }
    std::string key = request.key();
    const auto found = [](const Text& t) { return RenderedText{t.texture.get(), t.pixelWidth, t.pixelHeight}; };
    // A kept entry counts even if its texture is null, so an empty text is not rendered again
    // while it is kept.
    if (const Text* known = texts_.find(key)) return found(*known);
    const RenderedText rendered = device->renderText(request);
    return found(texts_.keep(std::move(key), {rendered.texture, rendered.pixelWidth, rendered.pixelHeight}));
}

void TextureCache::removeTexture(Texture* texture) {
    // The whole map is searched because one texture may be kept under several keys.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::removeUnusedTextures() {
    // the cache's own reference is the only one left on an unused texture
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A plain pointer handed out by addImage does not count as a use; a holder must retain the
        // texture to keep it through this.
        if (it->second->getReferenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    texts_.clear();
    unusable_.clear();   // the files may have changed since
}

} // namespace engine
