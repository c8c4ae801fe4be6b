/*
 * Draws small pictograms as cairo vector shapes, with coordinates given as fractions of a side s
 * around the origin and y growing downwards. drawIcon looks a name up in table(), moves the origin
 * to the wanted centre and calls the function found there; paintIconImage does the same for a
 * whole image through drawIcon. Icon functions may leave colour, line width, joins or a
 * translation changed, because drawIcon saves and restores the context around them. The current
 * path is not part of that saved state. Within an icon, later shapes cover earlier ones, so the
 * order of the calls is part of the picture.
 */
#include "Icons.h"

#include "Draw.h"
#include "Painters.h"

#include <cmath>
#include <map>

namespace artgen {

namespace {

// Shared base colours. Several icons derive tints from them with darken, lighten or ink, so
// changing kGold recolours the coin, trophy, star, bell and lock together.
constexpr Rgba kGold{1.0, 0.79, 0.24, 1};
constexpr Rgba kRed{0.93, 0.26, 0.30, 1};
constexpr Rgba kBlue{0.30, 0.62, 0.95, 1};
constexpr Rgba kGreen{0.36, 0.80, 0.42, 1};
constexpr Rgba kCream{1.0, 0.97, 0.90, 1};

// every icon is drawn around (0, 0) in a box of side s
void coin(cairo_t* cr, double s) {
    // With s = 100 the face has radius 46, the ring is stroked at about 33 and the star reaches
    // about 21, so the star stays clear of the ring.
    const double r = s * 0.46;
    circlePath(cr, 0, 0, r);
    paintRound(cr, kGold, 0, 0, r, s * 0.06);
    circlePath(cr, 0, 0, r * 0.72);
    setColour(cr, darken(kGold, 0.18));
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    starPath(cr, 0, 0, r * 0.45, r * 0.2, 5);
    paintFlat(cr, lighten(kGold, 0.45), 0);
}

void gem(cairo_t* cr, double s) {
    const Rgba c{0.98, 0.36, 0.62, 1};
    // The corners are shared by the body, the facet lines and the highlight, so a change here
    // moves them together. With s = 100 they are w = 46, top = -32, mid = -10 and bottom = 42.
    const double w = s * 0.46, top = -s * 0.32, mid = -s * 0.1, bottom = s * 0.42;
    cairo_move_to(cr, -w * 0.55, top);
    cairo_line_to(cr, w * 0.55, top);
    cairo_line_to(cr, w, mid);
    cairo_line_to(cr, 0, bottom);
    cairo_line_to(cr, -w, mid);
    cairo_close_path(cr);
    paintShaded(cr, c, s * 0.06);
    // Two open lines in one stroke: the horizontal edge at mid, then a zigzag from the top edge
    // down to the tip and back up.
    cairo_move_to(cr, -w, mid);
    cairo_line_to(cr, w, mid);
    cairo_move_to(cr, -w * 0.25, top);
    cairo_line_to(cr, -w * 0.4, mid);
    cairo_line_to(cr, 0, bottom);
    cairo_line_to(cr, w * 0.4, mid);
    cairo_line_to(cr, w * 0.25, top);
    setColour(cr, withAlpha(ink(c), 0.6));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    // The highlight covers the upper left facet. It comes after the facet lines, so its half-clear
    // white also lightens the parts of them it overlaps.
    cairo_move_to(cr, -w * 0.55, top);
    cairo_line_to(cr, -w * 0.25, top);
    cairo_line_to(cr, -w * 0.4, mid);
    cairo_line_to(cr, -w, mid);
    cairo_close_path(cr);
    setColour(cr, {1, 1, 1, 0.55});
    cairo_fill(cr);
}

void calendar(cairo_t* cr, double s) {
    roundRectPath(cr, -s * 0.4, -s * 0.36, s * 0.8, s * 0.76, s * 0.1);
    paintShaded(cr, kCream, s * 0.06);
    // The header reuses the left edge, top and width of the page, so it covers the page's upper
    // strip from -0.36 s to -0.12 s.
    roundRectPath(cr, -s * 0.4, -s * 0.36, s * 0.8, s * 0.24, s * 0.08);
    paintFlat(cr, kRed, s * 0.05);
    for (double x : {-s * 0.2, s * 0.2}) {
        roundRectPath(cr, x - s * 0.04, -s * 0.46, s * 0.08, s * 0.2, s * 0.04);
        paintFlat(cr, {0.6, 0.6, 0.65, 1}, s * 0.03);
    }
    for (int i = 0; i < 6; ++i) {
        // i % 3 is the column and i / 3, an integer division, the row: i = 4 gives column 1, row
        // 1, so the dot lies at (0, 0.22 s).
        circlePath(cr, -s * 0.22 + (i % 3) * s * 0.22, s * 0.02 + (i / 3) * s * 0.2, s * 0.05);
        setColour(cr, {0.45, 0.4, 0.5, 1});
        cairo_fill(cr);
    }
}

// Draws at the current origin without an outline. A caller that wants the mark off centre moves
// the origin first, as caution does.
void textMark(cairo_t* cr, const char* text, double size, const Rgba& fill) {
    TextStyle style;
    style.size = size;
    style.fill = fill;
    style.outlineWidth = 0;
    drawCaption(cr, text, 0, 0, size * 3, style);
}

void caution(cairo_t* cr, double s) {
    const double r = s * 0.46;
    cairo_move_to(cr, 0, -r);
    cairo_line_to(cr, r, r * 0.8);
    cairo_line_to(cr, -r, r * 0.8);
    cairo_close_path(cr);
    // The join is context state read when a line is stroked, so it has to be set before the
    // painting call.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, {1.0, 0.80, 0.18, 1}, s * 0.08);
    // Lowers the mark into the wider part of the triangle. The shift is not undone here; it lasts
    // until drawIcon restores the context, so anything added below would move too.
    cairo_translate(cr, 0, s * 0.1);
    textMark(cr, "!", s * 0.55, kInk);
}

void noti(cairo_t* cr, double s) {
    circlePath(cr, 0, 0, s * 0.44);
    paintRound(cr, kRed, 0, 0, s * 0.44, s * 0.08);
    textMark(cr, "!", s * 0.62, kWhite);
}

// Builds the path of an arrow pointing right and leaves painting to the caller: arrow shades it,
// cloudArrow turns it and fills it flat. With s = 100 the shaft is 22 thick and runs from x = -45
// to 5, and the head is about 62 high with its tip at 47.
void arrowShape(cairo_t* cr, double s) {
    const double h = s * 0.22;
    cairo_move_to(cr, -s * 0.45, -h * 0.5);
    cairo_line_to(cr, s * 0.05, -h * 0.5);
    cairo_line_to(cr, s * 0.05, -h * 1.4);
    cairo_line_to(cr, s * 0.47, 0);
    cairo_line_to(cr, s * 0.05, h * 1.4);
    cairo_line_to(cr, s * 0.05, h * 0.5);
    cairo_line_to(cr, -s * 0.45, h * 0.5);
    cairo_close_path(cr);
}

void arrow(cairo_t* cr, double s) {
    arrowShape(cr, s);
    paintShaded(cr, {1.0, 0.55, 0.20, 1}, s * 0.07);
}

void updown(cairo_t* cr, double s) {
    // a tall double arrow: the runners sweep up and down
    const double w = s * 0.18, head = s * 0.4, tip = s * 1.2;
    cairo_move_to(cr, 0, -tip);
    cairo_line_to(cr, head, -tip + head);
    cairo_line_to(cr, w, -tip + head);
    cairo_line_to(cr, w, tip - head);
    cairo_line_to(cr, head, tip - head);
    cairo_line_to(cr, 0, tip);
    cairo_line_to(cr, -head, tip - head);
    cairo_line_to(cr, -w, tip - head);
    cairo_line_to(cr, -w, -tip + head);
    cairo_line_to(cr, -head, -tip + head);
    cairo_close_path(cr);
    paintShaded(cr, {1.0, 0.86, 0.25, 1}, s * 0.07);
}

void finger(cairo_t* cr, double s) {
    // a hand pointing up
    const Rgba skin{1.0, 0.86, 0.72, 1};
    // The finger comes before the palm. It ends at 0.05 s and the palm starts at -0.06 s, so the
    // palm hides its rounded lower end.
    roundRectPath(cr, -s * 0.1, -s * 0.5, s * 0.2, s * 0.55, s * 0.1);
    paintShaded(cr, skin, s * 0.05);
    roundRectPath(cr, -s * 0.28, -s * 0.06, s * 0.58, s * 0.52, s * 0.16);
    paintShaded(cr, skin, s * 0.05);
    for (int i = 0; i < 3; ++i) {
        // Each pass adds a separate line to the same path, at x = -0.02 s, 0.08 s and 0.18 s, and
        // one stroke after the loop draws them together.
        cairo_move_to(cr, -s * 0.02 + i * s * 0.1, -s * 0.04);
        cairo_line_to(cr, -s * 0.02 + i * s * 0.1, s * 0.12);
    }
    setColour(cr, withAlpha(ink(skin), 0.7));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    roundRectPath(cr, -s * 0.22, s * 0.38, s * 0.46, s * 0.1, s * 0.04);
    paintFlat(cr, kBlue, s * 0.04);
}

void stop(cairo_t* cr, double s) {
    // The stroke is centred on the path, so a radius of 0.4 s with a width of 0.12 s gives a ring
    // from 0.34 s to 0.46 s.
    circlePath(cr, 0, 0, s * 0.4);
    setColour(cr, kRed);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
    // The bar ends about 0.396 s from the centre (0.28 times the square root of 2), inside the
    // ring's band, so its square ends do not show. It reuses the colour and width set above, since
    // a stroke clears the path but not the settings.
    cairo_move_to(cr, -s * 0.28, -s * 0.28);
    cairo_line_to(cr, s * 0.28, s * 0.28);
    cairo_stroke(cr);
}

void play(cairo_t* cr, double s) {
    // The triangle is not centred by its box: x runs from -0.25 s to 0.38 s, which puts its centre
    // of mass at -0.04 s, close to the origin.
    cairo_move_to(cr, -s * 0.25, -s * 0.35);
    cairo_line_to(cr, s * 0.38, 0);
    cairo_line_to(cr, -s * 0.25, s * 0.35);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, kWhite, s * 0.06);
}

void video(cairo_t* cr, double s) {
    roundRectPath(cr, -s * 0.46, -s * 0.32, s * 0.92, s * 0.64, s * 0.12);
    paintShaded(cr, {0.55, 0.36, 0.92, 1}, s * 0.06);
    cairo_save(cr);
    // Scaling shrinks the outline along with the shape, and the restore keeps both the scale and
    // the join set by play from reaching later drawing. With s = 100 the triangle is 49 high in a
    // frame of 64.
    cairo_scale(cr, 0.7, 0.7);
    play(cr, s);
    cairo_restore(cr);
}

void googleplay(cairo_t* cr, double s) {
    // four coloured wedges of a play triangle
    const double l = -s * 0.3, r = s * 0.42, t = -s * 0.44, b = s * 0.44;
    const Rgba colours[4] = {{0.2, 0.78, 0.45, 1}, {0.25, 0.6, 0.98, 1}, {0.98, 0.3, 0.35, 1}, {1.0, 0.8, 0.2, 1}};
    // Each row holds the three corners of one wedge as x, y pairs. Rows 0 and 1 form the upper
    // half, rows 2 and 3 mirror them below, and row i takes colours[i].
    const double pts[4][6] = {{l, t, l, 0, 0.05 * s, -s * 0.1},
                              {l, t, 0.05 * s, -s * 0.1, r, 0},
                              {l, b, l, 0, 0.05 * s, s * 0.1},
                              {l, b, 0.05 * s, s * 0.1, r, 0}};
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, pts[i][0], pts[i][1]);
        cairo_line_to(cr, pts[i][2], pts[i][3]);
        cairo_line_to(cr, pts[i][4], pts[i][5]);
        cairo_close_path(cr);
        setColour(cr, colours[i]);
        cairo_fill(cr);
    }
    // The outline follows the outer edges of the wedges and is stroked last, so it covers their
    // borders. It uses the same l, r, t and b, which keeps the two in step.
    cairo_move_to(cr, l, t);
    cairo_line_to(cr, r, 0);
    cairo_line_to(cr, l, b);
    cairo_close_path(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, s * 0.05);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Sizes depend on r alone, so ball, ballsicon and kick can share it at different scales. The seam
