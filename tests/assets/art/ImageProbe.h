// ImageProbe — pixel reads over a rendered image, for comparing drawings in the art tests.
#pragma once

#include "Canvas.h"
#include "Generator.h"
#include "Manifest.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace arttest {

struct Pixel { double r, g, b, a; };

// premultiplied ARGB32 read back as straight-alpha 0..1 channels
inline Pixel pixelAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint32_t v = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    const double a = ((v >> 24) & 255) / 255.0;
    if (a == 0) return {0, 0, 0, 0};
    return {((v >> 16) & 255) / 255.0 / a, ((v >> 8) & 255) / 255.0 / a, (v & 255) / 255.0 / a, a};
}

// mean absolute difference of premultiplied channels over a region (0 = identical, 1 = opposite)
inline double regionDifference(cairo_surface_t* a, cairo_surface_t* b, int x0, int y0, int x1, int y1,
                               int shiftB = 0) {
    double sum = 0;
    long count = 0;
    const int width = cairo_image_surface_get_width(b);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Pixel p = pixelAt(a, x, y), q = pixelAt(b, ((x + shiftB) % width + width) % width, y);
            sum += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                   std::abs(p.b * p.a - q.b * q.a) + std::abs(p.a - q.a);
            ++count;
        }
    return count ? sum / (4.0 * count) : 0;
}

inline double difference(cairo_surface_t* a, cairo_surface_t* b) {
    return regionDifference(a, b, 0, 0, cairo_image_surface_get_width(a), cairo_image_surface_get_height(a));
}

// share of pixels that are not fully transparent
inline double coverage(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    long opaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) opaque += pixelAt(s, x, y).a > 0.05;
    return static_cast<double>(opaque) / (w * h);
}

} // namespace arttest
