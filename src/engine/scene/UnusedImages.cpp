#include "engine/scene/UnusedImages.h"

#include "engine/scene/AnimationCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

void removeUnusedImages() {
    AnimationCache::shared().removeUnusedAnimations();
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
}

} // namespace engine
