// Balls: the 24 balls (sports balls, planets, fruit, sweets and the hell stage's hot stuff), the ball's
// ground shadow and the three frames of the shield bubble.
#include "Draw.h"
#include "Painters.h"

#include <cmath>
#include <map>
#include <random>

namespace artgen {

namespace {

// Geometry shared by the pattern functions: centre and radius in picture units, with the context
// borrowed rather than owned. The patterns work in fractions of r, so they scale with the image.
struct Ball {
    cairo_t* cr;
    double   cx, cy, r;
    // Clipping can only be undone by restoring a saved state, so the caller saves first, as
    // paintBall does.
    void     clip() const { circlePath(cr, cx, cy, r); cairo_clip(cr); }
    void     base(const Rgba& c) const { circlePath(cr, cx, cy, r); paintRound(cr, c, cx, cy, r, 0); }
    // Strokes the path built so far and clears it, so the next pattern step starts fresh. width is
    // a fraction of the radius.
    void     line(const Rgba& c, double width) const {
        setColour(cr, c);
        cairo_set_line_width(cr, r * width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Position and radius are in units of r from the centre, with negative y upwards. For r = 50,
    // dot(-0.35, -0.3, 0.22) is a spot of radius 11, placed 17.5 left and 15 up.
    void dot(double x, double y, double rad, const Rgba& c) const {
        circlePath(cr, cx + x * r, cy + y * r, rad * r);
        setColour(cr, c);
        cairo_fill(cr);
    }
};

// Adds a closed pentagon to the path without painting it, so several can share one fill. At turn 0
// the first corner points straight up; positive turns go clockwise on screen.
void pentagon(cairo_t* cr, double x, double y, double size, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = turn - M_PI / 2 + i * 2 * M_PI / 5;
        if (i == 0) cairo_move_to(cr, x + size * std::cos(a), y + size * std::sin(a));
        else cairo_line_to(cr, x + size * std::cos(a), y + size * std::sin(a));
    }
    cairo_close_path(cr);
}

void soccer(const Ball& b) {
    b.base({0.98, 0.98, 0.98, 1});
    pentagon(b.cr, b.cx, b.cy, b.r * 0.36, 0);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // The outer five sit at 95% of the radius, each with a corner pointing outwards, and the
        // clip cuts them at the rim as if they continued round the ball. The seams below start at
        // the corners of the middle pentagon, 0.36 of r out.
        pentagon(b.cr, b.cx + b.r * 0.95 * std::cos(a), b.cy + b.r * 0.95 * std::sin(a), b.r * 0.34, a + M_PI / 2);
    }
    setColour(b.cr, {0.15, 0.14, 0.2, 1});
    cairo_fill(b.cr);
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        cairo_move_to(b.cr, b.cx + b.r * 0.36 * std::cos(a), b.cy + b.r * 0.36 * std::sin(a));
        cairo_line_to(b.cr, b.cx + b.r * 0.62 * std::cos(a), b.cy + b.r * 0.62 * std::sin(a));
    }
    b.line({0.15, 0.14, 0.2, 1}, 0.06);
}

void basket(const Ball& b) {
    b.base({0.96, 0.52, 0.18, 1});
    const Rgba seam{0.25, 0.12, 0.08, 1};
    cairo_move_to(b.cr, b.cx - b.r, b.cy);
    cairo_line_to(b.cr, b.cx + b.r, b.cy);
    cairo_move_to(b.cr, b.cx, b.cy - b.r);
    cairo_line_to(b.cr, b.cx, b.cy + b.r);
    b.line(seam, 0.08);
    for (int side : {-1, 1}) {
        // Whole circles are drawn, but the clip leaves just the arcs that cross the ball. Centred
        // 1.25 r out with radius 0.95 r, they come within 0.3 r of the middle.
        cairo_arc(b.cr, b.cx + side * b.r * 1.25, b.cy, b.r * 0.95, 0, 2 * M_PI);
        b.line(seam, 0.08);
    }
}

void tennis(const Ball& b) {
    b.base({0.82, 0.93, 0.25, 1});
    cairo_arc(b.cr, b.cx - b.r * 1.1, b.cy, b.r * 0.85, -1.2, 1.2);
    // Without a new sub-path cairo would join the end of the first arc to the start of the second
    // with a straight line.
    cairo_new_sub_path(b.cr);
    cairo_arc(b.cr, b.cx + b.r * 1.1, b.cy, b.r * 0.85, M_PI - 1.2, M_PI + 1.2);
    b.line({1, 1, 1, 1}, 0.12);
}

void baseball(const Ball& b) {
    b.base({0.98, 0.97, 0.94, 1});
    const Rgba red{0.88, 0.2, 0.22, 1};
    for (int side : {-1, 1}) {
        const double ax = b.cx + side * b.r * 1.15, rad = b.r * 0.8;
        // Angles are chosen so each seam bulges towards the middle: the left one spans -1.1 to 1.1
        // radians, and the right one the same range turned by half a turn.
        const double a0 = side < 0 ? -1.1 : M_PI - 1.1, a1 = a0 + 2.2;
        cairo_arc(b.cr, ax, b.cy, rad, a0, a1);
        b.line(red, 0.06);
        for (int i = 0; i <= 6; ++i) {
            const double a = a0 + (a1 - a0) * i / 6.0, x = ax + rad * std::cos(a), y = b.cy + rad * std::sin(a);
            // (nx, ny) points outwards along the arc's radius, so each stitch crosses the seam at
            // a right angle and is 0.2 r long. The extra -ny, +nx shifts it by 0.1 r along the
            // seam.
            const double nx = std::cos(a) * b.r * 0.1, ny = std::sin(a) * b.r * 0.1;
            cairo_move_to(b.cr, x - nx - ny, y - ny + nx);
            cairo_line_to(b.cr, x + nx - ny, y + ny + nx);
        }
        b.line(red, 0.05);
    }
}

// Splits the disc into equal slices, starting at turn and going clockwise on screen. The slices
// cover the whole ball, so no base colour is needed beneath them; an empty list paints nothing.
void wedges(const Ball& b, const std::vector<Rgba>& colours, double turn) {
    const int n = static_cast<int>(colours.size());
    for (int i = 0; i < n; ++i) {
        cairo_move_to(b.cr, b.cx, b.cy);
        cairo_arc(b.cr, b.cx, b.cy, b.r, turn + i * 2 * M_PI / n, turn + (i + 1) * 2 * M_PI / n);
        cairo_close_path(b.cr);
        setColour(b.cr, colours[i]);
        cairo_fill(b.cr);
    }
}

void volley(const Ball& b) {
    b.base({0.98, 0.96, 0.9, 1});
    const Rgba blue{0.2, 0.45, 0.85, 1}, yellow{1.0, 0.82, 0.2, 1};
    for (int i = 0; i < 3; ++i) {
        // The panel is described around the origin and turned by a third of a circle for each
        // pass. Saving and restoring inside the loop keeps the rotations from adding up. Its outer
        // edge goes past r and is trimmed by the clip.
        cairo_save(b.cr);
        cairo_translate(b.cr, b.cx, b.cy);
        cairo_rotate(b.cr, i * 2 * M_PI / 3);
        cairo_move_to(b.cr, 0, 0);
        cairo_curve_to(b.cr, b.r * 0.4, -b.r * 0.3, b.r * 0.5, -b.r * 0.8, b.r * 0.2, -b.r * 1.05);
        cairo_line_to(b.cr, b.r * 0.75, -b.r * 0.8);
        cairo_curve_to(b.cr, b.r * 0.8, -b.r * 0.4, b.r * 0.5, -b.r * 0.1, 0, 0);
        setColour(b.cr, i == 1 ? yellow : blue);
        cairo_fill(b.cr);
        cairo_restore(b.cr);
    }
}

void beach(const Ball& b) {
    wedges(b, {{0.95, 0.25, 0.3, 1}, {1, 1, 1, 1}, {0.25, 0.55, 0.95, 1}, {1, 0.85, 0.2, 1}, {0.3, 0.8, 0.45, 1},
               {1, 1, 1, 1}},
           0.3);
    // The white hub covers the point where the six slices meet.
    b.dot(0, 0, 0.2, {1, 1, 1, 1});
}

void eight(const Ball& b) {
    b.base({0.14, 0.13, 0.2, 1});
    // The white disc and the digit are both shifted left by 0.12 r; move them together.
    b.dot(-0.12, -0.12, 0.45, {1, 1, 1, 1});
    TextStyle t;
    t.size = b.r * 0.7;
    t.fill = {0.14, 0.13, 0.2, 1};
    t.outlineWidth = 0;
    drawCaption(b.cr, "8", b.cx - b.r * 0.12, b.cy - b.r * 0.1, b.r, t);
}

void bowling(const Ball& b) {
    b.base({0.2, 0.3, 0.75, 1});
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(b.cr, b.cx - b.r, b.cy - b.r * 0.6 + i * b.r * 0.45);
        cairo_curve_to(b.cr, b.cx - b.r * 0.3, b.cy - b.r + i * b.r * 0.5, b.cx + b.r * 0.3,
                       b.cy + i * b.r * 0.3, b.cx + b.r, b.cy - b.r * 0.4 + i * b.r * 0.45);
        b.line({0.45, 0.35, 0.85, 0.6}, 0.1);
    }
    b.dot(-0.25, -0.3, 0.13, {0.08, 0.08, 0.15, 1});
    b.dot(0.12, -0.38, 0.13, {0.08, 0.08, 0.15, 1});
    b.dot(-0.02, 0.02, 0.15, {0.08, 0.08, 0.15, 1});
}

