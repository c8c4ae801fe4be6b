// TextureCache — images by full path, loaded once.
//
// Names resolve through FileUtils. The cache retains what it holds; removeUnusedTextures drops
// only textures that nothing else retains, so what is on screen stays.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {

class Texture;

class TextureCache {
public:
    static TextureCache& shared();

    // loading: null (and a log line) when the image is missing or unreadable
    Texture*            addImage(const std::string& name);
    Texture*            getTextureForKey(const std::string& name) const;
    // a made texture under a name of its own
    void                addTexture(Texture* texture, const std::string& key);

    // freeing
    void                removeTexture(Texture* texture);
    void                removeUnusedTextures();
    void                removeAllTextures();

    std::size_t         count() const { return textures_.size(); }

private:
                        TextureCache() = default;
    std::string         keyFor(const std::string& name) const;

    std::map<std::string, RefPtr<Texture>> textures_;
};

} // namespace engine