// is an S curve from rim to rim: its control points mirror each other about (cx, cy), so it passes
// through the centre.
void smallBall(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    circlePath(cr, cx, cy, r);
    paintRound(cr, c, cx, cy, r, r * 0.15);
    cairo_move_to(cr, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.3, cy - r * 0.4, cx + r * 0.3, cy + r * 0.4, cx + r, cy);
    setColour(cr, withAlpha(ink(c), 0.6));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
}

void ball(cairo_t* cr, double s) { smallBall(cr, 0, 0, s * 0.42, {1.0, 0.6, 0.25, 1}); }

void ballsicon(cairo_t* cr, double s) {
    // The upper ball comes last and overlaps the lower pair: its centre is about 0.39 s from each
    // of theirs, less than the two radii of 0.22 s together.
    smallBall(cr, -s * 0.2, s * 0.16, s * 0.22, {0.98, 0.45, 0.3, 1});
    smallBall(cr, s * 0.22, s * 0.16, s * 0.22, {0.35, 0.7, 0.98, 1});
    smallBall(cr, 0, -s * 0.18, s * 0.22, {0.98, 0.85, 0.3, 1});
}

void head(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    circlePath(cr, cx, cy, r);
    paintRound(cr, c, cx, cy, r, r * 0.14);
    for (double dx : {-r * 0.35, r * 0.35}) {
        circlePath(cr, cx + dx, cy - r * 0.05, r * 0.12);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    // Angles grow from the x axis towards positive y, which is downwards, so the arc from 0.2 to
    // pi - 0.2 passes below its centre and forms a smile. The fill above has cleared the path;
    // with a current point left over, cairo_arc would first draw a line from it.
    cairo_arc(cr, cx, cy + r * 0.2, r * 0.3, 0.2, M_PI - 0.2);
    setColour(cr, kInk);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
}

void friends(cairo_t* cr, double s) {
    // The centres are about 0.4 s apart and the radii add up to 0.52 s, so the second head partly
    // covers the first.
    head(cr, -s * 0.2, s * 0.02, s * 0.25, {1.0, 0.78, 0.55, 1});
    head(cr, s * 0.2, -s * 0.04, s * 0.27, {0.98, 0.62, 0.45, 1});
}

void mansicon(cairo_t* cr, double s) {
    head(cr, -s * 0.25, s * 0.12, s * 0.2, {1.0, 0.8, 0.55, 1});
    head(cr, s * 0.25, s * 0.12, s * 0.2, {0.7, 0.85, 0.5, 1});
    // Drawn last so that it stands in front of the two lower heads, which it overlaps.
    head(cr, 0, -s * 0.15, s * 0.22, {0.98, 0.65, 0.5, 1});
}

void stage(cairo_t* cr, double s) {
    cairo_move_to(cr, -s * 0.46, s * 0.36);
    cairo_line_to(cr, -s * 0.1, -s * 0.2);
    cairo_line_to(cr, s * 0.05, 0);
    cairo_line_to(cr, s * 0.2, -s * 0.12);
    cairo_line_to(cr, s * 0.46, s * 0.36);
    cairo_close_path(cr);
    paintShaded(cr, {0.45, 0.75, 0.45, 1}, s * 0.06);
    // The pole starts at the left peak, (-0.1 s, -0.2 s), and the flag is fixed to its upper end.
    // If the peak moves, the pole and the flag have to move with it.
    cairo_move_to(cr, -s * 0.1, -s * 0.2);
    cairo_line_to(cr, -s * 0.1, -s * 0.45);
    setColour(cr, kInk);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, -s * 0.1, -s * 0.45);
    cairo_line_to(cr, s * 0.12, -s * 0.38);
    cairo_line_to(cr, -s * 0.1, -s * 0.3);
    cairo_close_path(cr);
    paintFlat(cr, kRed, s * 0.04);
}

