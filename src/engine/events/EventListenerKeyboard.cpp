/*
 * Makes keyboard listeners through the shared autoreleasing helper; registering one retains it.
 */
#include "engine/events/EventListenerKeyboard.h"

#include "engine/scene/Create.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

} // namespace engine
