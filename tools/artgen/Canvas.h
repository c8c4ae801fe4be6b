// Canvas — an ARGB cairo image in pixels with a context already scaled to design units, owned by RAII.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace artgen {

inline constexpr double kContentScale = 2.0;  // pixels per design unit (the engine's content scale)

struct SurfaceDeleter { void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); } };
struct ContextDeleter { void operator()(cairo_t* c) const { cairo_destroy(c); } };
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

class Canvas {
public:
    // a transparent image of width x height design units at the given pixels per unit
    Canvas(double width, double height, double scale = kContentScale);

    cairo_t*         cr() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int              pixelWidth() const { return cairo_image_surface_get_width(surface_.get()); }
    int              pixelHeight() const { return cairo_image_surface_get_height(surface_.get()); }
    bool             ok() const;

    // writes the image as PNG with alpha; false with a reason on failure
    bool             writePng(const std::string& path, std::string& error);

private:
    SurfacePtr surface_;
    ContextPtr context_;
};

// a PNG read back as an image surface; empty when the file cannot be read
SurfacePtr readPng(const std::string& path);

} // namespace artgen
