/*
 * Holds named animations in one shared map that retains them until they are removed or replaced.
 * Lookups return a plain pointer, so a caller that keeps it past a removal must retain it.
 */
#include "engine/scene/AnimationCache.h"

#include "engine/scene/Animation.h"

namespace engine {

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation && !name.empty()) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

void AnimationCache::removeUnusedAnimations() {
    for (auto it = animations_.begin(); it != animations_.end();) {
        // A count of one is the map's own reference; erase returns the next iterator, so the loop
        // advances only in the other branch.
        if (it->second->getReferenceCount() == 1) it = animations_.erase(it);
        else ++it;
    }
}

void AnimationCache::removeAllAnimations() { animations_.clear(); }

} // namespace engine
