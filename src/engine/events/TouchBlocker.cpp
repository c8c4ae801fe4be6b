/*
 * Gives a node a swallowing touch listener that accepts whatever began reaches it, without
 * comparing the touch point with the node's bounds. A null node is ignored.
 */
#include "engine/events/TouchBlocker.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"

namespace engine {

void blockTouchesUnder(Node* node) {
    if (!node) return;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

} // namespace engine
