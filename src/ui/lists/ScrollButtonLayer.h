// ScrollButtonLayer — a button inside a scrolling list. It handles its own touches and fires only
// on a tap inside the visible list area (GameHelper's current scroll area): a drag of more than
// 10 points cancels it, and the same touch still drives the list.
//
// It sits directly on a block, in no menu, with the anchor (0, 0) like the rest of a list.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/MenuItemImage.h"

#include <string>

namespace engine {
class Touch;
}

class ScrollButtonLayer : public engine::MenuItemImage {
public:
    // making: null when an image is missing; the callback gets this button as sender
    static ScrollButtonLayer* buttonWithFile(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, const Callback& callback);
    template <class Target>
    static ScrollButtonLayer* buttonWithFile(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, Target* target,
                                             void (Target::*callback)(engine::Ref*)) {
        return buttonWithFile(normal, selected, disabled,
                              [target, callback](engine::Ref* sender) { (target->*callback)(sender); });
    }
    bool                    initWithFile(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, const Callback& callback);

    // switching touches off: neither highlight nor fire
    void                    SetTouchEnable(bool enabled);

    // hit tests: the normal image's rectangle in the button's space; the visible list area
    engine::Rect            rect() const;
    bool                    containsTouchLocation(const engine::Touch* touch) const;
    bool                    CheckScrollButtonEnable(const engine::Touch* touch) const;

    // the scene: its listener exists only while it is on it
    void                    onEnter() override;
    void                    onExit() override;

                            ~ScrollButtonLayer() override;

private:
    bool                    TouchBegan(engine::Touch* touch);
    void                    TouchMoved(engine::Touch* touch);
    void                    TouchEnded(engine::Touch* touch);

    void                    Unpress();                  // back to the normal image, not pressed

    // how far a finger may move and still tap (design units)
    static constexpr float  kTapSlop = 10;

    Callback                fnCallback;
    bool                    bPressed = false;
    bool                    bTouchEnable = true;
    engine::Vec2            ptTouchStart;               // world space
    engine::RefPtr<engine::EventListenerTouchOneByOne> pTouchListener;   // while on the scene
};