void moon(const Ball& b) {
    b.base({0.82, 0.82, 0.86, 1});
    const double craters[5][3] = {{-0.35, -0.3, 0.22}, {0.3, 0.25, 0.28}, {0.35, -0.45, 0.12},
                                  {-0.3, 0.45, 0.14}, {-0.6, 0.1, 0.1}};
    for (const auto& c : craters) {
        b.dot(c[0], c[1], c[2], {0.62, 0.62, 0.7, 1});
        // The lighter floor is 70% of the crater's size and moved down and right, so the dark rim
        // is thickest at the upper left. For a crater of 0.22 the floor reaches about 0.216 from
        // the crater's centre, just inside its edge.
        b.dot(c[0] + c[2] * 0.2, c[1] + c[2] * 0.2, c[2] * 0.7, {0.7, 0.7, 0.76, 1});
    }
}

void disco(const Ball& b) {
    b.base({0.55, 0.4, 0.85, 1});
    const Rgba glints[4] = {{1, 0.55, 0.85, 1}, {0.5, 0.95, 1, 1}, {1, 0.95, 0.5, 1}, {0.75, 0.6, 1, 1}};
    const int n = 7;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Tiles fill 85% of a 7 by 7 grid, with the base colour showing as the gaps between
            // them. Corner tiles fall outside the disc and are clipped.
            const double x = b.cx - b.r + (i + 0.5) * 2 * b.r / n, y = b.cy - b.r + (j + 0.5) * 2 * b.r / n;
            // Fixed arithmetic scatters the brightness, so the ball is the same on each run. For i
            // = 2 and j = 1 the shade is (11 % 7) / 7, about 0.57, mixed towards glint (2 + 2) % 4
            // = 0, the pink one.
            const double shade = ((i * 3 + j * 5) % 7) / 7.0;
            cairo_rectangle(b.cr, x - b.r / n * 0.85, y - b.r / n * 0.85, b.r / n * 1.7, b.r / n * 1.7);
            setColour(b.cr, mix({0.45, 0.3, 0.75, 1}, glints[(i + 2 * j) % 4], shade));
            cairo_fill(b.cr);
        }
    starPath(b.cr, b.cx - b.r * 0.35, b.cy - b.r * 0.35, b.r * 0.35, b.r * 0.08, 4);
    setColour(b.cr, {1, 1, 1, 0.95});
    cairo_fill(b.cr);
}

