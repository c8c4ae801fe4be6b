// SampleScene — the engine's own demonstration: spinning and moving sprites, labels, a menu,
// a scrolling list and a particle burst, all from textures made in code.
#pragma once

namespace engine {

class Scene;

// needs a running backend for its textures and fonts
Scene*                  createSampleScene();

} // namespace engine
