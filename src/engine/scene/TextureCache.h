// TextureCache — images by full path, loaded once.
//
// Names resolve through FileUtils. The cache retains what it holds; removeUnusedTextures drops
// only textures that nothing else retains, so what is on screen stays.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class Texture;

class TextureCache {
public:
    static TextureCache& shared();

    // loading: null when the image is missing or unreadable, with one log line per image however
    // often it is asked for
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
    std::set<std::string> unusable_;          // names or paths that were not found or not readable
    std::set<std::string> noDeviceReported_;
};

} // namespace engine
