// Create — the create() helper every engine object factory shares.
//
// A new object is init()ed and handed to the autorelease pool; one that fails to init is
// released and the caller gets nullptr.
#pragma once

#include <utility>

namespace engine {

template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
