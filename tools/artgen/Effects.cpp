// Effects: the kick flash (two frames), the white petal of the sparkle particles and the small dust puffs,
// stars, hearts and leaves that trail each pair of runners.
#include "Draw.h"
#include "Painters.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// kind "pass_effect": a burst of speed lines and a star; frame=1|2 alternate size and turn
void paintPassEffect(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height(), cx = w / 2, cy = h / 2;
    const int frame = job.p.integer("frame", 1);
    const Rgba c = job.p.colour("colour", {1.0, 0.9, 0.35, 1});
    // The outer radius comes from half the shorter side, so the burst fits a canvas of any
    // proportions: on 64 by 64, frame 1 gives 25.6 and frame 2 gives 30.4. A frame value other
    // than 1 draws the second look.
    const double r = std::min(w, h) / 2 * (frame == 1 ? 0.8 : 0.95), turn = frame == 1 ? 0 : M_PI / 8;
    // The rays stand a quarter of pi apart, so the pi/8 turn of the second frame places them
    // exactly between those of the first and the burst flickers when the two alternate.
    for (int i = 0; i < 8; ++i) {
        const double a = turn + i * M_PI / 4;
        cairo_move_to(cr, cx + r * 0.45 * std::cos(a), cy + r * 0.45 * std::sin(a));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, withAlpha(ink(c), 0.8));
    cairo_set_line_width(cr, 4.5);
    // The path has to survive this stroke, because the thinner white one runs along the same rays.
    // The difference in width leaves an ink rim of (4.5 - 2.2) / 2 = 1.15 on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    starPath(cr, cx, cy, r * 0.55, r * 0.25, frame == 1 ? 5 : 6, turn);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, c, 1.8);
    circlePath(cr, cx, cy, r * 0.15);
    setColour(cr, {1, 1, 1, 0.9});
    cairo_fill(cr);
}

// kind "particle": a soft white petal with a glowing core, tinted by the particle colours
void paintParticle(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height(), cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.98, 0.96, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.95, 0);
    // The first petal points straight up, since y grows downwards and the angle starts at -pi/2. A
    // petal centred at 0.42 r with a long radius of 0.55 r ends at 0.97 r, just inside the radius
    // where the gradient turns fully transparent.
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // Save and restore bring back the transform but do not touch the path, so the five rotated
        // ellipses gather into one path that is filled once after the loop.
        cairo_save(cr);
        cairo_translate(cr, cx + r * 0.42 * std::cos(a), cy + r * 0.42 * std::sin(a));
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, 0, r * 0.55, r * 0.32);
        cairo_restore(cr);
    }
    // Cairo fixes a pattern to the transform in force when it becomes the source. Setting it here,
    // after the last restore, keeps the glow centred on the canvas instead of on a rotated petal.
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this only gives up the one taken at
    // creation. Leaving it out would leak a pattern per particle.
    cairo_pattern_destroy(g);
    circlePath(cr, cx, cy, r * 0.3);
    setColour(cr, {1, 1, 1, 1});
    cairo_fill(cr);
}

// kind "deco": one dust mote of a pair's trail; shape=puff|star|heart|leaf|note|bubble|petal|spark|flake|drop
void paintDeco(PaintJob& job) {
    cairo_t* cr = job.cr;
    // The 1.5 taken off the radius leaves room for the outline, half of which falls outside the
    // path: a 24 by 24 canvas gives r = 10.5.
    const double w = job.p.width(), h = job.p.height(), cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1.5;
    const std::string shape =
        job.p.choice("shape", {"puff", "star", "heart", "leaf", "note", "bubble", "petal", "spark", "flake", "drop"});
    const Rgba c = job.p.colour("colour", {0.95, 0.9, 0.8, 1});
    const double line = 1.3;
    if (shape == "puff") {
        cairo_new_sub_path(cr);
        circlePath(cr, cx - r * 0.35, cy + r * 0.15, r * 0.55);
        circlePath(cr, cx + r * 0.3, cy + r * 0.2, r * 0.5);
        circlePath(cr, cx, cy - r * 0.25, r * 0.6);
        paintShaded(cr, c, line);
    } else if (shape == "star") {
        starPath(cr, cx, cy + r * 0.05, r, r * 0.45, 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paintShaded(cr, c, line);
    } else if (shape == "heart") {
        heartPath(cr, cx, cy + r * 0.1, r * 1.25);
        paintShaded(cr, c, line);
    } else if (shape == "leaf") {
        cairo_move_to(cr, cx - r, cy + r * 0.6);
        cairo_curve_to(cr, cx - r * 0.6, cy - r, cx + r * 0.6, cy - r, cx + r, cy - r * 0.6);
        cairo_curve_to(cr, cx + r * 0.6, cy + r, cx - r * 0.4, cy + r, cx - r, cy + r * 0.6);
        cairo_close_path(cr);
        paintShaded(cr, c, line);
        // The vein starts and stops short of the two leaf tips, so it does not run into the
        // outline there.
        cairo_move_to(cr, cx - r * 0.8, cy + r * 0.5);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.45);
        setColour(cr, ink(c));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    } else if (shape == "note") {
        ellipsePath(cr, cx - r * 0.35, cy + r * 0.55, r * 0.42, r * 0.32);
        paintShaded(cr, c, line);
        cairo_move_to(cr, cx + r * 0.05, cy + r * 0.5);
        cairo_line_to(cr, cx + r * 0.05, cy - r * 0.9);
        cairo_line_to(cr, cx + r * 0.7, cy - r * 0.5);
        setColour(cr, ink(c));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    } else if (shape == "bubble") {
        circlePath(cr, cx, cy, r);
        // The body is mostly transparent so that the background shows through, and the fill keeps
        // the path because the rim is stroked along the same circle.
        setColour(cr, withAlpha(c, 0.35));
        cairo_fill_preserve(cr);
        setColour(cr, ink(c));
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        circlePath(cr, cx - r * 0.35, cy - r * 0.35, r * 0.22);
        setColour(cr, {1, 1, 1, 0.9});
        cairo_fill(cr);
    } else if (shape == "petal") {
        ellipsePath(cr, cx, cy, r, r * 0.55);
        paintShaded(cr, c, line);
    } else if (shape == "spark") {
        starPath(cr, cx, cy, r, r * 0.25, 4);
        paintShaded(cr, c, line);
    } else if (shape == "flake") {
        for (int i = 0; i < 3; ++i) {
            const double a = i * M_PI / 3;
            cairo_move_to(cr, cx - r * std::cos(a), cy - r * std::sin(a));
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        setColour(cr, ink(c));
        cairo_set_line_width(cr, 3.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, c);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    } else {
        // The drop has no test of its own and takes whatever shape the chain above did not match.
        // A new name in the choice list therefore needs its own branch, or it is drawn as a drop.
        cairo_move_to(cr, cx, cy - r);
        cairo_curve_to(cr, cx + r * 0.9, cy, cx + r * 0.8, cy + r, cx, cy + r);
        cairo_curve_to(cr, cx - r * 0.8, cy + r, cx - r * 0.9, cy, cx, cy - r);
        cairo_close_path(cr);
        paintShaded(cr, c, line);
    }
}

} // namespace

// The keys are the kind names given in the comments above the painters, so a kind and its key have
// to change together.
void addEffectPainters(PainterTable& t) {
    t["pass_effect"] = paintPassEffect;
    t["particle"] = paintParticle;
    t["deco"] = paintDeco;
}

} // namespace artgen