void shop(cairo_t* cr, double s) {
    roundRectPath(cr, -s * 0.36, -s * 0.18, s * 0.72, s * 0.6, s * 0.08);
    paintShaded(cr, {1.0, 0.55, 0.55, 1}, s * 0.06);
    // From pi to 2 pi is the upper half of the circle. Its centre is on the top edge of the bag,
    // so both ends of the handle meet that edge.
    cairo_arc(cr, 0, -s * 0.18, s * 0.18, M_PI, 2 * M_PI);
    setColour(cr, kInk);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    starPath(cr, 0, s * 0.12, s * 0.15, s * 0.07, 5);
    paintFlat(cr, kGold, s * 0.03);
}

void gear(cairo_t* cr, double s) {
    const int teeth = 8;
    // Starts a fresh sub-path, so the first arc is not joined to a point left by earlier drawing.
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 2; ++i) {
        // Sixteen arcs of 22.5 degrees alternate between radius 0.44 s for a tooth and 0.34 s for
        // a gap. cairo_arc links each arc to the end of the one before with a straight line, and
        // those links are the flanks of the teeth.
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double r = i % 2 == 0 ? s * 0.44 : s * 0.34;
        cairo_arc(cr, 0, 0, r, a0, a1);
    }
    cairo_close_path(cr);
    circlePath(cr, 0, 0, s * 0.14);
    // Rim and hub are in one path. Under the even-odd rule a point inside the hub lies within two
    // outlines and stays empty, whichever way the circle runs, so the rule has to be set before
    // the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    paintShaded(cr, {0.85, 0.88, 0.95, 1}, s * 0.06);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void share(cairo_t* cr, double s) {
    const double pts[3][2] = {{s * 0.25, -s * 0.28}, {-s * 0.25, 0}, {s * 0.25, s * 0.28}};
    // The links come before the dots, so the dots cover the line ends and the corner at the middle
    // point.
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    cairo_line_to(cr, pts[1][0], pts[1][1]);
    cairo_line_to(cr, pts[2][0], pts[2][1]);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    for (auto& p : pts) {
        circlePath(cr, p[0], p[1], s * 0.14);
        paintRound(cr, kWhite, p[0], p[1], s * 0.14, s * 0.05);
    }
}

