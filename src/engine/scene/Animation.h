// Animation — a list of sprite frames, each shown for a number of delay units.
#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    struct Frame {
        RefPtr<SpriteFrame> frame;
        float           delayUnits = 1;
    };

    // making
    static Animation*   create();
    static Animation*   createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                               unsigned loops = 1);
    bool                init() { return true; }

    // frames
    void                addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    bool                addSpriteFrameWithFile(const std::string& imageFile);   // false when the image is missing
    const std::vector<Frame>& getFrames() const { return frames_; }
    float               getTotalDelayUnits() const { return totalUnits_; }

    // timing: one loop lasts total units x delay per unit
    void                setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float               getDelayPerUnit() const { return delayPerUnit_; }
    void                setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
    unsigned            getLoops() const { return loops_; }
    float               getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

    // the sprite shows its frame from before the animation when it ends
    void                setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool                getRestoreOriginalFrame() const { return restore_; }

    Animation*          clone() const;

private:
    std::vector<Frame>  frames_;
    float               totalUnits_ = 0;                 // the frames' units, added up as they came
    float               delayPerUnit_ = 0;
    unsigned            loops_ = 1;
    bool                restore_ = false;
};

} // namespace engine