void crystal(const Ball& b) {
    b.base({0.65, 0.35, 0.95, 1});
    for (int i = 0; i < 3; ++i) {
        starPath(b.cr, b.cx + (i - 1) * b.r * 0.35, b.cy + (i % 2 ? -0.25 : 0.3) * b.r, b.r * 0.16, b.r * 0.05, 4);
        setColour(b.cr, {1, 0.9, 1, 0.9});
        cairo_fill(b.cr);
    }
    cairo_arc(b.cr, b.cx, b.cy, b.r * 0.75, 3.6, 4.6);
    b.line({1, 1, 1, 0.7}, 0.1);
}

void earth(const Ball& b) {
    b.base({0.25, 0.55, 0.95, 1});
    const Rgba land{0.35, 0.78, 0.38, 1};
    // Both land masses go into one path, and each ends on its starting point, so a single fill
    // covers them. The cloud streak comes last and crosses over them.
    cairo_move_to(b.cr, b.cx - b.r * 0.7, b.cy - b.r * 0.5);
    cairo_curve_to(b.cr, b.cx - b.r * 0.2, b.cy - b.r * 0.9, b.cx + b.r * 0.1, b.cy - b.r * 0.3,
                   b.cx - b.r * 0.1, b.cy);
    cairo_curve_to(b.cr, b.cx - b.r * 0.3, b.cy + b.r * 0.4, b.cx - b.r * 0.8, b.cy + b.r * 0.1,
                   b.cx - b.r * 0.7, b.cy - b.r * 0.5);
    cairo_move_to(b.cr, b.cx + b.r * 0.3, b.cy + b.r * 0.1);
    cairo_curve_to(b.cr, b.cx + b.r * 0.8, b.cy - b.r * 0.1, b.cx + b.r * 0.9, b.cy + b.r * 0.6,
                   b.cx + b.r * 0.4, b.cy + b.r * 0.8);
    cairo_curve_to(b.cr, b.cx + b.r * 0.1, b.cy + b.r * 0.6, b.cx + b.r * 0.1, b.cy + b.r * 0.3,
                   b.cx + b.r * 0.3, b.cy + b.r * 0.1);
    setColour(b.cr, land);
    cairo_fill(b.cr);
    cairo_move_to(b.cr, b.cx - b.r * 0.9, b.cy - b.r * 0.1);
    cairo_curve_to(b.cr, b.cx - b.r * 0.3, b.cy - b.r * 0.3, b.cx + b.r * 0.3, b.cy - b.r * 0.5,
                   b.cx + b.r * 0.8, b.cy - b.r * 0.5);
    b.line({1, 1, 1, 0.75}, 0.12);
}

