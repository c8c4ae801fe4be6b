/*
 * Makes autoreleased scenes whose content size is taken from the director when init runs.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Create.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace engine
