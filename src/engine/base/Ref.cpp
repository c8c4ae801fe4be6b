#include "engine/base/Ref.h"

namespace engine {

Ref::~Ref() = default;

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    // never destroyed: objects still waiting at exit stay reachable (not reported as leaks), and
    // no release runs during static destruction, when other singletons may already be gone
    static AutoreleasePool* const pool = new AutoreleasePool;
    return *pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    // releasing may autorelease more objects; those wait for the next drain
    std::vector<Ref*> batch;
    batch.swap(draining_);   // empty, with the room of the last batch, which the next list gets
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
    batch.clear();
    if (draining_.capacity() < batch.capacity()) draining_.swap(batch);
}

} // namespace engine