void trophy(cairo_t* cr, double s) {
    cairo_move_to(cr, -s * 0.3, -s * 0.38);
    cairo_line_to(cr, s * 0.3, -s * 0.38);
    // The two curves mirror each other and meet at (0, 0.12 s); change both sides together to keep
    // the cup even.
    cairo_curve_to(cr, s * 0.3, s * 0.05, s * 0.15, s * 0.12, 0, s * 0.12);
    cairo_curve_to(cr, -s * 0.15, s * 0.12, -s * 0.3, s * 0.05, -s * 0.3, -s * 0.38);
    cairo_close_path(cr);
    paintShaded(cr, kGold, s * 0.06);
    for (int side : {-1, 1}) {
        // Each handle is the outer half of a circle centred on the cup's upper side: the left runs
        // from pi / 2 to 3 pi / 2, the right from -pi / 2 to pi / 2.
        cairo_arc(cr, side * s * 0.3, -s * 0.2, s * 0.12, side < 0 ? M_PI / 2 : -M_PI / 2,
                  side < 0 ? 3 * M_PI / 2 : M_PI / 2);
        setColour(cr, ink(kGold));
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    }
    // The stem starts at 0.1 s, just inside the cup's lowest point at 0.12 s, and ends where the
    // base begins, at 0.28 s.
    roundRectPath(cr, -s * 0.06, s * 0.1, s * 0.12, s * 0.18, s * 0.02);
    paintFlat(cr, kGold, s * 0.04);
    roundRectPath(cr, -s * 0.24, s * 0.28, s * 0.48, s * 0.14, s * 0.04);
    paintShaded(cr, {0.6, 0.4, 0.3, 1}, s * 0.05);
}

