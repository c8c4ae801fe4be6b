#include "engine/backend/SurfaceCoverage.h"

#include <algorithm>

namespace engine {

namespace {
// filtering reads a texel either side of a sample: keep that much around what shows, and that much
// inside what is opaque
constexpr int kMargin = 1;
constexpr int kLeastOpaqueRows = 8;   // thinner bands are not worth a draw of their own
}

TextureCoverage coverageOf(const SDL_Surface* surface) {
    TextureCoverage coverage;
    if (!surface || surface->w <= 0 || surface->h <= 0) return coverage;
    const SDL_PixelFormat* format = surface->format;
    const int w = surface->w, h = surface->h;
    if (!SDL_ISPIXELFORMAT_INDEXED(format->format) && format->Amask == 0) {
        // no alpha at all, unless a colour key stands in for it
        if (!SDL_HasColorKey(const_cast<SDL_Surface*>(surface))) coverage.opaque = {0, 0, 1, 1};
        return coverage;
    }
    if (format->BytesPerPixel != 4 || format->Amask == 0) return coverage;

    const Uint32 alpha = format->Amask;
    const Uint32 firstTexel = *static_cast<const Uint32*>(surface->pixels);
    bool uniform = true;
    int minX = w, maxX = -1, minY = h, maxY = -1;
    int bandStart = -1, bestStart = 0, bestRows = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        int first = -1, last = -1;
        bool full = true;
        for (int x = 0; x < w; ++x) {
            const Uint32 a = row[x] & alpha;
            if (a != 0) {
                if (first < 0) first = x;
                last = x;
            }
            full = full && a == alpha;
            uniform = uniform && row[x] == firstTexel;
        }
        if (first >= 0) {
            minX = std::min(minX, first);
            maxX = std::max(maxX, last);
            minY = std::min(minY, y);
            maxY = y;
        }
        if (full && bandStart < 0) bandStart = y;
        if ((!full || y == h - 1) && bandStart >= 0) {
            const int end = full ? y + 1 : y;
            if (end - bandStart > bestRows) {
                bestStart = bandStart;
                bestRows = end - bandStart;
            }
            bandStart = -1;
        }
    }
    if (uniform) {
        coverage.uniform = true;
        SDL_GetRGBA(firstTexel, format, &coverage.colour.r, &coverage.colour.g, &coverage.colour.b, &coverage.colour.a);
    }
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (maxX < 0) {
        coverage.visible = {};   // nothing shows
        return coverage;
    }
    const int x0 = std::max(0, minX - kMargin), x1 = std::min(w, maxX + 1 + kMargin);
    const int y0 = std::max(0, minY - kMargin), y1 = std::min(h, maxY + 1 + kMargin);
    coverage.visible = {static_cast<float>(x0) / fw, static_cast<float>(y0) / fh, static_cast<float>(x1 - x0) / fw,
                        static_cast<float>(y1 - y0) / fh};
    // the band, a texel in from an edge that is not the image's own (whose texels repeat outwards)
    int top = bestStart, bottom = bestStart + bestRows;
    if (top > 0) top += kMargin;
    if (bottom < h) bottom -= kMargin;
    if (bottom - top >= kLeastOpaqueRows)
        coverage.opaque = {0, static_cast<float>(top) / fh, 1, static_cast<float>(bottom - top) / fh};
    return coverage;
}

} // namespace engine
