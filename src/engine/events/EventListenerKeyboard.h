// EventListenerKeyboard — key presses and releases.
#pragma once

#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"

#include <functional>

namespace engine {

class Event;

// Either callback may stay empty: the dispatcher then passes on to the next listener.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool                init() { return true; }

    // callbacks
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

                        // The dispatcher casts to this class on the strength of this type value
                        // alone.
                        EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

} // namespace engine