void cloudPath(cairo_t* cr, double s) {
    cairo_new_sub_path(cr);
    // Three half circles are joined left, top, right by the lines cairo_arc adds between them. The
    // outer two share a lowest point of 0.06 s + 0.2 s = 0.26 s, so closing the path gives a flat
    // bottom.
    cairo_arc(cr, -s * 0.22, s * 0.06, s * 0.2, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(cr, 0, -s * 0.1, s * 0.24, M_PI, 2 * M_PI);
    cairo_arc(cr, s * 0.24, s * 0.06, s * 0.2, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
}

void cloud(cairo_t* cr, double s) {
    cloudPath(cr, s);
    paintShaded(cr, {0.9, 0.96, 1.0, 1}, s * 0.06);
}

void cloudArrow(cairo_t* cr, double s, bool up) {
    cloud(cr, s);
    cairo_save(cr);
    // The shift comes before the turn, so it moves the arrow down the cloud; after the turn it
    // would move it sideways.
    cairo_translate(cr, 0, s * 0.05);
    // arrowShape points right, and with y downwards a turn of -pi / 2 makes it point up.
    cairo_rotate(cr, up ? -M_PI / 2 : M_PI / 2);
    arrowShape(cr, s * 0.42);
    paintFlat(cr, up ? kGreen : kBlue, s * 0.04);
    cairo_restore(cr);
}
void cloudup(cairo_t* cr, double s) { cloudArrow(cr, s, true); }
void clouddown(cairo_t* cr, double s) { cloudArrow(cr, s, false); }

void pause(cairo_t* cr, double s) {
    for (double x : {-s * 0.17, s * 0.17}) {
        // With s = 100 the bars cover x = -27 to -7 and 7 to 27, which leaves a gap of 14.
        roundRectPath(cr, x - s * 0.1, -s * 0.3, s * 0.2, s * 0.6, s * 0.06);
        paintShaded(cr, kWhite, s * 0.05);
    }
}

void speaker(cairo_t* cr, double s) {
    cairo_move_to(cr, -s * 0.38, -s * 0.13);
    cairo_line_to(cr, -s * 0.2, -s * 0.13);
    cairo_line_to(cr, s * 0.05, -s * 0.36);
    cairo_line_to(cr, s * 0.05, s * 0.36);
    cairo_line_to(cr, -s * 0.2, s * 0.13);
    cairo_line_to(cr, -s * 0.38, s * 0.13);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, kWhite, s * 0.05);
    for (double r : {s * 0.18, s * 0.32}) {
        // Both waves are centred on the front edge of the cone, x = 0.05 s, and open about 46
        // degrees to each side. The outer one ends at 0.05 s + 0.32 s + 0.03 s = 0.4 s, half the
        // line width included.
        cairo_arc(cr, s * 0.05, 0, r, -0.8, 0.8);
        setColour(cr, kWhite);
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    }
}

void star(cairo_t* cr, double s) {
    starPath(cr, 0, s * 0.03, s * 0.46, s * 0.2, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, kGold, s * 0.06);
}

void bell(cairo_t* cr, double s) {
    cairo_move_to(cr, -s * 0.34, s * 0.22);
    // The two curves mirror each other about the crown at (0, -0.34 s), and closing the path draws
    // the straight rim.
    cairo_curve_to(cr, -s * 0.24, s * 0.1, -s * 0.3, -s * 0.34, 0, -s * 0.34);
    cairo_curve_to(cr, s * 0.3, -s * 0.34, s * 0.24, s * 0.1, s * 0.34, s * 0.22);
    cairo_close_path(cr);
    paintShaded(cr, kGold, s * 0.06);
    // The top of this circle touches the rim: 0.3 s - 0.08 s = 0.22 s.
    circlePath(cr, 0, s * 0.3, s * 0.08);
    paintFlat(cr, kGold, s * 0.04);
}

void games(cairo_t* cr, double s) {
    const Rgba colours[4] = {kRed, kBlue, kGreen, kGold};
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row. Tiles of 0.34 s at steps of 0.42 s leave gaps of
        // 0.08 s and span -0.38 s to 0.38 s, so the grid is centred.
        roundRectPath(cr, -s * 0.38 + (i % 2) * s * 0.42, -s * 0.38 + (i / 2) * s * 0.42, s * 0.34, s * 0.34,
                      s * 0.08);
        paintShaded(cr, colours[i], s * 0.05);
    }
}

