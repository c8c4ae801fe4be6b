// Titles and marks: the game title in English and Korean, the studio logo, the app icon and the icon of
// the promoted game.
#include "Draw.h"
#include "Icons.h"
#include "Painters.h"

#include <cmath>

namespace artgen {

namespace {

// chunky title text: a thick dark outline, a coloured fill from top to bottom and a white sheen
void titleText(cairo_t* cr, const std::string& text, const std::string& family, double cx, double cy, double size,
               double maxWidth, const Rgba& top, const Rgba& bottom) {
    cairo_save(cr);
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents_t ext;
    // Shrinks the font by 5% a step until the word fits, or until the size is under 8, where it
    // may stay too wide. A word 250 wide at size 100 with room for 200 needs about five steps,
    // ending near size 77. ext then holds the measures of the final size, which the placement
    // below relies on.
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        if (ext.width <= maxWidth || size < 8) break;
        size *= 0.95;
    }
    // Centres the inked box, not the pen position. With cx 100, width 60 and x_bearing 2, the pen
    // starts at 68 and the ink runs from 70 to 130.
    const double x = cx - ext.width / 2 - ext.x_bearing, y = cy - ext.height / 2 - ext.y_bearing;
    // A copy set 8% of the size lower, with a wider stroke, goes first so that its edge shows
    // below the letters as thickness.
    cairo_move_to(cr, x, y + size * 0.08);
    cairo_text_path(cr, text.c_str());
    setColour(cr, kInk);
    cairo_set_line_width(cr, size * 0.2);
    // Stays in force for the second stroke too; mitred joins could throw spikes from sharp glyph
    // corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    setColour(cr, kInk);
    cairo_set_line_width(cr, size * 0.16);
    // The path is kept for the gradient fill, which covers the inner half of this stroke and
    // leaves about 8% of the size as visible outline.
    cairo_stroke_preserve(cr);
    // Spans the ink from top to bottom, so both end colours show whatever size the loop settled
    // on.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + ext.y_bearing, 0, y + ext.y_bearing + ext.height);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    // The glyphs become the clip, so the sheen rectangle over the top 38% colours only the
    // letters. The final restore lifts the clip for the caller.
    cairo_clip(cr);
    cairo_rectangle(cr, x, y + ext.y_bearing, ext.width + 4, ext.height * 0.38);
    setColour(cr, {1, 1, 1, 0.35});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Turns a centre and radius into the square box paintNamed expects. A ball image that isn't square
// is fitted inside it and centred.
void drawBall(PaintJob& job, double cx, double cy, double r) {
    const std::string name = job.p.text("ball", "Ball1_B.png");
    paintNamed(job, name, cx - r, cy - r, 2 * r, 2 * r);
}

// kind "title": lang=en|ko; the game's name over a ribbon with a ball for its dot
void paintTitle(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const std::string lang = job.p.choice("lang", {"en", "ko"});
    const std::string text = job.p.text("text", lang == "ko" ? "쿼벨" : "Quorvel");
    // ribbon under the word
    const Rgba ribbon = job.p.colour("ribbon", {0.95, 0.35, 0.45, 1});
    // The top edge runs left to right and the bottom edge returns, both bowed upwards by control
    // points 0.1h above their ends. At h = 100 the middle of the band lies between 64.5 and 84.5,
    // which takes in the subtitle's centre at 79.
    cairo_move_to(cr, w * 0.08, h * 0.72);
    cairo_curve_to(cr, w * 0.3, h * 0.62, w * 0.7, h * 0.62, w * 0.92, h * 0.72);
    cairo_line_to(cr, w * 0.9, h * 0.92);
    cairo_curve_to(cr, w * 0.7, h * 0.82, w * 0.3, h * 0.82, w * 0.1, h * 0.92);
    cairo_close_path(cr);
    paintShaded(cr, ribbon, 2.5);
    TextStyle sub;
    sub.size = h * 0.1;
    sub.outline = ink(ribbon);
    sub.outlineWidth = 2;
    drawCaption(cr, job.p.text("subtitle", lang == "ko" ? "Quorvel" : "PASS & RUN"), w / 2, h * 0.79, w * 0.6, sub);
    // Follows lang, not the text: Hangul passed as text under lang=en is still drawn with the
    // Latin title's family.
    const std::string family = lang == "ko" ? "NanumGothic" : "Noto Sans";
    // Limited to 0.8w around 0.47w, the word ends by about 0.87w, which leaves the right side to
    // the ball. The ball is drawn later and lies on top where they meet.
    titleText(cr, text, family, w * 0.47, h * 0.36, h * 0.5, w * 0.8, {1.0, 0.9, 0.35, 1}, {1.0, 0.55, 0.15, 1});
    drawBall(job, w * 0.9, h * 0.2, h * 0.13);
    starPath(cr, w * 0.08, h * 0.16, h * 0.07, h * 0.03, 4);
    paintFlat(cr, kWhite, 0);
}

// kind "logo": the studio's mark, a round friendly badge and the studio name
void paintLogo(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const Rgba c = job.p.colour("colour", {0.35, 0.55, 0.95, 1});
    // Sized by height alone: the badge spans 0.06h to 0.62h and leaves the space below for the
    // name centred at 0.8h.
    const double r = h * 0.28, cx = w / 2, cy = h * 0.34;
    circlePath(cr, cx, cy, r);
    paintRound(cr, c, cx, cy, r, 2.5);
    circlePath(cr, cx, cy, r * 0.55);
    setColour(cr, kWhite);
    cairo_fill(cr);
    // The offset of about 0.13r plus the radius of 0.22r stays within the white disc's 0.55r, so
    // the dark dot never touches the coloured ring.
    circlePath(cr, cx + r * 0.12, cy - r * 0.05, r * 0.22);
    setColour(cr, kInk);
    cairo_fill(cr);
    starPath(cr, cx + r * 0.85, cy - r * 0.85, r * 0.3, r * 0.12, 4);
    paintFlat(cr, {1, 0.8, 0.2, 1}, 1);
    TextStyle name;
    name.size = h * 0.2;
    name.fill = c;
    name.outline = kWhite;
    name.outlineWidth = 0;
    drawCaption(cr, job.p.text("caption", "ORVIK STUDIO"), w / 2, h * 0.8, w * 0.95, name);
}

// kind "app_icon": the app's icon, a ball between two runners' shoes on a bright tile
void paintAppIcon(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const Rgba c = job.p.colour("colour", {0.3, 0.75, 0.98, 1});
    roundRectPath(cr, 1.5, 1.5, w - 3, h - 3, w * 0.22);
    paintShaded(cr, c, 2.5);
    cairo_save(cr);
    // The tile's outline is built again as a clip so that the ground follows the rounded corners;
    // its rectangle runs on to 1.03h and is trimmed. The restore comes before the runner and ball,
    // which are therefore not cut by the tile.
    roundRectPath(cr, 1.5, 1.5, w - 3, h - 3, w * 0.22);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, h * 0.68, w, h * 0.35);
    paintShaded(cr, {0.45, 0.82, 0.4, 1}, 0);
    cairo_restore(cr);
    const std::string runner = job.p.text("runner", "Hero1_A_01.png");
    // Divides by 72 so that an image 72 units high is drawn 0.75h tall, from 0.18h to 0.93h. One
    // of another height grows or shrinks in proportion.
    paintNamedScaled(job, runner, w * 0.02, h * 0.18, h * 0.75 / 72);
    drawBall(job, w * 0.72, h * 0.55, w * 0.17);
    gloss(cr, w * 0.12, 4, w * 0.76, h * 0.22, 0.35);
}

// kind "promo_icon": the promoted game's icon, a moonlit hollow with a castle
void paintPromoIcon(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    roundRectPath(cr, 1.5, 1.5, w - 3, h - 3, w * 0.2);
    paintShaded(cr, {0.25, 0.2, 0.45, 1}, 2.5);
    cairo_save(cr);
    // Keeps the moon, hill and towers inside the rounded tile. The hill's path runs down to the
    // square bottom corners and depends on this.
    roundRectPath(cr, 1.5, 1.5, w - 3, h - 3, w * 0.2);
    cairo_clip(cr);
    circlePath(cr, w * 0.7, h * 0.3, w * 0.14);
    paintRound(cr, {1, 0.95, 0.75, 1}, w * 0.7, h * 0.3, w * 0.14, 0);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h * 0.7);
    cairo_curve_to(cr, w * 0.3, h * 0.55, w * 0.7, h * 0.75, w, h * 0.62);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    paintShaded(cr, {0.3, 0.5, 0.35, 1}, 1.5);
    // Each x is a tower's left edge as a share of the width. At w = 100 the first tower covers 25
    // to 39 and its roof 23 to 41 with the tip at 32, an overhang of 2 on both sides. The roof's
    // base sits 0.01h below the tower's top, so no gap opens between them.
    for (double x : {0.25, 0.45}) {
        roundRectPath(cr, w * x, h * 0.4, w * 0.14, h * 0.32, 1);
        paintShaded(cr, {0.75, 0.7, 0.8, 1}, 1.5);
        cairo_move_to(cr, w * (x - 0.02), h * 0.41);
        cairo_line_to(cr, w * (x + 0.07), h * 0.28);
        cairo_line_to(cr, w * (x + 0.16), h * 0.41);
        cairo_close_path(cr);
        paintShaded(cr, {0.9, 0.35, 0.4, 1}, 1.5);
    }
    // Lifted before the caption, so the clip can't cut the lettering.
    cairo_restore(cr);
    TextStyle t;
    t.size = h * 0.16;
    drawCaption(cr, "FARHOLLOW", w / 2, h * 0.86, w * 0.9, t);
}

} // namespace

// The painters are local to this source, so these entries are the way to reach them. Each key must
// match the kind written in the manifest, and a key already in the table would be replaced.
void addTitlePainters(PainterTable& t) {
    t["title"] = paintTitle;
    t["logo"] = paintLogo;
    t["app_icon"] = paintAppIcon;
    t["promo_icon"] = paintPromoIcon;
}

} // namespace artgen
