/*
 * Rewrites a draw made for a whole image so that it works on a texture holding only a box of it.
 * An image of one colour, or a draw whose texture coordinates all lie in the box, keeps its
 * vertices and only has its coordinates remapped. Otherwise each triangle is cut to the box in
 * texel space and sent out as a fan of smaller ones. The output vectors are cleared first, so the
 * input must not point into them.
 */
#include "engine/backend/KeptPart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// a corner with its texture coordinates in texels of the whole image
struct Corner {
    SDL_Vertex          vertex;
    double              s, t;
};

// Rounds to the nearest value: 10 and 20 at k = 0.25 give 12.5, stored as 13. k must stay within 0
// to 1 or the result could leave the byte's range.
Uint8 mix(Uint8 a, Uint8 b, double k) {
    return static_cast<Uint8>(std::lround(a + (static_cast<double>(b) - a) * k));
}

// Position, colour and texel coordinates all move by the same k, so the new corner lies on the old
// edge and the image does not shift across the triangle.
Corner between(const Corner& a, const Corner& b, double k) {
    Corner c;
    const auto along = [k](float p, float q) { return static_cast<float>(p + (static_cast<double>(q) - p) * k); };
    c.vertex.position = {along(a.vertex.position.x, b.vertex.position.x), along(a.vertex.position.y, b.vertex.position.y)};
    c.vertex.color = {mix(a.vertex.color.r, b.vertex.color.r, k), mix(a.vertex.color.g, b.vertex.color.g, k),
                      mix(a.vertex.color.b, b.vertex.color.b, k), mix(a.vertex.color.a, b.vertex.color.a, k)};
    c.s = a.s + (b.s - a.s) * k;
    c.t = a.t + (b.t - a.t) * k;
    return c;
}

// a triangle cut by four lines has at most seven corners
using Polygon = std::array<Corner, 8>;

// keeps the side of the line where inside(corner) >= 0
template <typename Inside>
int cut(const Polygon& in, int count, Polygon& out, Inside inside) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[static_cast<std::size_t>(i)];
        const Corner& b = in[static_cast<std::size_t>((i + 1) % count)];
        const double da = inside(a), db = inside(b);
        if (da >= 0) out[static_cast<std::size_t>(n++)] = a;
        // Opposite signs keep the divisor away from zero and k within 0 to 1: distances 2 and -6
        // give k = 0.25.
        if ((da >= 0) != (db >= 0)) out[static_cast<std::size_t>(n++)] = between(a, b, da / (da - db));
    }
    return n;
}

} // namespace

void drawOnKeptPart(const KeptPart& part, const SDL_Vertex* from, int vertexCount, const int* fromIndices,
                    int indexCount, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    vertices.clear();
    indices.clear();
    const int corners = fromIndices ? indexCount : vertexCount;
    const auto cornerAt = [&](int i) { return fromIndices ? fromIndices[i] : i; };
    const auto givenIndices = [&] {
        for (int i = 0; i < corners; ++i) indices.push_back(cornerAt(i));
    };
    if (part.uniform) {
        // every point of it is the colour of the one texel kept
        vertices.assign(from, from + vertexCount);
        for (SDL_Vertex& v : vertices) v.tex_coord = {0.5f, 0.5f};
        givenIndices();
        return;
    }
    const double w = part.whole.x, h = part.whole.y;
    const double x0 = part.box.x, x1 = part.box.x + part.box.w, y0 = part.box.y, y1 = part.box.y + part.box.h;
    // From texels of the whole image to 0..1 on the box: with the box starting at 100 and 50 wide,
    // s = 125 becomes 0.5. The clamp absorbs rounding at corners that were cut exactly onto an
    // edge.
    const auto onPart = [&](double s, double t) {
        return SDL_FPoint{static_cast<float>(std::clamp((s - x0) / part.box.w, 0.0, 1.0)),
                          static_cast<float>(std::clamp((t - y0) / part.box.h, 0.0, 1.0))};
    };
    const bool inside = std::all_of(from, from + vertexCount, [&](const SDL_Vertex& v) {
        const double s = v.tex_coord.x * w, t = v.tex_coord.y * h;
        return s >= x0 && s <= x1 && t >= y0 && t <= y1;
    });
    if (inside) {
        vertices.assign(from, from + vertexCount);
        for (SDL_Vertex& v : vertices) v.tex_coord = onPart(v.tex_coord.x * w, v.tex_coord.y * h);
        givenIndices();
        return;
    }
    for (int i = 0; i + 2 < corners; i += 3) {
        Polygon a{}, b{};
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& v = from[cornerAt(i + k)];
            a[static_cast<std::size_t>(k)] = {v, v.tex_coord.x * w, v.tex_coord.y * h};
        }
        // The two buffers swap roles because a cut reads its input while writing its output; after
        // four cuts the result is back in a.
        int n = cut(a, 3, b, [&](const Corner& c) { return c.s - x0; });
        n = cut(b, n, a, [&](const Corner& c) { return x1 - c.s; });
        n = cut(a, n, b, [&](const Corner& c) { return c.t - y0; });
        n = cut(b, n, a, [&](const Corner& c) { return y1 - c.t; });
        // Nothing of this triangle reads from the box, so it adds no vertices or indices.
        if (n < 3) continue;
        const int first = static_cast<int>(vertices.size());
        for (int k = 0; k < n; ++k) {
            SDL_Vertex v = a[static_cast<std::size_t>(k)].vertex;
            v.tex_coord = onPart(a[static_cast<std::size_t>(k)].s, a[static_cast<std::size_t>(k)].t);
            vertices.push_back(v);
        }
        // The cut polygon is convex, so a fan from its first corner covers it: five corners give
        // 0-1-2, 0-2-3 and 0-3-4, offset by first.
        for (int k = 1; k + 1 < n; ++k) {
            indices.push_back(first);
            indices.push_back(first + k);
            indices.push_back(first + k + 1);
        }
    }
}

} // namespace engine
