// DrawObserver — what watches the SDL calls drawing makes (the benchmarks, the tests of cutting),
// and what it may keep of them: what they asked of the rasteriser, the calls for replaying.
//
// Pixels are counted on the target: each triangle's area inside the clip, split by whether it was
// drawn with blending (read, mix, write) or without (write only).
#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// triangles as SDL_RenderGeometry takes them
struct TriangleList {
    const SDL_Vertex*   vertices;
    int                 vertexCount;
    const int*          indices;                    // null: the vertices in threes
    int                 indexCount;
};

// one SDL_RenderGeometry call as a target makes it: the triangles as drawn, and as sent (an image
// that keeps only a part of itself gets them moved onto that part)
struct DrawCall {
    SDL_Texture*        texture;                    // null: a colour fill
    SDL_BlendMode       blend;
    bool                nearest;
    const SDL_Rect*     clip;                       // null: none
    int                 targetWidth, targetHeight;  // pixels
    TriangleList        drawn;
    TriangleList        sent;
};

// told of every call drawing makes, once it is made
class DrawObserver {
public:
    virtual             ~DrawObserver() = default;
    virtual void        drawn(const DrawCall& call) = 0;
};

// what calls asked of the rasteriser
struct DrawStats {
    int                 calls = 0;                  // SDL_RenderGeometry calls
    double              blendedPixels = 0;
    double              opaquePixels = 0;

    void                add(const DrawCall& call);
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

    static RecordedDraw of(const DrawCall& call);
};

// the area of triangle abc inside `clip`, in square pixels
double clippedTriangleArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Rect& clip);

} // namespace engine