void orange(const Ball& b) {
    b.base({1.0, 0.6, 0.1, 1});
    // A fixed seed gives the same pores on each run. The range is a square, so a pore can land
    // beyond the rim, where the clip removes it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-0.8, 0.8);
    for (int i = 0; i < 14; ++i) b.dot(u(rng), u(rng), 0.045, {0.9, 0.45, 0.05, 0.8});
    cairo_move_to(b.cr, b.cx, b.cy - b.r * 0.85);
    cairo_curve_to(b.cr, b.cx + b.r * 0.2, b.cy - b.r * 1.1, b.cx + b.r * 0.6, b.cy - b.r * 1.0,
                   b.cx + b.r * 0.55, b.cy - b.r * 0.75);
    cairo_curve_to(b.cr, b.cx + b.r * 0.35, b.cy - b.r * 0.7, b.cx + b.r * 0.15, b.cy - b.r * 0.75,
                   b.cx, b.cy - b.r * 0.85);
    paintFlat(b.cr, {0.3, 0.7, 0.25, 1}, b.r * 0.06);
}

void watermelon(const Ball& b) {
    b.base({0.45, 0.8, 0.35, 1});
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(b.cr, b.cx + i * b.r * 0.3, b.cy - b.r);
        // Stripes are 0.3 r apart at the poles, with control points 0.45 r apart between them, so
        // they bow outwards like lines of longitude. The opposite 0.1 r shifts give each a slight
        // S shape.
        cairo_curve_to(b.cr, b.cx + i * b.r * 0.45 + b.r * 0.1, b.cy - b.r * 0.3, b.cx + i * b.r * 0.45 - b.r * 0.1,
                       b.cy + b.r * 0.3, b.cx + i * b.r * 0.3, b.cy + b.r);
        b.line({0.15, 0.45, 0.18, 1}, 0.12);
    }
}

void apple(const Ball& b) {
    b.base({0.92, 0.2, 0.25, 1});
    cairo_move_to(b.cr, b.cx, b.cy - b.r * 0.7);
    cairo_line_to(b.cr, b.cx + b.r * 0.1, b.cy - b.r * 1.0);
    b.line({0.4, 0.25, 0.15, 1}, 0.12);
    ellipsePath(b.cr, b.cx + b.r * 0.35, b.cy - b.r * 0.82, b.r * 0.25, b.r * 0.12);
    paintFlat(b.cr, {0.35, 0.75, 0.3, 1}, b.r * 0.05);
    b.dot(-0.35, -0.3, 0.14, {1, 1, 1, 0.5});
}

