// TextureCache — images by full path, loaded once; texts by what was asked, kept a while.
//
// Names resolve through FileUtils. The cache retains what it holds; removeUnusedTextures drops
// only textures that nothing else retains, so what is on screen stays. A text asked for again
// (a popup built anew, a score back at a value it had) is neither measured nor rendered again:
// the recent texts are kept, two rounds of kTextsPerRound, the older round dropped as a new fills;
// they outlast removeUnusedTextures (the next scene shows the same texts) but not removeAllTextures.
#pragma once

#include "engine/base/RecentCache.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    // loading: null when the image is missing or unreadable, with one log line per image however
    // often it is asked for
    Texture*            addImage(const std::string& name);
    Texture*            getTextureForKey(const std::string& name) const;
    // a made texture under a name of its own
    void                addTexture(Texture* texture, const std::string& key);

    // a text rendered by the current device (its texture held by the cache, not autoreleased);
    // nothing without a device
    RenderedText        addText(const TextRequest& request);
    static constexpr std::size_t kTextsPerRound = 64;

    // freeing
    void                removeTexture(Texture* texture);
    void                removeUnusedTextures();
    void                removeAllTextures();

    std::size_t         count() const { return textures_.size(); }

private:
                        TextureCache() = default;
    std::string         keyFor(const std::string& name) const;

    struct Text {
        RefPtr<Texture> texture;
        int             pixelWidth = 0;
        int             pixelHeight = 0;
    };

    std::map<std::string, RefPtr<Texture>> textures_;
    RecentCache<Text>   texts_{kTextsPerRound};
    const GraphicsDevice* textDevice_ = nullptr;   // the device that rendered them
    std::set<std::string> unusable_;          // names or paths that were not found or not readable
    std::set<std::string> noDeviceReported_;
};

} // namespace engine
