// Touch — one finger on the screen, in design units.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    // reading
    int                 getId() const { return id_; }
    Vec2                getLocation() const { return location_; }
    Vec2                getPreviousLocation() const { return previous_; }
    Vec2                getStartLocation() const { return start_; }
    Vec2                getDelta() const { return location_ - previous_; }

    // set by the dispatcher
    void                begin(int id, Vec2 location) { id_ = id; start_ = previous_ = location_ = location; }
    void                moveTo(Vec2 location) { previous_ = location_; location_ = location; }

private:
    int                 id_ = 0;
    Vec2                location_, previous_, start_;
};

} // namespace engine
