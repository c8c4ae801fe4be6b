// KeptPart — a draw's triangles moved onto the part of an image that its texture keeps.
//
// A texture may hold only the box around what shows of its image (every texel outside it is fully
// transparent and changes no pixel), or one texel of an image of one colour. SDL takes texture
// coordinates only within the texture, so a draw is cut to the kept box in texture space (what is
// cut away would have read transparent texels only) and its coordinates are moved onto that box.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

struct KeptPart {
    SDL_Rect            box;                    // in texels of the whole image
    SDL_Point           whole;                  // the whole image's size in texels
    bool                uniform;                // one colour: every point reads the one kept texel
};

// the triangles (`indices` may be null: the vertices in threes) as they draw on the kept part, into
// `vertices` and `indices` (cleared first; the indices always given)
void                    drawOnKeptPart(const KeptPart& part, const SDL_Vertex* from, int vertexCount, const int* fromIndices,
                                       int indexCount, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

} // namespace engine
