// UnusedImages — giving back, from every cache, the images no node holds any more.
#pragma once

namespace engine {

// animations hold frames and frames hold textures, so they go in that order; whatever a node
// still shows is retained by it and stays
void                    removeUnusedImages();

} // namespace engine
