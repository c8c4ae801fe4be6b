#include "engine/scene/UnusedImages.h"

#include "engine/scene/AnimationCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
uint64_t removals = 0;   // the main thread's alone, as the caches are
}

void removeUnusedImages() {
    AnimationCache::shared().removeUnusedAnimations();
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
    ++removals;
}

uint64_t unusedImagesRemovals() { return removals; }

} // namespace engine
