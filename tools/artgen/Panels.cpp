// Panels: plain fills, screen overlays, popup panels and list blocks, the top bar's value bars, badges, the
// gauge, the day boxes and the auto-coin pot with its shine and glow.
#include "Draw.h"
#include "Icons.h"
#include "Painters.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr Rgba kPanelCream{1.0, 0.96, 0.88, 1};
constexpr Rgba kGold{1.0, 0.72, 0.19, 1};

// kind "fill": the whole image one colour (transparent, black, white, a dimmer)
void paintFill(PaintJob& job) {
    setColour(job.cr, job.p.colour("colour", {0, 0, 0, 0}));
    cairo_set_operator(job.cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(job.cr);
}

// kind "vignette": soft darkening at the top and bottom of the screen behind the bars and buttons
void paintVignette(PaintJob& job) {
    const double w = job.p.width(), h = job.p.height();
    const Rgba top = job.p.colour("top", {0.1, 0.05, 0.2, 0.35});
    const Rgba bottom = job.p.colour("bottom", {0.1, 0.05, 0.2, 0.45});
    const double topH = job.p.number("topheight", 120), bottomH = job.p.number("bottomheight", 220);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, topH);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, top.r, top.g, top.b, 0);
    cairo_rectangle(job.cr, 0, 0, w, topH);
    cairo_set_source(job.cr, g);
    cairo_fill(job.cr);
    cairo_pattern_destroy(g);
    g = cairo_pattern_create_linear(0, h - bottomH, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, bottom.r, bottom.g, bottom.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(job.cr, 0, h - bottomH, w, bottomH);
    cairo_set_source(job.cr, g);
    cairo_fill(job.cr);
    cairo_pattern_destroy(g);
}