void shieldIcon(cairo_t* cr, double s) {
    cairo_move_to(cr, 0, -s * 0.42);
    // Two curves go down the right side to the tip, and the next two return up the left with
    // mirrored points in reverse order, so an edit on one side needs its partner.
    cairo_curve_to(cr, s * 0.2, -s * 0.32, s * 0.3, -s * 0.32, s * 0.38, -s * 0.3);
    cairo_curve_to(cr, s * 0.38, s * 0.1, s * 0.2, s * 0.32, 0, s * 0.44);
    cairo_curve_to(cr, -s * 0.2, s * 0.32, -s * 0.38, s * 0.1, -s * 0.38, -s * 0.3);
    cairo_curve_to(cr, -s * 0.3, -s * 0.32, -s * 0.2, -s * 0.32, 0, -s * 0.42);
    cairo_close_path(cr);
    paintShaded(cr, {0.35, 0.75, 1.0, 1}, s * 0.06);
    starPath(cr, 0, 0, s * 0.16, s * 0.07, 5);
    paintFlat(cr, kWhite, 0);
}

void lock(cairo_t* cr, double s) {
    // The arc runs from the left end over the top to the right, so the right leg can continue it
    // while the left leg needs its own move. The shackle is stroked before the body, which covers
    // the lower ends of the legs.
    cairo_arc(cr, 0, -s * 0.08, s * 0.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, s * 0.2, s * 0.02);
    cairo_move_to(cr, -s * 0.2, s * 0.02);
    cairo_line_to(cr, -s * 0.2, -s * 0.08);
    setColour(cr, {0.75, 0.75, 0.8, 1});
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
    roundRectPath(cr, -s * 0.32, -s * 0.02, s * 0.64, s * 0.44, s * 0.08);
    paintShaded(cr, kGold, s * 0.06);
    circlePath(cr, 0, s * 0.16, s * 0.06);
    setColour(cr, kInk);
    cairo_fill(cr);
}