void donut(const Ball& b) {
    b.base({0.85, 0.6, 0.35, 1});
    cairo_new_sub_path(b.cr);
    for (int i = 0; i <= 24; ++i) {
        // The icing's edge wavers between 0.80 and 0.92 of the radius, leaving a rim of dough
        // around it.
        const double a = i * 2 * M_PI / 24, rr = b.r * (0.86 + 0.06 * std::sin(i * 2.3));
        if (i == 0) cairo_move_to(b.cr, b.cx + rr * std::cos(a), b.cy + rr * std::sin(a));
        else cairo_line_to(b.cr, b.cx + rr * std::cos(a), b.cy + rr * std::sin(a));
    }
    cairo_close_path(b.cr);
    setColour(b.cr, {1.0, 0.55, 0.75, 1});
    cairo_fill(b.cr);
    const Rgba sprinkles[4] = {{1, 1, 1, 1}, {0.3, 0.7, 1, 1}, {1, 0.9, 0.2, 1}, {0.5, 0.9, 0.4, 1}};
    for (int i = 0; i < 12; ++i) {
        // Twelve sprinkles stand 30 degrees apart, alternating between two distances from the
        // centre. Each is stroked separately because its colour differs from its neighbour's.
        const double a = i * 2 * M_PI / 12 + 0.2, rr = b.r * (i % 2 ? 0.55 : 0.72);
        const double x = b.cx + rr * std::cos(a), y = b.cy + rr * std::sin(a);
        cairo_move_to(b.cr, x - b.r * 0.06, y - b.r * 0.04);
        cairo_line_to(b.cr, x + b.r * 0.06, y + b.r * 0.04);
        b.line(sprinkles[i % 4], 0.07);
    }
    // The hole is painted over the icing: a ring of dough colour first, then the smaller dark
    // middle.
    b.dot(0, 0, 0.28, {0.85, 0.6, 0.35, 1});
    b.dot(0, 0, 0.2, {0.45, 0.28, 0.15, 1});
}

void cookie(const Ball& b) {
    b.base({0.86, 0.62, 0.35, 1});
    const double chips[7][2] = {{-0.4, -0.3}, {0.3, -0.45}, {0.1, 0.05}, {-0.3, 0.4}, {0.5, 0.3}, {-0.6, 0.1},
                                {0.05, 0.6}};
    for (const auto& c : chips) b.dot(c[0], c[1], 0.12, {0.35, 0.2, 0.12, 1});
}

// The ring is drawn in two halves so that the ball can sit between them: paintBall calls the back
// half before the disc and the front half after the outline. With y pointing down, the arc from 0
// to half a turn is the lower, nearer half.
void saturnRing(const Ball& b, bool front) {
    cairo_save(b.cr);
    cairo_translate(b.cr, b.cx, b.cy);
    cairo_rotate(b.cr, -0.35);
    cairo_scale(b.cr, 1, 0.3);
    if (front) cairo_arc(b.cr, 0, 0, b.r * 1.45, 0, M_PI);
    else cairo_arc(b.cr, 0, 0, b.r * 1.45, M_PI, 2 * M_PI);
    // The flattening must be undone before stroking. The path keeps its squashed shape, but a pen
    // still scaled by 0.3 would draw a band of uneven width.
    cairo_restore(b.cr);
    setColour(b.cr, {0.95, 0.8, 0.55, 1});
    cairo_set_line_width(b.cr, b.r * 0.22);
    cairo_stroke_preserve(b.cr);
    setColour(b.cr, ink({0.95, 0.8, 0.55, 1}));
    cairo_set_line_width(b.cr, b.r * 0.05);
    cairo_stroke(b.cr);
}

void fire(const Ball& b) {
    // The bright inner point sits 0.2 r below the centre. This gradient fills the whole disc, so
    // it takes the place of a base colour.
    cairo_pattern_t* g = cairo_pattern_create_radial(b.cx, b.cy + b.r * 0.2, 0, b.cx, b.cy, b.r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.6, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.7, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.95, 0.25, 0.05, 1);
    circlePath(b.cr, b.cx, b.cy, b.r);
    cairo_set_source(b.cr, g);
    cairo_fill(b.cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 3; ++i) {
        cairo_save(b.cr);
        cairo_translate(b.cr, b.cx, b.cy);
        cairo_rotate(b.cr, i * 2 * M_PI / 3);
        cairo_move_to(b.cr, 0, -b.r * 0.2);
        cairo_curve_to(b.cr, b.r * 0.5, -b.r * 0.4, b.r * 0.4, -b.r * 0.9, b.r * 0.1, -b.r);
        b.line({1, 0.95, 0.5, 0.9}, 0.12);
        cairo_restore(b.cr);
    }
}

