// EventListenerTouchOneByOne — touches one at a time; claiming one in began gets the rest of it.
#pragma once

#include "engine/events/EventListener.h"

#include <functional>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool                init() { return true; }

    // a swallowing listener that claims a touch hides its began from the listeners after it
    void                setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool                isSwallowTouches() const { return swallow_; }

    // callbacks: began returns true to claim the touch
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

                        EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

private:
    bool                swallow_ = false;
};

} // namespace engine
