// Scene — the root of what the director shows; fills the visible size.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene*       create();
    bool                init() override;
};

} // namespace engine
