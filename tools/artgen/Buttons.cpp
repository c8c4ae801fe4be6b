// Buttons: a raised face with a darker base; the pressed image sinks into the base and darkens, the disabled
// one greys out. The face carries an icon, a caption, both, or nothing when the game lays its own labels on it.
#include "Draw.h"
#include "Icons.h"
#include "Painters.h"

#include <algorithm>

namespace artgen {

namespace {

// Only builds the path; the caller fills, strokes or clips it. A circle stretches to the w by h
// box, so an oblong button becomes an oval, and radius counts only for the rect shape.
void facePath(cairo_t* cr, const std::string& shape, double x, double y, double w, double h, double radius) {
    if (shape == "circle") ellipsePath(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    else if (shape == "pill") roundRectPath(cr, x, y, w, h, h / 2);
    else roundRectPath(cr, x, y, w, h, radius);
}

// kind "button": shape=pill|rect|circle colour state=normal|pressed|disabled icon caption layout=stack|row
void paintButton(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const std::string shape = job.p.choice("shape", {"rect", "pill", "circle"});
    const std::string state = job.p.choice("state", {"normal", "pressed", "disabled"});
    Rgba c = job.p.colour("colour", {0.98, 0.55, 0.25, 1});
    const double radius = job.p.number("radius", std::min(w, h) * 0.28);
    const double line = job.p.number("line", std::clamp(std::min(w, h) * 0.05, 1.5, 2.6));
    const double depth = std::clamp(h * 0.08, 2.0, 5.0);

    // The state tint comes before any drawing because the base, outline and text outline are all
    // derived from c.
    if (state == "disabled") c = mix(c, {0.62, 0.62, 0.68, 1}, 0.8);
    if (state == "pressed") c = darken(c, 0.12);
    const double sink = state == "pressed" ? depth * 0.8 : 0;

    const double fx = line / 2, fy = line / 2 + sink, fw = w - line, fh = h - line - depth;
    // base under the face
    facePath(cr, shape, fx, line / 2 + depth, fw, fh, radius);
    setColour(cr, darken(c, 0.38));
    cairo_fill_preserve(cr);
    setColour(cr, ink(c));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    facePath(cr, shape, fx, fy, fw, fh, radius);
    paintShaded(cr, c, line);
    if (state != "pressed") {
        // The clip holds the gloss inside the face, and the restore must follow or the icon and
        // caption would be clipped too.
        cairo_save(cr);
        facePath(cr, shape, fx, fy, fw, fh, radius);
        cairo_clip(cr);
        gloss(cr, fx + fw * 0.08, fy + line, fw * 0.84, fh * 0.42, state == "disabled" ? 0.2 : 0.4);
        cairo_restore(cr);
    }

    const std::string icon = job.p.text("icon");
    const std::string caption = job.p.text("caption");
    const std::string layout = job.p.choice("layout", {w > h * 1.6 ? "row" : "stack", "stack", "row"});
    const double cy = fy + fh / 2;
    TextStyle text;
    text.size = job.p.number("textsize", std::min(fh * 0.42, 20.0));
    text.outline = ink(c);
    text.outlineWidth = std::max(2.0, text.size * 0.22);
    if (state == "disabled") text.fill = {0.92, 0.92, 0.95, 1};

    // A stacked icon shrinks to 0.56 of the face height: centred at 0.38 it spans 0.10 to 0.66,
    // leaving the lower part for the caption at 0.8.
    const double iconScale = job.p.number("iconsize", caption.empty() ? 0.7 : layout == "stack" ? 0.56 : 0.7);
    const double iconSide = fh * iconScale;
    if (!icon.empty() && caption.empty()) {
        const double ix = w * job.p.number("iconx", 0.5), iy = fy + fh * job.p.number("icony", 0.5);
        if (!drawIcon(cr, icon, ix, iy, iconSide)) job.p.fail("unknown icon " + icon);
    } else if (!icon.empty() && layout == "stack") {
        if (!drawIcon(cr, icon, w / 2, fy + fh * 0.38, iconSide)) job.p.fail("unknown icon " + icon);
        drawCaption(cr, caption, w / 2, fy + fh * 0.8, fw * 0.88, text);
    } else if (!icon.empty()) {
        const double ix = fx + fh * 0.55;
        if (!drawIcon(cr, icon, ix, cy, iconSide)) job.p.fail("unknown icon " + icon);
        const double left = ix + iconSide / 2;
        // The caption is centred in what the icon leaves. With fx 1, fw 200, fh 40 and iconScale
        // 0.7, left is 37, the centre 115 and the width limit 152, so text stays within 39 to 191.
        drawCaption(cr, caption, (left + fx + fw - fh * 0.2) / 2, cy, fx + fw - left - fh * 0.3, text);
    } else if (!caption.empty()) {
        drawCaption(cr, caption, w / 2, cy, fw * 0.85, text);
    }
    const bool locked = job.p.flag("lock", false);
    if (state == "disabled" && locked) drawIcon(cr, "lock", w / 2, fy + fh * 0.22, fh * 0.28);
}

} // namespace

void addButtonPainters(PainterTable& t) { t["button"] = paintButton; }

} // namespace artgen
