// Geometry — points, sizes, rectangles, colours and 2D affine transforms in design units.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2  operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2  operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2  operator*(float s) const { return {x * s, y * s}; }
    Vec2&           operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2&           operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool  operator==(const Vec2&) const = default;
    float           length() const { return std::sqrt(x * x + y * y); }
    float           distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool  operator==(const Size&) const = default;
};

// Spans from origin to origin plus size. The tests below assume sizes that are not negative: with
// width -5, getMaxX lies left of getMinX and containsPoint accepts no point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    // edges count as inside, as a touch on a button's border should
    constexpr bool  containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool  intersectsRect(const Rect& r) const {
        // Apart only when one ends strictly before the other begins, so shared edges count as
        // meeting: x ranges 0 to 10 and 10 to 20 overlap here, if the y ranges do too.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
                 getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
    constexpr bool  operator==(const Rect&) const = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2  apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this transform applied after `inner`
    constexpr AffineTransform after(const AffineTransform& t) const {
        // The inner transform acts first. If this one doubles (a = d = 2) and t moves x by 5, tx
        // becomes 2*5 + 0 = 10, so x = 1 goes to 6 and then to 12. The other order would give 7.
        return {a * t.a + c * t.b, b * t.a + d * t.b, a * t.c + c * t.d, b * t.c + d * t.d,
                a * t.tx + c * t.ty + tx, b * t.tx + d * t.ty + ty};
    }
    AffineTransform inverse() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane has no inverse; identity is returned in place of
        // dividing by zero.
        if (det == 0) return identity();
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is the old one put through the inverted matrix and negated: for a = d =
        // 2 and tx = 10, ia is 0.5 and the new tx is -5, which takes 12 back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect            applyToRect(const Rect& r) const {
        // Rotation or skew can make any corner the extreme one, so all four are mapped; the result
        // is the upright box around them.
        const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                           apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vec2& q : p) {
            minX = std::min(minX, q.x); maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y); maxY = std::max(maxY, q.y);
        }
        // Taken from min and max, so mirroring keeps the size positive: with a = -1, x from 1 to 3
        // becomes -3 to -1, width 2.
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

} // namespace engine