void kick(cairo_t* cr, double s) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -s * 0.46, -s * 0.16 + i * s * 0.16);
        cairo_line_to(cr, -s * 0.2, -s * 0.16 + i * s * 0.16);
    }
    setColour(cr, kWhite);
    cairo_set_line_width(cr, s * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The ball's left edge is at -0.18 s and the round cap of the middle line reaches -0.17 s, so
    // drawing the ball last tucks that end behind it.
    smallBall(cr, s * 0.12, 0, s * 0.3, {1.0, 0.95, 0.85, 1});
}

void turn(cairo_t* cr, double s) {
    // two curved arrows, one up and one down: reverse the sweep
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // Scaling both axes by -1 is a half turn, not a mirror image, so both arrows run the same
        // way round. The save and restore keep the first pass's turn out of the second.
        cairo_scale(cr, side, side);
        cairo_arc(cr, 0, 0, s * 0.3, M_PI * 0.95, M_PI * 1.75);
        setColour(cr, kWhite);
        cairo_set_line_width(cr, s * 0.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The arrowhead is placed relative to the end of the arc, so a has to match the end angle
        // above. With s = 100 that end is at about (21.2, -21.2).
        const double a = M_PI * 1.75, x = s * 0.3 * std::cos(a), y = s * 0.3 * std::sin(a);
        cairo_move_to(cr, x + s * 0.16, y - s * 0.02);
        cairo_line_to(cr, x - s * 0.04, y - s * 0.16);
        cairo_line_to(cr, x - s * 0.02, y + s * 0.12);
        cairo_close_path(cr);
        setColour(cr, kWhite);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void medal(cairo_t* cr, double s) {
    // The ribbon is an open V whose point, at -0.05 s, lies behind the disc, which starts at -0.13
    // s and is drawn later.
    cairo_move_to(cr, -s * 0.22, -s * 0.45);
    cairo_line_to(cr, 0, -s * 0.05);
    cairo_line_to(cr, s * 0.22, -s * 0.45);
    setColour(cr, kRed);
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke(cr);
    circlePath(cr, 0, s * 0.15, s * 0.28);
    paintRound(cr, kGold, 0, s * 0.15, s * 0.28, s * 0.06);
    starPath(cr, 0, s * 0.15, s * 0.15, s * 0.07, 5);
    paintFlat(cr, lighten(kGold, 0.5), 0);
}

void podium(cairo_t* cr, double s) {
    const double heights[3] = {0.45, 0.7, 0.32};
    const Rgba colours[3] = {{0.75, 0.78, 0.85, 1}, kGold, {0.85, 0.55, 0.35, 1}};
    for (int i = 0; i < 3; ++i) {
        const double h = s * heights[i];
        // Subtracting h from 0.4 s puts the steps on one floor. The middle one, with h = 0.7 s,
        // starts at -0.3 s, just under the star.
        roundRectPath(cr, -s * 0.45 + i * s * 0.3, s * 0.4 - h, s * 0.3, h, s * 0.04);
        paintShaded(cr, colours[i], s * 0.05);
    }
    starPath(cr, 0, -s * 0.4, s * 0.1, s * 0.045, 5);
    paintFlat(cr, kGold, s * 0.03);
}

// a white line with a dark outline, as the close and check marks are drawn
void strokeOutlined(cairo_t* cr, double s) {
    // Works on the path the caller has built, with the caller's caps and joins. The first stroke
    // has to preserve the path for the second; widths of 0.22 s and 0.12 s leave a border of 0.05
    // s on each side.
    setColour(cr, kInk);
    cairo_set_line_width(cr, s * 0.22);
    cairo_stroke_preserve(cr);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
}

void closeMark(cairo_t* cr, double s) {
    cairo_move_to(cr, -s * 0.24, -s * 0.24);
    cairo_line_to(cr, s * 0.24, s * 0.24);
    cairo_move_to(cr, s * 0.24, -s * 0.24);
    cairo_line_to(cr, -s * 0.24, s * 0.24);
    // Caps have to be set before strokeOutlined, so that both of its strokes get the same round
    // ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeOutlined(cr, s);
}

void check(cairo_t* cr, double s) {
    cairo_move_to(cr, -s * 0.3, 0);
    cairo_line_to(cr, -s * 0.08, s * 0.24);
    cairo_line_to(cr, s * 0.32, -s * 0.26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeOutlined(cr, s);
}

void person(cairo_t* cr, double s) {
    circlePath(cr, 0, -s * 0.18, s * 0.18);
    paintRound(cr, kWhite, 0, -s * 0.18, s * 0.18, s * 0.05);
    // The upper half of a circle, closed by a flat base, forms the shoulders. Its top is at 0.36 s
    // - 0.32 s = 0.04 s, just below the head, which ends at 0.
    cairo_arc(cr, 0, s * 0.36, s * 0.32, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    paintShaded(cr, kWhite, s * 0.05);
}

const std::map<std::string, void (*)(cairo_t*, double)>& table() {
    // Built once on the first call, even if several threads arrive together, and const afterwards.
    // A new icon needs its function and an entry here; the key is the public name and may differ
    // from the function, as with "shield" and "close".
    static const std::map<std::string, void (*)(cairo_t*, double)> icons = {
        {"coin", coin},         {"gem", gem},           {"calendar", calendar},   {"caution", caution},
        {"noti", noti},         {"arrow", arrow},       {"updown", updown},       {"finger", finger},
        {"stop", stop},         {"play", play},           {"video", video},
        {"googleplay", googleplay}, {"ball", ball},     {"ballsicon", ballsicon}, {"friends", friends},
        {"mansicon", mansicon}, {"stage", stage},       {"shop", shop},           {"gear", gear},
        {"share", share},       {"trophy", trophy},     {"cloud", cloud},         {"cloudup", cloudup},
        {"clouddown", clouddown}, {"pause", pause},     {"speaker", speaker},     {"star", star},
        {"bell", bell},         {"games", games},       {"shield", shieldIcon},   {"lock", lock},
        {"kick", kick},         {"turn", turn},         {"medal", medal},         {"podium", podium},
        {"close", closeMark},   {"check", check},       {"person", person},
    };
    return icons;
}

// kind "icon": one pictogram filling the image (name=..., scale=fraction of the smaller side)
void paintIconImage(PaintJob& job) {
    const std::string name = job.p.text("name");
    const double scale = job.p.number("scale", 0.92);
    // The smaller side sets the size, so the icon keeps its shape in an oblong image: 200x120 at
    // 0.92 gives a side of 110.4 centred on (100, 60).
    const double side = std::min(job.p.width(), job.p.height()) * scale;
    if (!drawIcon(job.cr, name, job.p.width() / 2, job.p.height() / 2, side)) job.p.fail("unknown icon " + name);
}

} // namespace

bool drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double size) {
    const auto it = table().find(name);
    // An unknown name returns before the context is touched, and the caller decides how to report
    // it.
    if (it == table().end()) return false;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    it->second(cr, size);
    cairo_restore(cr);
    return true;
}

const std::vector<std::string>& iconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // The map is walked in key order, so the names come out sorted. Both drawIcon and this
        // list use table(), so they cannot disagree.
        for (const auto& [name, fn] : table()) all.push_back(name);
        return all;
    }();
    return names;
}

void addIconPainters(PainterTable& t) { t["icon"] = paintIconImage; }

} // namespace artgen
