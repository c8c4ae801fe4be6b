/*
 * Gives the painters their basic shapes, fills, shadows and captions on a cairo context. Drawing
 * takes two steps: a path function adds a shape to the current path, then a paint function fills
 * it, outlines it if asked and clears the path. Several shapes can therefore be gathered and
 * painted as one. Outline colours come from ink(), so they follow the fill.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void setColour(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that the corner arcs cannot overlap: a 10 x 4
    // box with radius 5 gets 2 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would draw a line from the current point to the first
    // corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A scale of zero would put the cairo context into an error state, so an empty ellipse adds
    // nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore but the scale does not, so a later stroke has the same width
    // all round.
    cairo_restore(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) { ellipsePath(cr, cx, cy, r, r); }

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, starting straight up when turn is 0. Five points make
        // ten corners, 36 degrees apart.
        const double a = turn - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Starts at the bottom tip, climbs round the left lobe to the notch at cy - 0.3 s and comes back
// down the right lobe.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.15, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.15, cx, cy + s * 0.45);
    cairo_close_path(cr);
}

namespace {
// the shared end of the shaded paints: the gradient's middle and last stops, the fill, the outline
void fillGradientAndOutline(cairo_t* cr, cairo_pattern_t* g, const Rgba& base, const Rgba& last, double lineWidth) {
    // The caller has already set the stop at 0. This function takes over the pattern and destroys
    // it, which is fine after cairo_set_source because the context holds its own reference.
    cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(g, 1, last.r, last.g, last.b, last.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (lineWidth > 0) {
        setColour(cr, withAlpha(ink(base), base.a));
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}
} // namespace

void paintShaded(cairo_t* cr, const Rgba& base, double lineWidth) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The gradient spans the height of the current path, so it fits any shape. A path without
    // height gets a span of 1 so that the two ends differ.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1 > y0 ? y1 : y0 + 1);
    const Rgba top = lighten(base, 0.28), bottom = darken(base, 0.16);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    fillGradientAndOutline(cr, g, base, bottom, lineWidth);
}

void paintRound(cairo_t* cr, const Rgba& base, double cx, double cy, double r, double lineWidth) {
    // The inner circle sits up and to the left, which places the highlight there. The outer one
    // reaches slightly past r, so the darkest stop falls just outside the shape.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
    const Rgba hi = lighten(base, 0.35), lo = darken(base, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, hi.a);
    fillGradientAndOutline(cr, g, base, lo, lineWidth);
}

// A lineWidth of 0 gives a fill without an outline.
void paintFlat(cairo_t* cr, const Rgba& base, double lineWidth) {
    setColour(cr, base);
    cairo_fill_preserve(cr);
    if (lineWidth > 0) {
        setColour(cr, withAlpha(ink(base), base.a));
        cairo_set_line_width(cr, lineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// White that fades from alpha at the top to nothing at the bottom of a pill-shaped area.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    roundRectPath(cr, x, y, w, h, h / 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling a unit circle squashes the gradient together with the shape, so the shadow fades
    // evenly towards an elliptical rim.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.05, 0.15, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0.1, 0.05, 0.15, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.05, 0.15, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

bool hasHangul(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0xE0) return true;
    return false;
}

void drawCaption(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                 const TextStyle& style) {
    if (text.empty()) return;
    const std::string family = !style.family.empty() ? style.family : hasHangul(text) ? "NanumGothic" : "Noto Sans";
    cairo_save(cr);
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double size = style.size;
    cairo_text_extents_t ext;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        // Shrinks by 6 percent a round, 10 to 9.4 to 8.84, until text and outline fit. The floor
        // of 4 ends the loop, so very long text may still be wider than maxWidth.
        if (ext.width + style.outlineWidth <= maxWidth || size <= 4) break;
        size *= 0.94;
    }
    // Subtracting the bearings centres the visible glyphs on (cx, cy), not the text origin.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        setColour(cr, style.outline);
        // The outline shrinks with the text: a width of 2 becomes 1 at half the size. The fill
        // comes afterwards and covers the inner half of the stroke, which keeps the letters from
        // looking thin.
        cairo_set_line_width(cr, style.outlineWidth * size / style.size);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace artgen
