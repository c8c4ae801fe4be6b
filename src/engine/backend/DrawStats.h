// DrawStats — what drawing asked of the rasteriser, and a frame's SDL calls kept for replaying.
//
// Pixels are counted on the target: each triangle's area inside the clip, split by whether it was
// drawn with blending (read, mix, write) or without (write only).
#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

struct DrawStats {
    int                 calls = 0;                  // SDL_RenderGeometry calls
    double              blendedPixels = 0;
    double              opaquePixels = 0;
};

// one SDL_RenderGeometry call as it was made
struct RecordedDraw {
    SDL_Texture*        texture = nullptr;
    SDL_BlendMode       blend = SDL_BLENDMODE_BLEND;
    bool                nearest = false;
    bool                clipped = false;
    SDL_Rect            clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int>    indices;
};

// the area of triangle abc inside `clip`, in square pixels
double clippedTriangleArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Rect& clip);

} // namespace engine
