// SpriteFrameCache — sprite frames by name.
//
// A frame asked for by the name of an image file that was never added is made from that image
// and kept under its name. Removing unused frames drops only what nothing else retains.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // adding and finding
    void                addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame*        getSpriteFrameByName(const std::string& name);   // null (and a log line) when unknown
    bool                hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    // freeing
    void                removeSpriteFrameByName(const std::string& name);
    void                removeUnusedSpriteFrames();
    void                removeSpriteFrames();

private:
                        SpriteFrameCache() = default;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

} // namespace engine
