/*
 * Makes touch listeners through the shared autoreleasing helper; registering one retains it.
 */
#include "engine/events/EventListenerTouch.h"

#include "engine/scene/Create.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

} // namespace engine