// kind "frame": the share screenshot's frame, a rounded border and a band at the bottom for the title
void paintFrame(PaintJob& job) {
    const double w = job.p.width(), h = job.p.height();
    const Rgba c = job.p.colour("colour", {1, 0.6, 0.3, 1});
    const double border = job.p.number("border", 8), band = job.p.number("band", 86);
    cairo_rectangle(job.cr, 0, 0, w, h);
    roundRectPath(job.cr, border, border, w - 2 * border, h - border - band, 14);
    cairo_set_fill_rule(job.cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColour(job.cr, c);
    cairo_fill(job.cr);
    roundRectPath(job.cr, border, border, w - 2 * border, h - border - band, 14);
    setColour(job.cr, ink(c));
    cairo_set_line_width(job.cr, 2.5);
    cairo_stroke(job.cr);
    for (int i = 0; i < 12; ++i) {
        circlePath(job.cr, 20 + i * (w - 40) / 11.0, h - band + 14, 3);
        setColour(job.cr, lighten(c, 0.5));
        cairo_fill(job.cr);
    }
    TextStyle style;
    style.size = 16;
    style.fill = kWhite;
    style.outline = ink(c);
    drawCaption(job.cr, job.p.text("caption", "#quorvel"), 78, h - band / 2 + 6, 130, style);
}

// a rounded panel with an optional header band and inner inset, in the box (x, y, w, h)
void drawPanel(PaintJob& job, double x, double y, double w, double h) {
    cairo_t* cr = job.cr;
    const Rgba c = job.p.colour("colour", kPanelCream);
    const double radius = job.p.number("radius", 14), line = job.p.number("line", 2.5);
    const bool shadow = job.p.flag("shadow", true);
    const double depth = shadow ? std::min(5.0, h * 0.05) : 0;
    if (depth > 0) {
        roundRectPath(cr, x + line / 2, y + line / 2 + depth, w - line, h - line - depth, radius);
        setColour(cr, withAlpha(darken(c, 0.35), c.a));
        cairo_fill(cr);
    }
    roundRectPath(cr, x + line / 2, y + line / 2, w - line, h - line - depth, radius);
    paintShaded(cr, c, line);
    if (job.p.has("border")) {
        roundRectPath(cr, x + line * 2, y + line * 2, w - line * 4, h - line * 4 - depth, radius - line);
        setColour(cr, job.p.colour("border", kGold));
        cairo_set_line_width(cr, line * 1.2);
        cairo_stroke(cr);
    }
    if (job.p.has("header")) {
        const double hh = job.p.number("headerheight", 40);
        cairo_save(cr);
        roundRectPath(cr, x + line, y + line, w - 2 * line, h - 2 * line - depth, radius - line / 2);
        cairo_clip(cr);
        cairo_rectangle(cr, x, y, w, hh);
        paintShaded(cr, job.p.colour("header", {1, 0.5, 0.4, 1}), 0);
        for (double sx = x - hh; sx < x + w; sx += 22) {
            cairo_move_to(cr, sx, y + hh);
            cairo_line_to(cr, sx + hh, y);
            cairo_line_to(cr, sx + hh + 9, y);
            cairo_line_to(cr, sx + 9, y + hh);
            cairo_close_path(cr);
        }
        setColour(cr, {1, 1, 1, 0.12});
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, x + line, y + hh);
        cairo_line_to(cr, x + w - line, y + hh);
        setColour(cr, ink(c));
        cairo_set_line_width(cr, line * 0.8);
        cairo_stroke(cr);
    }
    if (job.p.has("inner")) {
        const double inset = job.p.number("inset", 8), top = job.p.number("innertop", inset);
        const double bottom = job.p.number("innerbottom", inset);
        roundRectPath(cr, x + inset, y + top, w - 2 * inset, h - top - bottom - depth, radius * 0.7);
        const Rgba inner = job.p.colour("inner", {0, 0, 0, 0.1});
        setColour(cr, inner);
        cairo_fill_preserve(cr);
        setColour(cr, withAlpha(darken(inner, 0.4), std::min(1.0, inner.a + 0.2)));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    if (job.p.flag("gloss", true)) gloss(cr, x + radius * 0.6, y + line * 2, w - radius * 1.2, std::min(16.0, h * 0.2), 0.3);
}

// kind "panel": a popup panel, list block, slot or plate filling the image
void paintPanel(PaintJob& job) { drawPanel(job, 0, 0, job.p.width(), job.p.height()); }

// kind "screen_panel": a dimmer over the whole image with a panel at box=x,y,w,h (design units, origin bottom
// left); with a clear dimmer, a panel that leaves a margin of the image transparent
void paintScreenPanel(PaintJob& job) {
    setColour(job.cr, job.p.colour("dim", {0.05, 0.02, 0.1, 0.55}));
    cairo_paint(job.cr);
    const std::vector<double> box = job.p.numbers("box", {40, 300, 314, 230});
    if (box[2] <= 0 || box[3] <= 0) {
        job.p.fail("box must be x,y,w,h with a positive size");
        return;
    }
    drawPanel(job, box[0], job.p.height() - box[1] - box[3], box[2], box[3]);
}

// kind "bar": a value bar of the top bar, a light pill with its icon (coin, gem, calendar) at the left and a
// darker well at textarea=left,right, where the game centres its number; the icon stays out of the well
void paintBar(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const Rgba c = job.p.colour("colour", kPanelCream);
    const double side = job.p.number("iconsize", h * 0.74);
    const double iconRight = 2 + side;
    const std::vector<double> area = job.p.numbers("textarea", {iconRight + 3, w - 6});
    if (area[0] < iconRight) job.p.fail("the icon reaches into the text area");
    if (area[1] <= area[0] || area[1] > w - 3) job.p.fail("the text area must lie inside the bar");
    roundRectPath(cr, 1.5, 3, w - 3, h - 6, (h - 6) / 2);
    paintShaded(cr, c, 2);
    roundRectPath(cr, area[0], 7, area[1] - area[0], h - 14, (h - 14) / 2);
    setColour(cr, {0, 0, 0, 0.07});
    cairo_fill(cr);
    gloss(cr, h * 0.7, 5, w - h - 4, h * 0.25, 0.5);
    const std::string icon = job.p.text("icon", "coin");
    if (!drawIcon(cr, icon, 2 + side / 2, h / 2, side)) job.p.fail("unknown icon " + icon);
}

// kind "badge": a small plate with a word on it (the ad mark on the video buttons)
void paintBadge(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const double line = job.p.number("line", std::max(1.0, h * 0.1));
    roundRectPath(cr, line / 2, line / 2, w - line, h - line, h * 0.2);
    paintShaded(cr, job.p.colour("colour", kGold), line);
    TextStyle word;
    word.size = h * 0.67;
    word.fill = kInk;
    word.outlineWidth = 0;
    drawCaption(cr, job.p.text("caption", "AD"), w / 2, h / 2, w - 2 * line - 2, word);
}

// kind "gauge": the pass gauge's fill, light so that the game's red and green tints read
void paintGauge(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const Rgba c = job.p.colour("colour", {1.0, 0.93, 0.55, 1});
    roundRectPath(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    paintShaded(cr, c, 1.6);
    cairo_save(cr);
    roundRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    cairo_clip(cr);
    for (double x = -h; x < w; x += h * 1.2) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.5, h);
        cairo_line_to(cr, x + h * 1.1, 0);
        cairo_line_to(cr, x + h * 0.6, 0);
        cairo_close_path(cr);
    }
    setColour(cr, {1, 1, 1, 0.28});
    cairo_fill(cr);
    cairo_restore(cr);
    gloss(cr, 4, 2.5, w - 8, h * 0.35, 0.6);
}

