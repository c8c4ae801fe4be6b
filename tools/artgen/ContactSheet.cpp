/*
 * Lays the chosen manifest images out in a grid and writes it as one PNG. The entries are filtered
 * by name first, because their number fixes the rows and columns and so the size of the canvas.
 * Each image is then read from disk, shrunk if needed, centred in its cell over a checkerboard and
 * captioned. Problems collect in the caller's error list.
 */
#include "ContactSheet.h"

#include "Canvas.h"
#include "Draw.h"

#include <algorithm>
#include <filesystem>

namespace artgen {

namespace {

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double square = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Squares at the right and bottom may reach past the area; the clip cuts them off.
    for (int row = 0; row * square < h; ++row)
        for (int col = 0; col * square < w; ++col) {
            const double shade = (row + col) % 2 ? 0.78 : 0.93;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

} // namespace

bool writeContactSheet(const Manifest& manifest, const SheetOptions& options, std::vector<std::string>& errors) {
    // Holds pointers into manifest.images, which must stay unchanged while the sheet is drawn.
    std::vector<const ImageEntry*> shown;
    for (const auto& entry : manifest.images)
        if (options.only.empty() || entry.name.find(options.only) != std::string::npos) shown.push_back(&entry);
    if (shown.empty()) {
        errors.push_back("no image to show");
        return false;
    }
    // Three images with 16 columns asked for give a sheet 3 wide, and a setting of 0 or less
    // becomes 1, which keeps the divisions below valid.
    const int columns = std::max(1, std::min<int>(options.columns, static_cast<int>(shown.size())));
    // Rounds up, so 17 images in 16 columns take 2 rows.
    const int rows = static_cast<int>((shown.size() + columns - 1) / columns);
    const double pad = 6, caption = 16, cellW = options.cell + 2 * pad, cellH = options.cell + 2 * pad + caption;

    Canvas sheet(columns * cellW, rows * cellH, 1.0);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.32, 0.30, 0.36);
    cairo_paint(cr);

    for (size_t i = 0; i < shown.size(); ++i) {
        const ImageEntry& entry = *shown[i];
        const double x = (i % columns) * cellW + pad, y = (i / columns) * cellH + pad;
        const auto path = std::filesystem::path(options.imageDir) / entry.name;
        SurfacePtr image = readPng(path.string());
        // An unreadable image leaves a red box and an error entry, and the loop goes on.
        if (!image) {
            errors.push_back("missing image " + path.string());
            cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
            cairo_rectangle(cr, x, y, options.cell, options.cell);
            cairo_fill(cr);
        } else {
            const double iw = cairo_image_surface_get_width(image.get());
            const double ih = cairo_image_surface_get_height(image.get());
            // The limit of 1.0 keeps small images at their own size. In a cell of 120, a 240 x 60
            // image is halved to 120 x 30 and moved down by 45.
            const double scale = std::min(1.0, std::min(options.cell / iw, options.cell / ih));
            const double dw = iw * scale, dh = ih * scale;
            const double dx = x + (options.cell - dw) / 2, dy = y + (options.cell - dh) / 2;
            checkerboard(cr, dx, dy, dw, dh);
            cairo_save(cr);
            cairo_translate(cr, dx, dy);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image.get(), 0, 0);
            // The filter belongs to the source pattern, so it is set after the surface has become
            // the source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        TextStyle label;
        label.size = 10;
        label.bold = false;
        label.outlineWidth = 0;
        label.fill = {0.95, 0.95, 0.95, 1};
        drawCaption(cr, entry.name, x + options.cell / 2, y + options.cell + caption / 2 + 2, cellW - 2, label);
    }
    std::string error;
    if (!sheet.writePng(options.outFile, error)) {
        errors.push_back(error);
        return false;
    }
    // Also reached when images were missing, so a caller has to look at errors as well as the
    // result.
    return true;
}

} // namespace artgen