void meteor(const Ball& b) {
    b.base({0.35, 0.3, 0.33, 1});
    const Rgba lava{1.0, 0.45, 0.1, 1};
    // The three cracks share the points (-0.2, -0.1) and (0.2, 0.4), so one stroke shows them as a
    // single branching vein.
    cairo_move_to(b.cr, b.cx - b.r * 0.8, b.cy - b.r * 0.2);
    cairo_line_to(b.cr, b.cx - b.r * 0.2, b.cy - b.r * 0.1);
    cairo_line_to(b.cr, b.cx + b.r * 0.1, b.cy - b.r * 0.6);
    cairo_move_to(b.cr, b.cx - b.r * 0.2, b.cy - b.r * 0.1);
    cairo_line_to(b.cr, b.cx + b.r * 0.2, b.cy + b.r * 0.4);
    cairo_line_to(b.cr, b.cx + b.r * 0.8, b.cy + b.r * 0.3);
    cairo_move_to(b.cr, b.cx + b.r * 0.2, b.cy + b.r * 0.4);
    cairo_line_to(b.cr, b.cx - b.r * 0.1, b.cy + b.r * 0.9);
    b.line(lava, 0.13);
    b.dot(0.45, -0.4, 0.14, {0.25, 0.2, 0.25, 1});
}

void skull(const Ball& b) {
    b.base({0.96, 0.93, 0.85, 1});
    b.dot(-0.33, -0.05, 0.24, {0.2, 0.12, 0.22, 1});
    b.dot(0.33, -0.05, 0.24, {0.2, 0.12, 0.22, 1});
    b.dot(-0.33, -0.05, 0.08, {1, 0.3, 0.2, 1});
    b.dot(0.33, -0.05, 0.08, {1, 0.3, 0.2, 1});
    cairo_move_to(b.cr, b.cx, b.cy + b.r * 0.15);
    cairo_line_to(b.cr, b.cx - b.r * 0.1, b.cy + b.r * 0.32);
    cairo_line_to(b.cr, b.cx + b.r * 0.1, b.cy + b.r * 0.32);
    cairo_close_path(b.cr);
    setColour(b.cr, {0.2, 0.12, 0.22, 1});
    cairo_fill(b.cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(b.cr, b.cx + i * b.r * 0.14, b.cy + b.r * 0.5);
        cairo_line_to(b.cr, b.cx + i * b.r * 0.14, b.cy + b.r * 0.72);
    }
    b.line({0.2, 0.12, 0.22, 1}, 0.06);
}

void bomb(const Ball& b) {
    // The fuse and spark reach beyond the disc, where the clip would remove them, so paintBall
    // draws them afterwards.
    b.base({0.2, 0.2, 0.28, 1});
    b.dot(-0.35, -0.35, 0.16, {1, 1, 1, 0.55});
}

void eye(const Ball& b) {
    b.base({0.98, 0.96, 0.96, 1});
    for (int i = 0; i < 4; ++i) {
        // Steps of 1.5 radians fall slightly short of a quarter turn, which makes the veins look
        // irregular. They run from the rim to 0.6 r, short of the iris.
        const double a = 0.5 + i * 1.5;
        cairo_move_to(b.cr, b.cx + b.r * std::cos(a), b.cy + b.r * std::sin(a));
        cairo_curve_to(b.cr, b.cx + b.r * 0.8 * std::cos(a + 0.2), b.cy + b.r * 0.8 * std::sin(a + 0.2),
                       b.cx + b.r * 0.7 * std::cos(a - 0.1), b.cy + b.r * 0.7 * std::sin(a - 0.1),
                       b.cx + b.r * 0.6 * std::cos(a + 0.1), b.cy + b.r * 0.6 * std::sin(a + 0.1));
        b.line({0.9, 0.3, 0.3, 0.8}, 0.05);
    }
    b.dot(0.12, 0.05, 0.45, {0.3, 0.7, 0.35, 1});
    b.dot(0.14, 0.06, 0.22, {0.08, 0.06, 0.1, 1});
    b.dot(0.0, -0.1, 0.1, {1, 1, 1, 0.9});
}

