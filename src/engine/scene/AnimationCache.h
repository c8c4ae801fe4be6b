// AnimationCache — animations by name.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache& shared();

    void                addAnimation(Animation* animation, const std::string& name);
    Animation*          getAnimation(const std::string& name) const;   // null when unknown
    void                removeAnimation(const std::string& name);
    void                removeAllAnimations();

private:
                        AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
