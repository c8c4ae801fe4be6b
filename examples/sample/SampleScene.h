// SampleScene — the engine's own demonstration: spinning and moving sprites, labels, a menu,
// a scrolling list and a particle burst, all from textures made in code.
#pragma once

namespace engine {
class Scene;
}

namespace sample {

// needs a running backend for its textures and fonts
engine::Scene*          createSampleScene();

} // namespace sample