void sun(const Ball& b) {
    b.base({1.0, 0.78, 0.15, 1});
    b.dot(-0.3, -0.05, 0.08, kInk);
    b.dot(0.3, -0.05, 0.08, kInk);
    cairo_arc(b.cr, b.cx, b.cy + b.r * 0.1, b.r * 0.3, 0.3, M_PI - 0.3);
    b.line(kInk, 0.08);
    b.dot(-0.5, 0.25, 0.12, {1, 0.45, 0.4, 0.6});
    b.dot(0.5, 0.25, 0.12, {1, 0.45, 0.4, 0.6});
}

using BallFn = void (*)(const Ball&);
const std::map<std::string, BallFn>& styles() {
    // Built on the first call and kept for the rest of the run, so the reference stays valid. The
    // saturn entry just makes the lookup succeed, since paintBall draws that ball's bands itself.
    // A style that needs anything outside the disc also needs its own case, with room made for it,
    // in paintBall.
    static const std::map<std::string, BallFn> all = {
        {"soccer", soccer}, {"basket", basket},   {"tennis", tennis},         {"baseball", baseball},
        {"volley", volley}, {"beach", beach},     {"eight", eight},           {"bowling", bowling},
        {"moon", moon},     {"disco", disco},     {"crystal", crystal},       {"earth", earth},
        {"orange", orange}, {"watermelon", watermelon}, {"apple", apple},     {"donut", donut},
        {"cookie", cookie}, {"saturn", moon},     {"fire", fire},             {"meteor", meteor},
        {"skull", skull},   {"bomb", bomb},       {"eye", eye},               {"sun", sun},
    };
    return all;
}

