// UnusedImages — giving back, from every cache, the images no node holds any more.
#pragma once

#include <cstdint>

namespace engine {

// animations hold frames and frames hold textures, so they go in that order; whatever a node
// still shows is retained by it and stays
void                    removeUnusedImages();

// how often that has run (a scene left behind, a list closed): whoever owns the heap gives the
// holes the images left back to the system after each
uint64_t                unusedImagesRemovals();

} // namespace engine
