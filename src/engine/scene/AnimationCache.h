// AnimationCache — animations by name.
//
// Removing unused animations drops only what nothing else retains (a running animation keeps its own).
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache& shared();

    // adding and finding
    void                addAnimation(Animation* animation, const std::string& name);
    Animation*          getAnimation(const std::string& name) const;   // null when unknown

    // freeing
    void                removeAnimation(const std::string& name);
    void                removeUnusedAnimations();
    void                removeAllAnimations();

private:
                        AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
