// Layer — a full-screen grouping node, the size of the visible area.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer*       create();
    bool                init() override;
};

} // namespace engine