// kind "daybox": one small day box of the stage list
void paintDayBox(PaintJob& job) {
    roundRectPath(job.cr, 0.75, 0.75, job.p.width() - 1.5, job.p.height() - 1.5, 2.2);
    paintShaded(job.cr, job.p.colour("colour", {0.3, 0.6, 1.0, 1}), 1.2);
}

// kind "chest": the auto-coin pot, a treasure chest of coins over a dark plate for the two numbers
void paintChest(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const Rgba wood = job.p.colour("colour", {0.72, 0.42, 0.22, 1});
    roundRectPath(cr, 2, 2, w - 4, h - 4, 12);
    paintShaded(cr, {0.33, 0.25, 0.42, 1}, 2);
    // coins heaped above the chest
    for (int i = 0; i < 7; ++i) {
        const double cx = w * 0.26 + (i % 4) * w * 0.16 + (i / 4) * w * 0.08, cy = h * 0.2 + (i / 4) * h * 0.06;
        drawIcon(cr, "coin", cx, cy, h * 0.2);
    }
    roundRectPath(cr, w * 0.12, h * 0.24, w * 0.76, h * 0.34, 6);
    paintShaded(cr, wood, 2);
    cairo_rectangle(cr, w * 0.12, h * 0.36, w * 0.76, h * 0.05);
    paintFlat(cr, {1.0, 0.78, 0.3, 1}, 1);
    roundRectPath(cr, w * 0.44, h * 0.32, w * 0.12, h * 0.13, 2);
    paintFlat(cr, {1.0, 0.85, 0.35, 1}, 1.2);
    // the plate that carries the pot and cap numbers
    roundRectPath(cr, w * 0.08, h * 0.62, w * 0.84, h * 0.32, 7);
    setColour(cr, {0.12, 0.08, 0.18, 0.75});
    cairo_fill(cr);
}

// kind "shine": twinkles laid over the pot, faded in and out by the game
void paintShine(PaintJob& job) {
    const double w = job.p.width(), h = job.p.height();
    const double spots[4][3] = {{0.25, 0.18, 0.12}, {0.72, 0.14, 0.09}, {0.55, 0.3, 0.07}, {0.86, 0.4, 0.06}};
    for (const auto& s : spots) {
        starPath(job.cr, w * s[0], h * s[1], h * s[2], h * s[2] * 0.25, 4);
        setColour(job.cr, {1, 1, 0.85, 0.95});
        cairo_fill(job.cr);
    }
    gloss(job.cr, w * 0.14, h * 0.24, w * 0.72, h * 0.12, 0.5);
}

// kind "rays": a rotating golden glow of rays behind the full pot
void paintRays(PaintJob& job) {
    const double w = job.p.width(), h = job.p.height(), r = std::min(w, h) / 2;
    const Rgba c = job.p.colour("colour", {1.0, 0.85, 0.3, 1});
    cairo_t* cr = job.cr;
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * M_PI / rays;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, r, a, a + M_PI / rays);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace

void addPanelPainters(PainterTable& t) {
    t["fill"] = paintFill;
    t["vignette"] = paintVignette;
    t["frame"] = paintFrame;
    t["panel"] = paintPanel;
    t["screen_panel"] = paintScreenPanel;
    t["bar"] = paintBar;
    t["badge"] = paintBadge;
    t["gauge"] = paintGauge;
    t["daybox"] = paintDayBox;
    t["chest"] = paintChest;
    t["shine"] = paintShine;
    t["rays"] = paintRays;
}

} // namespace artgen
