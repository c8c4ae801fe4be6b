// Renderer — what a node draws through: textured triangles and clip rectangles.
//
// Positions are design units in world space (origin bottom-left, y up); the backend maps them
// to the pixels of whatever it draws into. uv runs 0..1 across the texture, v down from its top.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };

struct Vertex {
    Vec2    position;
    Color4B color;
    Vec2    uv;
};

class Renderer {
public:
    virtual         ~Renderer() = default;

    // triangles; a null texture fills with the vertex colours
    virtual void    drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha) = 0;

    // clipping: each clip is intersected with the one around it
    virtual void    pushClip(const Rect& worldRect) = 0;
    virtual void    popClip() = 0;
};

// The quad every image-like node draws: `local` (node space) mapped through `toWorld`, showing
// `uv` of the texture (top-left, size), mirrored by the flips.
inline void drawQuad(Renderer& renderer, const Texture* texture, const AffineTransform& toWorld, const Rect& local,
                     const Rect& uv, Color4B color, bool flipX = false, bool flipY = false,
                     BlendMode blend = BlendMode::Alpha) {
    float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    // bottom-left, bottom-right, top-right, top-left; v grows downwards in the texture
    const Vertex quad[4] = {
        {toWorld.apply({local.getMinX(), local.getMinY()}), color, {u0, v1}},
        {toWorld.apply({local.getMaxX(), local.getMinY()}), color, {u1, v1}},
        {toWorld.apply({local.getMaxX(), local.getMaxY()}), color, {u1, v0}},
        {toWorld.apply({local.getMinX(), local.getMaxY()}), color, {u0, v0}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture, quad, 4, kIndices, 6, blend);
}

// colour and opacity as one vertex colour
constexpr Color4B vertexColor(Color3B color, uint8_t opacity) { return {color.r, color.g, color.b, opacity}; }

} // namespace engine
