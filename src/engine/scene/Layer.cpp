/*
 * Creates a node sized at init() to the visible area; later design-size changes leave it alone.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Create.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace engine