// kind "ball": style=soccer|basket|... ; a round ball with its pattern, shading and ink outline
void paintBall(PaintJob& job) {
    cairo_t* cr = job.cr;
    const std::string style = job.p.text("style", "soccer");
    const auto it = styles().find(style);
    if (it == styles().end()) {
        job.p.fail("unknown ball style " + style);
        return;
    }
    // The outline is 5% of the smaller side but never thinner than 1.2 units.
    const double w = job.p.width(), h = job.p.height(), line = std::max(1.2, std::min(w, h) * 0.05);
    const bool ringed = style == "saturn", rayed = style == "sun", fused = style == "bomb", flaming = style == "fire";
    // Styles with parts outside the disc get a smaller ball so that those parts fit. In a 64 by 64
    // image the line is 3.2 and a plain ball has radius 28.8; the bomb shrinks to about 23.6 and
    // moves down by 4.5 to make room for its fuse.
    const double shrink = ringed ? 0.68 : rayed ? 0.74 : fused ? 0.82 : flaming ? 0.76 : 1.0;
    Ball b{cr, w / 2, h / 2 + (fused ? h * 0.07 : 0), (std::min(w, h) / 2 - line) * shrink};

    if (rayed) {
        // Rays are painted before the ball, which hides their inner ends except for the 5% by
        // which the notches clear its edge.
        starPath(cr, b.cx, b.cy, std::min(w, h) / 2 - line / 2, b.r * 1.05, 12);
        paintShaded(cr, {1.0, 0.6, 0.15, 1}, line * 0.8);
    }
    if (ringed) saturnRing(b, false);
    if (flaming) {
        // a ring of flame tongues around a white-hot core, longer on the trailing side
        cairo_new_sub_path(cr);
        for (int i = 0; i <= 36; ++i) {
            // Points lie 10 degrees apart and cycle through three lengths, giving twelve main
            // tongues. Point 36 repeats point 0, as 36 is a multiple of 3, so the outline closes
            // cleanly.
            const double a = i * 2 * M_PI / 36, tongue = i % 3 == 0 ? 1.0 : i % 3 == 1 ? 0.55 : 0.75;
            // Flames are longest around 2.4 radians, the lower left on screen. A full tongue
            // reaches from 1.19 to almost 1.47 times r. The cap on the next line keeps it in the
            // picture: in a 64 by 64 image r is about 21.9, so a reach of 32 is cut to 30.4.
            const double reach = b.r * (1.05 + 0.28 * tongue * (1 + 0.5 * std::cos(a - 2.4)));
            const double rr = std::min(reach, std::min(w, h) / 2 - line / 2);
            if (i == 0) cairo_move_to(cr, b.cx + rr * std::cos(a), b.cy + rr * std::sin(a));
            else cairo_line_to(cr, b.cx + rr * std::cos(a), b.cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paintShaded(cr, {0.95, 0.2, 0.12, 1}, line * 0.8);
    }
    cairo_save(cr);
    // From here to the restore, everything is cut at the ball's edge, so the pattern functions may
    // draw past it freely.
    b.clip();
    if (ringed) {
        b.base({0.92, 0.72, 0.45, 1});
        for (int i = -2; i <= 2; ++i) {
            cairo_rectangle(cr, b.cx - b.r, b.cy + i * b.r * 0.38 - b.r * 0.08, 2 * b.r, b.r * 0.16);
            setColour(cr, {0.8, 0.55, 0.35, 0.7});
            cairo_fill(cr);
        }
    } else {
        it->second(b);
    }
    // soft light from the upper left over every pattern
    cairo_pattern_t* g = cairo_pattern_create_radial(b.cx - b.r * 0.4, b.cy - b.r * 0.45, b.r * 0.05, b.cx, b.cy,
                                                     b.r * 1.1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0, 0, 0.1, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.1, 0.25);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The outline waits until the clip is gone, otherwise its outer half would be lost. It also
    // covers the edge left by clipping.
    circlePath(cr, b.cx, b.cy, b.r);
    setColour(cr, kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    if (ringed) saturnRing(b, true);
    if (fused) {
        cairo_move_to(cr, b.cx + b.r * 0.4, b.cy - b.r * 0.85);
        cairo_curve_to(cr, b.cx + b.r * 0.5, b.cy - b.r * 1.2, b.cx + b.r * 0.8, b.cy - b.r * 1.1,
                       b.cx + b.r * 0.9, b.cy - b.r * 1.2);
        setColour(cr, {0.6, 0.45, 0.3, 1});
        cairo_set_line_width(cr, line * 1.2);
        cairo_stroke(cr);
        starPath(cr, b.cx + b.r * 0.95, b.cy - b.r * 1.22, b.r * 0.28, b.r * 0.1, 6);
        paintFlat(cr, {1, 0.8, 0.2, 1}, 0);
    }
}

// kind "ball_shadow": a soft ellipse at the bottom of the image (the ball floats above it)
void paintBallShadow(PaintJob& job) {
    const double w = job.p.width(), h = job.p.height(), band = job.p.number("band", 8);
    // band is the full height of the ellipse, which rests on the bottom edge. For h = 64 and band
    // = 8 the centre is at y = 60 with a vertical radius of 4.
    softShadow(job.cr, w / 2, h - band / 2, w / 2 - 0.5, band / 2, job.p.number("alpha", 0.4));
}

// kind "shield": the bubble around a shielded ball; frame=1..3 turns its shine
void paintShield(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height(), r = std::min(w, h) / 2 - 1;
    const int frame = job.p.integer("frame", 1);
    const Rgba c = job.p.colour("colour", {0.45, 0.85, 1.0, 1});
    // Inside 55% of the radius the tint stays at 5%, so the ball shows through; it thickens to 80%
    // at the rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, r * 0.55, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 0.8, c.r, c.g, c.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.8);
    circlePath(cr, w / 2, h / 2, r);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, withAlpha(lighten(c, 0.5), 0.95));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Each frame turns the shine by 2.1 radians, close to a third of a circle, so three frames in
    // a loop read as steady rotation: -2.3, -0.2, 1.9, then nearly the first position again. The
    // small star below hangs on the same angle and turns along.
    const double a = -2.3 + (frame - 1) * 2.1;
    cairo_arc(cr, w / 2, h / 2, r * 0.78, a, a + 0.9);
    setColour(cr, {1, 1, 1, 0.85});
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    starPath(cr, w / 2 + r * 0.8 * std::cos(a + 2.6), h / 2 + r * 0.8 * std::sin(a + 2.6), 3.2, 0.9, 4);
    setColour(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
}

} // namespace

// One painter serves all the ball styles, so a new style needs an entry in styles() and none here.
void addBallPainters(PainterTable& t) {
    t["ball"] = paintBall;
    t["ball_shadow"] = paintBallShadow;
    t["shield"] = paintShield;
}

} // namespace artgen
