/*
 * Measures how much area draws cover and copies draws so they can outlive the call. Each triangle
 * is cut against the clip rectangle one edge at a time, and the areas left are summed into blended
 * or opaque totals. Counting uses the triangles as drawn, while recording keeps those sent.
 */
#include "engine/backend/DrawStats.h"

#include <cmath>

namespace engine {

namespace {

// a convex polygon of at most 3 + 4 corners (a triangle cut by four edges)
struct Polygon {
    // Each cut of a convex shape adds at most one corner, so a triangle ends with at most seven.
    SDL_FPoint          p[8];
    int                 n = 0;
};

// keeps the part of `in` where side(point) >= 0; `cut` finds where an edge crosses the line
template <typename Side>
Polygon keep(const Polygon& in, Side side) {
    Polygon out;
    for (int i = 0; i < in.n; ++i) {
        const SDL_FPoint& a = in.p[i];
        const SDL_FPoint& b = in.p[(i + 1) % in.n];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) out.p[out.n++] = a;
        if ((sa >= 0) != (sb >= 0)) {
            // The signs differ here, so the divisor is never zero: sa = -2 and sb = 6 give t =
            // 0.25.
            const float t = sa / (sa - sb);
            out.p[out.n++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
    }
    return out;
}

} // namespace

double clippedTriangleArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Rect& clip) {
    Polygon poly;
    poly.p[0] = a;
    poly.p[1] = b;
    poly.p[2] = c;
    poly.n = 3;
    const float x0 = static_cast<float>(clip.x), x1 = static_cast<float>(clip.x + clip.w);
    const float y0 = static_cast<float>(clip.y), y1 = static_cast<float>(clip.y + clip.h);
    poly = keep(poly, [x0](SDL_FPoint p) { return p.x - x0; });
    poly = keep(poly, [x1](SDL_FPoint p) { return x1 - p.x; });
    poly = keep(poly, [y0](SDL_FPoint p) { return p.y - y0; });
    poly = keep(poly, [y1](SDL_FPoint p) { return y1 - p.y; });
    double twice = 0;
    // When nothing is left, n is 0 and the loop body, with its modulo by n, never runs.
    for (int i = 0; i < poly.n; ++i) {
        const SDL_FPoint& p = poly.p[i];
        const SDL_FPoint& q = poly.p[(i + 1) % poly.n];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    // The sum's sign follows the winding, so either corner order gives the same area.
    return std::fabs(twice) / 2;
}

void DrawStats::add(const DrawCall& call) {
    ++calls;
    SDL_Rect clip{0, 0, call.targetWidth, call.targetHeight};
    if (call.clip) SDL_IntersectRect(call.clip, &clip, &clip);
    const TriangleList& drawn = call.drawn;
    const int corners = drawn.indices ? drawn.indexCount : drawn.vertexCount;
    double area = 0;
    for (int i = 0; i + 2 < corners; i += 3) {
        const auto at = [&](int k) { return drawn.vertices[drawn.indices ? drawn.indices[i + k] : i + k].position; };
        // Overlapping triangles each add their full area, so overdraw is counted.
        area += clippedTriangleArea(at(0), at(1), at(2), clip);
    }
    (call.blend == SDL_BLENDMODE_NONE ? opaquePixels : blendedPixels) += area;
}

RecordedDraw RecordedDraw::of(const DrawCall& call) {
    RecordedDraw copy;
    // Only the handle is copied, so the texture must still exist at replay.
    copy.texture = call.texture;
    copy.blend = call.blend;
    copy.nearest = call.nearest;
    copy.clipped = call.clip != nullptr;
    if (call.clip) copy.clip = *call.clip;
    copy.vertices.assign(call.sent.vertices, call.sent.vertices + call.sent.vertexCount);
    if (call.sent.indices) copy.indices.assign(call.sent.indices, call.sent.indices + call.sent.indexCount);
    return copy;
}

} // namespace engine
