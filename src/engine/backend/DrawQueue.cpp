#include "engine/backend/DrawQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kQuadOrder[6] = {0, 1, 2, 0, 2, 3};
constexpr float kSlack = 1e-4f;         // rounding allowed when telling a parallelogram
constexpr std::size_t kMostCovers = 32;

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
bool isEmpty(const SDL_FRect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_FRect intersect(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect toFloat(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool contains(const SDL_FRect& outer, const SDL_FRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Pixels by their centres (c + 0.5). `reach` is every pixel a span [from, to] can touch, a pixel
// to spare either side; `inside` only the pixels whose centres lie strictly within it.
void reach(float from, float to, int& first, int& end) {
    first = static_cast<int>(std::floor(from - 0.5f));
    end = static_cast<int>(std::ceil(to - 0.5f)) + 1;
}
void inside(float from, float to, int& first, int& end) {
    first = static_cast<int>(std::floor(from - 0.5f)) + 1;
    end = static_cast<int>(std::ceil(to - 0.5f));
}

SDL_Rect reachOf(const SDL_FRect& r) {
    int x0, x1, y0, y1;
    reach(r.x, r.x + r.w, x0, x1);
    reach(r.y, r.y + r.h, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect insideOf(const SDL_FRect& r) {
    int x0, x1, y0, y1;
    inside(r.x, r.x + r.w, x0, x1);
    inside(r.y, r.y + r.h, y0, y1);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// where along a side running from `from` (texture coordinate a) to `to` (b) the texture reads
// [lo, hi]; false when it never does
bool spanOf(float from, float to, float a, float b, float lo, float hi, float& p0, float& p1) {
    if (a == b) {
        p0 = std::min(from, to);
        p1 = std::max(from, to);
        return a >= lo && a <= hi;
    }
    p0 = from + (to - from) * (lo - a) / (b - a);
    p1 = from + (to - from) * (hi - a) / (b - a);
    if (p0 > p1) std::swap(p0, p1);
    p0 = std::max(p0, std::min(from, to));
    p1 = std::min(p1, std::max(from, to));
    return p1 > p0;
}

// two spans leave no pixel centre between them: they overlap, touch, or the gap holds none
bool meet(float a0, float a1, float b0, float b1) {
    const float gapFrom = std::min(a1, b1), gapTo = std::max(a0, b0);
    return gapTo <= gapFrom || std::ceil(gapFrom - 0.5f) > std::floor(gapTo - 0.5f);
}

bool near(float a, float b) { return std::fabs(a - b) <= kSlack; }

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool whole(float x) { return std::fabs(x - std::round(x)) <= 1e-3f; }

// Along one axis, pixels [from, to] read texels [t0, t1] (in texels): every pixel centre lands on a
// texel centre when one pixel reads one texel and the two grids are offset by a whole number.
bool texelsOnPixels(float from, float to, float t0, float t1) {
    const float length = to - from;
    if (std::fabs(std::fabs(t1 - t0) - std::fabs(length)) > 1e-3f || length == 0) return false;
    const float step = (t1 - t0) / length;   // +1 or -1
    return whole(t0 - from * step);
}

// a colour channel of an image tinted by a vertex colour, when the product is a whole channel value
// (a shader multiplies the two as fractions: only then does a fill of the product give the same pixel)
bool exactProduct(Uint8 vertex, Uint8 texel, Uint8& product) {
    if (vertex != 0 && vertex != 255 && texel != 0 && texel != 255) return false;
    product = static_cast<Uint8>(vertex * texel / 255);
    return true;
}

} // namespace

// ---- adding -------------------------------------------------------------------------------

void DrawQueue::add(const SdlTexture* texture, const TextureCoverage* coverage, bool additive,
                    const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                    const SDL_Rect* clip, SDL_Point texels) {
    if (!vertices || vertexCount <= 0) return;
    Raw raw{texture, coverage, additive, static_cast<int>(vertices_.size()), vertexCount,
            static_cast<int>(indices_.size()), indices ? indexCount : 0, clip != nullptr, clip ? *clip : SDL_Rect{}, texels};
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices) indices_.insert(indices_.end(), indices, indices + indexCount);
    raws_.push_back(raw);
}

// what one draw becomes once what its image covers is known
void DrawQueue::place(const Raw& raw) {
    Entry entry{};
    entry.texture = raw.texture;
    entry.firstVertex = raw.firstVertex;
    entry.vertexCount = raw.vertexCount;
    entry.firstIndex = raw.firstIndex;
    entry.indexCount = raw.indexCount;
    if (!cut_) {
        entry.blend = raw.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        entry.area = raw.clipped ? raw.clip : SDL_Rect{0, 0, width_, height_};
        entries_.push_back(entry);
        return;
    }
    const SDL_Vertex* vertices = vertices_.data() + raw.firstVertex;
    const int vertexCount = raw.vertexCount;
    const TextureCoverage& coverage = *raw.coverage;
    // nothing fully transparent: no colour that shows, or an image with no pixel that does
    bool shows = false, solid = true;
    for (int i = 0; i < vertexCount; ++i) {
        shows = shows || vertices[i].color.a > 0;
        solid = solid && vertices[i].color.a == 255;
    }
    if (!shows || coverage.visible.size.width <= 0 || coverage.visible.size.height <= 0) return;

    // the pixels it can touch: inside its clip, the target and its own bounds
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    SDL_Rect area = intersect(reachOf({x0, y0, x1 - x0, y1 - y0}), {0, 0, width_, height_});
    if (raw.clipped) area = intersect(area, raw.clip);
    if (isEmpty(area)) return;

    const Rect& opaque = coverage.opaque;
    const bool opaqueImage =
        opaque.getMinX() <= 0 && opaque.getMinY() <= 0 && opaque.getMaxX() >= 1 && opaque.getMaxY() >= 1;
    const bool additive = raw.additive;
    entry.blend = additive ? SDL_BLENDMODE_ADD : solid && opaqueImage ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    entry.area = area;
    const int* indices = raw.indexCount > 0 ? indices_.data() + raw.firstIndex : nullptr;
    const int indexCount = raw.indexCount;
    if (vertexCount == 4 && indices && indexCount == 6 && std::equal(indices, indices + 6, kQuadOrder)) {
        addImageQuad(entry, coverage, solid, additive, raw.texels, vertices);
        return;
    }
    push(entry);
}

// An upright image quad (its sides along the pixel axes, the texture along its sides, one colour)
// keeps only the rows and columns that read a texel that shows, and its opaque rows go unblended
// between blended ones. Any other quad goes whole.
void DrawQueue::addImageQuad(Entry entry, const TextureCoverage& coverage, bool solid, bool additive,
                             SDL_Point texels, const SDL_Vertex* v) {
    const bool upright = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                         v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x;
    const bool textureAlong = near(v[0].tex_coord.y, v[1].tex_coord.y) && near(v[3].tex_coord.y, v[2].tex_coord.y) &&
                              near(v[0].tex_coord.x, v[3].tex_coord.x) && near(v[1].tex_coord.x, v[2].tex_coord.x);
    const bool oneColour = sameColour(v[0].color, v[1].color) && sameColour(v[0].color, v[2].color) &&
                           sameColour(v[0].color, v[3].color);
    if (!upright || !textureAlong || !oneColour) {
        push(entry);
        return;
    }
    SDL_Vertex quad[4];
    std::copy(v, v + 4, quad);
    v = quad;   // a fill adds vertices of its own, which may move the queue's
    if (!fillInstead(entry, coverage, v) && texels.x > 0 && texels.y > 0) {
        const float tw = static_cast<float>(texels.x), th = static_cast<float>(texels.y);
        entry.nearest = texelsOnPixels(v[0].position.x, v[1].position.x, v[0].tex_coord.x * tw, v[1].tex_coord.x * tw) &&
                        texelsOnPixels(v[0].position.y, v[3].position.y, v[0].tex_coord.y * th, v[3].tex_coord.y * th);
    }
    // across: x from v0 to v1 reads u from v0's to v1's; up: y from v0 to v3 reads v likewise
    const float left = v[0].position.x, right = v[1].position.x, bottom = v[0].position.y, top = v[3].position.y;
    const float u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x, w0 = v[0].tex_coord.y, w1 = v[3].tex_coord.y;
    const Rect& visible = coverage.visible;
    float vx0, vx1, vy0, vy1;
    if (!spanOf(left, right, u0, u1, visible.getMinX(), visible.getMaxX(), vx0, vx1) ||
        !spanOf(bottom, top, w0, w1, visible.getMinY(), visible.getMaxY(), vy0, vy1))
        return;   // nothing of it shows
    entry.area = intersect(entry.area, reachOf({vx0, vy0, vx1 - vx0, vy1 - vy0}));
    if (isEmpty(entry.area)) return;

    // the opaque rows, when they are opaque across every texel it reads
    const Rect& opaque = coverage.opaque;
    float oy0, oy1;
    if (additive || !solid || opaque.size.height <= 0 || opaque.getMinX() > std::min(u0, u1) ||
        opaque.getMaxX() < std::max(u0, u1) ||
        !spanOf(bottom, top, w0, w1, opaque.getMinY(), opaque.getMaxY(), oy0, oy1)) {
        push(entry);
        return;
    }
    int bandTop, bandEnd;
    inside(oy0, oy1, bandTop, bandEnd);
    const SDL_Rect band = intersect(entry.area, {entry.area.x, bandTop, entry.area.w, bandEnd - bandTop});
    if (band.h <= 0) {
        push(entry);
        return;
    }
    // the blended rows above and below the band, where the quad has any pixel of its own
    const float quadTop = std::min(bottom, top), quadBottom = std::max(bottom, top);
    const float quadLeft = std::min(left, right), quadRight = std::max(left, right);
    int ownTop, ownEnd;
    inside(quadTop, quadBottom, ownTop, ownEnd);
    const SDL_Rect whole = entry.area;
    Entry part = entry;
    part.blend = SDL_BLENDMODE_BLEND;
    const int aboveTop = std::max(whole.y, ownTop);
    part.area = {whole.x, aboveTop, whole.w, band.y - aboveTop};
    push(part);
    const int belowEnd = std::min(whole.y + whole.h, ownEnd);
    part.area = {whole.x, band.y + band.h, whole.w, belowEnd - band.y - band.h};
    push(part);
    // the band, which surely paints its pixels that lie inside the quad itself
    part.blend = SDL_BLENDMODE_NONE;
    part.area = band;
    part.cover = intersect(toFloat(band), SDL_FRect{quadLeft, quadTop, quadRight - quadLeft, quadBottom - quadTop});
    push(part);
}

// An image of one colour, tinted by one colour, is a fill of their product where that product is
// exact; the entry then draws its own copy of the quad without a texture.
bool DrawQueue::fillInstead(Entry& entry, const TextureCoverage& coverage, const SDL_Vertex* v) {
    if (!coverage.uniform || !entry.texture) return false;
    const Color4B& t = coverage.colour;
    SDL_Color colour;
    if (!exactProduct(v[0].color.r, t.r, colour.r) || !exactProduct(v[0].color.g, t.g, colour.g) ||
        !exactProduct(v[0].color.b, t.b, colour.b) || !exactProduct(v[0].color.a, t.a, colour.a))
        return false;
    entry.texture = nullptr;
    entry.firstVertex = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({v[i].position, colour, {0, 0}});
    entry.firstIndex = static_cast<int>(indices_.size());
    indices_.insert(indices_.end(), kQuadOrder, kQuadOrder + 6);
    return true;
}

void DrawQueue::push(const Entry& entry) {
    if (!isEmpty(entry.area)) entries_.push_back(entry);
}

// ---- hiding what is covered ---------------------------------------------------------------------

// true when covers drawn later hide all of it; else they may still take whole rows or columns off
// its area
bool DrawQueue::hidden(Entry& entry) const {
    for (const SDL_FRect& cover : covers_) {
        const SDL_Rect c = insideOf(cover);
        if (isEmpty(c)) continue;
        SDL_Rect& a = entry.area;
        if (contains(c, a)) return true;
        if (c.x <= a.x && c.x + c.w >= a.x + a.w) {   // across all its columns: rows off the top or bottom
            const int top = c.y <= a.y && c.y + c.h > a.y ? c.y + c.h : a.y;
            const int end = c.y < a.y + a.h && c.y + c.h >= a.y + a.h ? c.y : a.y + a.h;
            a = {a.x, top, a.w, std::max(0, end - top)};
        }
        if (c.y <= a.y && c.y + c.h >= a.y + a.h) {   // down all its rows: columns off either side
            const int first = c.x <= a.x && c.x + c.w > a.x ? c.x + c.w : a.x;
            const int end = c.x < a.x + a.w && c.x + c.w >= a.x + a.w ? c.x : a.x + a.w;
            a = {first, a.y, std::max(0, end - first), a.h};
        }
        if (isEmpty(a)) return true;
    }
    return false;
}

void DrawQueue::hideCovered() {
    covers_.clear();
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        Entry& entry = *it;
        if ((entry.dropped = hidden(entry))) continue;
        // rows that covers drawn later took off it are opaque all the same
        if (!isEmpty(entry.cover)) addCover(entry.cover);
    }
}

// Images that tile side by side (a scrolling background in two copies) cover together what neither
// covers alone: a cover that meets another along an edge also adds the band they share.
void DrawQueue::addCover(const SDL_FRect& cover) {
    const auto keep = [this](const SDL_FRect& r) {
        if (isEmpty(r) ||
            std::any_of(covers_.begin(), covers_.end(), [&](const SDL_FRect& c) { return contains(c, r); }))
            return;
        if (covers_.size() < kMostCovers) {
            covers_.push_back(r);
            return;
        }
        // full: the smallest cover makes room for a larger one
        const auto size = [](const SDL_FRect& a) { return a.w * a.h; };
        auto smallest = std::min_element(covers_.begin(), covers_.end(),
                                         [&](const SDL_FRect& a, const SDL_FRect& b) { return size(a) < size(b); });
        if (size(*smallest) < size(r)) *smallest = r;
    };
    const std::size_t before = covers_.size();
    for (std::size_t i = 0; i < before; ++i) {
        const SDL_FRect other = covers_[i];
        const SDL_FRect shared = intersect(cover, other);
        if (shared.h > 0 && meet(cover.x, cover.x + cover.w, other.x, other.x + other.w)) {   // side by side
            const float x0 = std::min(cover.x, other.x), x1 = std::max(cover.x + cover.w, other.x + other.w);
            keep({x0, shared.y, x1 - x0, shared.h});
        }
        if (shared.w > 0 && meet(cover.y, cover.y + cover.h, other.y, other.y + other.h)) {   // one above the other
            const float y0 = std::min(cover.y, other.y), y1 = std::max(cover.y + cover.h, other.y + other.h);
            keep({shared.x, y0, shared.w, y1 - y0});
        }
    }
    keep(cover);
}

// ---- issuing ------------------------------------------------------------------------------------

void DrawQueue::flush(const std::function<void(const ReadyDraw&)>& issue) {
    for (const Raw& raw : raws_) place(raw);
    raws_.clear();
    if (cut_) hideCovered();
    for (const Entry& entry : entries_) {
        if (entry.dropped) continue;
        issue({entry.texture, entry.blend, &entry.area, vertices_.data() + entry.firstVertex, entry.vertexCount,
               entry.indexCount > 0 ? indices_.data() + entry.firstIndex : nullptr, entry.indexCount, entry.nearest});
    }
    entries_.clear();
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
