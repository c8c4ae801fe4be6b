/*
 * Wraps a cairo image surface and its context so that drawing code works in design units while the
 * pixel size is the rounded product of size and scale. Callers check ok() after construction, draw
 * through the context, then save with writePng.
 */
#include "Canvas.h"

#include <cmath>

namespace artgen {

Canvas::Canvas(double width, double height, double scale)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(width * scale)),
                                          static_cast<int>(std::lround(height * scale)))),
      context_(cairo_create(surface_.get())) {
    cairo_scale(context_.get(), scale, scale);
}

// Cairo reports failed creation through an error object instead of null, so both statuses must be
// asked.
bool Canvas::ok() const {
    return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS &&
           cairo_status(context_.get()) == CAIRO_STATUS_SUCCESS;
}

bool Canvas::writePng(const std::string& path, std::string& error) {
    cairo_surface_flush(surface_.get());
    const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

SurfacePtr readPng(const std::string& path) {
    SurfacePtr image(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return image;
}

} // namespace artgen
