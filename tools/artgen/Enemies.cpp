// Enemies: four looks per stage (slimes, flyers, walkers, floaters, a hopping cactus), three frames each so
// the game's 1-2-3-2 animation walks, flaps, bounces or wobbles. They face left, the way they travel.
#include "Draw.h"
#include "Painters.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Coordinates below are in this 56-unit box, with y growing downward and the ground near y 54.
// paintEnemy scales the context, so line widths grow with the image as well.
constexpr double kSize = 56;  // reference box; drawn facing right, mirrored at the end
constexpr double kL = 1.7;

struct Enemy {
    cairo_t* cr;
    Rgba     body, accent;
    int      frame;       // 1..3
    // Played 1-2-3-2 this gives -1, 0, 1, 0, a swing there and back without a jump. Any frame
    // other than 1 or 2 yields 1, so the range has to be checked before drawing.
    double   phase() const { return frame == 1 ? -1 : frame == 2 ? 0 : 1; }
};

// The pupil sits 0.3 r towards +x and the glint a little further, so the eye looks ahead in the
// right-facing drawing and still does once paintEnemy mirrors it.
void eye(cairo_t* cr, double x, double y, double r, bool angry, const Rgba& iris = kInk) {
    circlePath(cr, x, y, r);
    paintFlat(cr, kWhite, kL * 0.7);
    circlePath(cr, x + r * 0.3, y + r * 0.1, r * 0.55);
    paintFlat(cr, iris, 0);
    circlePath(cr, x + r * 0.45, y - r * 0.15, r * 0.18);
    paintFlat(cr, kWhite, 0);
    if (angry) {
        // The brow drops towards the front, which makes the scowl: for r = 4 it runs from 4.4
        // above the centre at the back to 2 above it at the front.
        cairo_move_to(cr, x - r, y - r * 1.1);
        cairo_line_to(cr, x + r * 1.1, y - r * 0.5);
        setColour(cr, kInk);
        cairo_set_line_width(cr, kL);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// The mouth line spans 2w, but the teeth keep a fixed size of 2.6 by 2.6. At w = 3.5 they are
// centred 1.75 either side of x, leaving a 0.9 gap; a much smaller w would make them overlap.
void fangs(cairo_t* cr, double x, double y, double w) {
    cairo_move_to(cr, x - w, y);
    cairo_line_to(cr, x + w, y);
    setColour(cr, kInk);
    cairo_set_line_width(cr, kL * 0.8);
    cairo_stroke(cr);
    for (double dx : {-w * 0.5, w * 0.5}) {
        cairo_move_to(cr, x + dx - 1.3, y);
        cairo_line_to(cr, x + dx, y + 2.6);
        cairo_line_to(cr, x + dx + 1.3, y);
        cairo_close_path(cr);
        paintFlat(cr, kWhite, kL * 0.5);
    }
}

void slime(const Enemy& e, bool lava) {
    // Width is multiplied and height divided by the same factor, so the blob seems to keep its
    // volume: 21 x 17 in frame 1, about 24.2 x 14.8 in frame 2, 18.9 x 18.9 in frame 3. Taking cy
    // as 55 - ry keeps the base on the ground while the top moves.
    const double squash = e.frame == 2 ? 1.15 : e.frame == 3 ? 0.9 : 1.0;
    const double rx = 21 * squash, ry = 17 / squash, cy = 55 - ry;
    softShadow(e.cr, 28, 54, 20, 2.2);
    cairo_move_to(e.cr, 28 - rx, 55);
    cairo_curve_to(e.cr, 28 - rx, cy - ry * 0.9, 28 - rx * 0.4, cy - ry * 1.1, 30, cy - ry);
    cairo_curve_to(e.cr, 28 + rx * 0.7, cy - ry, 28 + rx, cy - ry * 0.2, 28 + rx, 55);
    cairo_close_path(e.cr);
    paintShaded(e.cr, e.body, kL);
    ellipsePath(e.cr, 22, cy - ry * 0.55, 5, 3);
    setColour(e.cr, {1, 1, 1, 0.45});
    cairo_fill(e.cr);
    if (lava)
        for (int i = 0; i < 3; ++i) {
            // The spots land at (18, 48), (27, 42) and (36, 48) and ignore the squash. They go on
            // before the eyes, so an eye covers a spot where the two meet.
            circlePath(e.cr, 18 + i * 9, 48 - (i % 2) * 6, 2.2);
            paintFlat(e.cr, e.accent, 0);
        }
    // The face hangs on cy, so it sinks and rises with the squash instead of sliding over the
    // body.
    eye(e.cr, 32, cy - 2, 4.2, lava);
    eye(e.cr, 42, cy - 1, 3.6, lava);
    // Cairo angles run from +x towards +y, which is down here, so 0.2 to pi - 0.2 traces the lower
    // half of the circle: a smile.
    cairo_arc(e.cr, 37, cy + 5, 3, 0.2, M_PI - 0.2);
    setColour(e.cr, kInk);
    cairo_set_line_width(e.cr, kL * 0.8);
    cairo_stroke(e.cr);
}

// wings at three beats: up, level, down
void wings(const Enemy& e, double x, double y, double span, bool membrane, bool clear, const Rgba& colour) {
    // Positive lift is lower on the image. With span 18 the tips are about 12.6 below the root in
    // frame 1, level in frame 2 and 12.6 above it in frame 3.
    const double lift = -e.phase() * span * 0.7;
    // Both wings sweep back towards -x. Side -1 is drawn first and narrowed to 0.85, so it reads
    // as the far wing behind the near one; save and restore keep its translation and scale from
    // carrying over to the second pass.
    for (int side : {-1, 1}) {
        cairo_save(e.cr);
        cairo_translate(e.cr, x, y);
        if (side < 0) cairo_scale(e.cr, 0.85, 1);
        cairo_move_to(e.cr, 0, 0);
        if (membrane) {
            cairo_curve_to(e.cr, -span * 0.3, lift - 4, -span * 0.8, lift - 2, -span, lift);
            cairo_line_to(e.cr, -span * 0.75, lift * 0.5 + 4);
            cairo_line_to(e.cr, -span * 0.5, lift * 0.3 + 2);
            cairo_line_to(e.cr, -span * 0.3, lift * 0.2 + 5);
            cairo_close_path(e.cr);
        } else {
            cairo_curve_to(e.cr, -span * 0.4, lift - 6, -span, lift - 3, -span, lift + 1);
            cairo_curve_to(e.cr, -span * 0.8, lift + 6, -span * 0.3, 6, 0, 4);
            cairo_close_path(e.cr);
        }
        cairo_set_line_join(e.cr, CAIRO_LINE_JOIN_ROUND);
        // A clear wing ignores the colour argument. Its fill is translucent, so the far wing shows
        // through the near one, and its outline is derived from the body colour.
        if (clear) {
            setColour(e.cr, {0.9, 0.97, 1, 0.7});
            cairo_fill_preserve(e.cr);
            setColour(e.cr, ink(e.body));
            cairo_set_line_width(e.cr, kL * 0.8);
            cairo_stroke(e.cr);
        } else {
            paintShaded(e.cr, side < 0 ? darken(colour, 0.2) : colour, kL);
        }
        cairo_restore(e.cr);
    }
}

void flyer(const Enemy& e, const std::string& look) {
    // The body rides at y 28.5, 30 and 31.5 over the three frames: highest when the wings are
    // down, lowest when they are up. The shadow stays put, so the bobbing reads as height.
    const double bob = e.phase() * 1.5, cy = 30 + bob;
    softShadow(e.cr, 28, 54, 12, 1.8, 0.18);
    const bool bat = look == "bat" || look == "demonbat";
    // Wings go on before the body so that it hides their roots. A new look that is not handled by
    // name below ends up as the plain bird.
    if (look != "bee") wings(e, 24, cy - 2, bat ? 22 : 18, bat, false, bat ? e.body : e.accent);
    if (look == "bee") wings(e, 26, cy - 6, 16, false, true, e.accent);
    if (look == "bee") {
        ellipsePath(e.cr, 28, cy + 2, 15, 11);
        paintShaded(e.cr, e.body, kL);
        // Painting used up the ellipse, so it is built again as a clip that trims the square
        // stripes to the body. Clips can only shrink, so the restore is what lets the sting and
        // antennae be drawn outside it.
        cairo_save(e.cr);
        ellipsePath(e.cr, 28, cy + 2, 15, 11);
        cairo_clip(e.cr);
        for (double x : {18.0, 27.0}) {
            cairo_rectangle(e.cr, x, cy - 10, 4.5, 24);
            setColour(e.cr, {0.18, 0.14, 0.2, 1});
            cairo_fill(e.cr);
        }
        cairo_restore(e.cr);
        // The sting starts at x 13, the back edge of the body ellipse (28 - 15). Its path is left
        // open because a fill closes it by itself.
        cairo_move_to(e.cr, 13, cy + 2);
        cairo_line_to(e.cr, 7, cy + 4);
        cairo_line_to(e.cr, 13, cy + 6);
        paintFlat(e.cr, kInk, 0);
        for (double dx : {0.0, 4.0}) {
            cairo_move_to(e.cr, 36 + dx, cy - 8);
            // The factor 1.5 spreads the antennae: they start 4 apart, at x 36 and 40, and end 6
            // apart, at 38 and 44.
            cairo_line_to(e.cr, 38 + dx * 1.5, cy - 15);
        }
        setColour(e.cr, kInk);
        cairo_set_line_width(e.cr, kL * 0.8);
        cairo_stroke(e.cr);
        eye(e.cr, 37, cy - 1, 3.8, false);
        return;
    }
    ellipsePath(e.cr, 28, cy + 2, bat ? 12 : 14, bat ? 11 : 12);
    paintShaded(e.cr, e.body, kL);
    if (bat) {
        for (double x : {23.0, 33.0}) {
            cairo_move_to(e.cr, x - 3, cy - 7);
            // Ear tips lean outwards from the body centre at x 28: the ear at 23 points to 21, the
            // one at 33 to 35.
            cairo_line_to(e.cr, x + (x < 28 ? -2 : 2), cy - 16);
            cairo_line_to(e.cr, x + 3, cy - 8);
            cairo_close_path(e.cr);
            paintShaded(e.cr, look == "demonbat" ? e.accent : e.body, kL);
        }
        eye(e.cr, 30, cy, 3.4, look == "demonbat", look == "demonbat" ? Rgba{0.9, 0.1, 0.1, 1} : kInk);
        eye(e.cr, 37, cy + 0.5, 3, look == "demonbat", look == "demonbat" ? Rgba{0.9, 0.1, 0.1, 1} : kInk);
        fangs(e.cr, 34, cy + 6, 3.5);
        return;
    }
    // bird or vulture: belly, beak, tail feathers
    ellipsePath(e.cr, 31, cy + 6, 8, 6);
    paintFlat(e.cr, lighten(e.body, 0.55), 0);
    // The tail's point at x 15 lies just inside the back edge of the body at 14, so no gap opens
    // between them.
    cairo_move_to(e.cr, 15, cy);
    cairo_line_to(e.cr, 7, cy - 4);
    cairo_line_to(e.cr, 8, cy + 4);
    cairo_close_path(e.cr);
    paintShaded(e.cr, e.accent, kL);
    if (look == "vulture") {
        circlePath(e.cr, 40, cy - 9, 6);
        paintRound(e.cr, {0.95, 0.7, 0.65, 1}, 40, cy - 9, 6, kL);
        // The ruff is painted after the head so that it covers the join between the head and the
        // body.
        ellipsePath(e.cr, 36, cy - 3, 8, 3);
        paintFlat(e.cr, kWhite, kL * 0.7);
        cairo_move_to(e.cr, 45, cy - 10);
        cairo_line_to(e.cr, 52, cy - 7);
        cairo_line_to(e.cr, 45, cy - 6);
        cairo_close_path(e.cr);
        paintShaded(e.cr, {1, 0.8, 0.3, 1}, kL * 0.8);
        eye(e.cr, 41, cy - 10, 2.4, true);
        return;
    }
    cairo_move_to(e.cr, 40, cy - 2);
    cairo_line_to(e.cr, 49, cy + 1);
    cairo_line_to(e.cr, 40, cy + 4);
    cairo_close_path(e.cr);
    paintShaded(e.cr, {1, 0.75, 0.2, 1}, kL * 0.8);
    eye(e.cr, 35, cy - 3, 3.6, false);
}

// walking legs under a body: three pairs that swing with the frame
void legs(const Enemy& e, int count, double y, double x0, double x1, const Rgba& c) {
    for (int i = 0; i < count; ++i) {
        // Spreads the legs evenly, for example 18, 27 and 36 for three legs from 18 to 36. The max
        // avoids dividing by zero for a single leg, which then stands at x0.
        const double x = x0 + (x1 - x0) * i / std::max(1, count - 1);
        // Neighbouring legs swing in opposite directions: in frame 1 even legs reach 3.5 forward
        // and odd ones 3.5 back, frame 2 has them upright and frame 3 swaps them. Only the foot
        // moves; it stays at y 54.
        const double swing = ((i % 2) ? 1 : -1) * e.phase() * 3.5;
        cairo_move_to(e.cr, x, y);
        cairo_line_to(e.cr, x + swing, 54);
        setColour(e.cr, ink(c));
        // An open line cannot be filled and outlined, so it is stroked twice: 6.4 wide in ink,
        // then 3 wide in colour, leaving a 1.7 rim each side. The preserve call keeps the path for
        // the second stroke. The scorpion and imp tails use the same method.
        cairo_set_line_width(e.cr, 3 + 2 * kL);
        cairo_set_line_cap(e.cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(e.cr);
        setColour(e.cr, c);
        cairo_set_line_width(e.cr, 3);
        cairo_stroke(e.cr);
    }
}

// one walker's body and legs, bob its lift in the stride's middle frame
using WalkerPainter = void (*)(const Enemy& e, double bob);

void beetleWalker(const Enemy& e, double bob) {
    legs(e, 3, 44, 18, 36, {0.2, 0.16, 0.22, 1});
    // From pi to 2 pi the arc passes over the top, giving a dome from x 10 to 44; closing the path
    // makes its flat underside.
    cairo_arc(e.cr, 27, 44 + bob, 17, M_PI, 2 * M_PI);
    cairo_close_path(e.cr);
    paintShaded(e.cr, e.body, kL);
    cairo_move_to(e.cr, 27, 27 + bob);
    cairo_line_to(e.cr, 27, 44 + bob);
    setColour(e.cr, ink(e.body));
    cairo_set_line_width(e.cr, kL);
    cairo_stroke(e.cr);
    const double spots[4][2] = {{19, 37}, {34, 35}, {23, 31}, {31, 40}};
    for (const auto& s : spots) {
        circlePath(e.cr, s[0], s[1] + bob, 2.6);
        paintFlat(e.cr, e.accent, 0);
    }
    // The head overlaps the shell's front edge at x 44, so it has to be painted after the shell
    // and its spots.
    circlePath(e.cr, 45, 40 + bob, 7);
    paintRound(e.cr, e.accent, 45, 40 + bob, 7, kL);
    eye(e.cr, 47, 38 + bob, 2.6, false);
}

void scorpionWalker(const Enemy& e, double bob) {
    legs(e, 4, 45, 16, 38, darken(e.body, 0.2));
    ellipsePath(e.cr, 28, 44 + bob, 15, 7);
    paintShaded(e.cr, e.body, kL);
    // the tail curls over the back; its tip sways with the frame
    cairo_move_to(e.cr, 15, 43 + bob);
    // Only the root follows bob; the tip sways two units either way with the frame. The sting
    // below adds the same phase() * 2 to its points, and must keep doing so to stay on the tail.
    cairo_curve_to(e.cr, 4, 36, 6, 18, 16 + e.phase() * 2, 16);
    setColour(e.cr, ink(e.body));
    cairo_set_line_width(e.cr, 5 + 2 * kL);
    cairo_set_line_cap(e.cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(e.cr);
    setColour(e.cr, e.body);
    cairo_set_line_width(e.cr, 5);
    cairo_stroke(e.cr);
    cairo_move_to(e.cr, 15 + e.phase() * 2, 14);
    cairo_line_to(e.cr, 23 + e.phase() * 2, 18);
    cairo_line_to(e.cr, 16 + e.phase() * 2, 20);
    cairo_close_path(e.cr);
    paintFlat(e.cr, e.accent, kL * 0.7);
    for (int side : {-1, 1}) {
        // The two claws sit at y 38 and 46 with radius 4, so they just touch at 42 and look like
        // one open pincer.
        circlePath(e.cr, 46, 42 + side * 4 + bob, 4);
        paintRound(e.cr, e.body, 46, 42 + side * 4 + bob, 4, kL);
    }
    eye(e.cr, 38, 40 + bob, 2.6, true);
}

void shroomWalker(const Enemy& e, double bob) {
    legs(e, 2, 46, 22, 34, lighten(e.accent, 0.3));
    roundRectPath(e.cr, 19, 34 + bob, 18, 15, 6);
    paintShaded(e.cr, lighten(e.accent, 0.5), kL);
    cairo_arc(e.cr, 28, 36 + bob, 21, M_PI, 2 * M_PI);
    // The control points lie 4 below the rim, so the underside sags by 3 at its middle. The cap
    // covers the top of the stem, and the eyes at y 41 sit on the part left showing.
    cairo_curve_to(e.cr, 49, 40 + bob, 7, 40 + bob, 7, 36 + bob);
    cairo_close_path(e.cr);
    paintShaded(e.cr, e.body, kL);
    const double spots[3][2] = {{17, 28}, {30, 22}, {40, 30}};
    for (const auto& s : spots) {
        circlePath(e.cr, s[0], s[1] + bob, 3.4);
        paintFlat(e.cr, {1, 1, 1, 0.85}, 0);
    }
    eye(e.cr, 30, 41 + bob, 2.8, false);
    eye(e.cr, 36, 41 + bob, 2.5, false);
}

void golemWalker(const Enemy& e, double bob) {
    legs(e, 2, 46, 20, 36, darken(e.body, 0.15));
    cairo_move_to(e.cr, 12, 48 + bob);
    cairo_line_to(e.cr, 14, 24 + bob);
    cairo_line_to(e.cr, 24, 16 + bob);
    cairo_line_to(e.cr, 40, 18 + bob);
    cairo_line_to(e.cr, 46, 30 + bob);
    cairo_line_to(e.cr, 44, 48 + bob);
    cairo_close_path(e.cr);
    // Round joins soften the corners of this angular outline; cairo's default miter would draw
    // them as points.
    cairo_set_line_join(e.cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(e.cr, e.body, kL);
    cairo_move_to(e.cr, 20, 30 + bob);
    cairo_line_to(e.cr, 26, 36 + bob);
    cairo_line_to(e.cr, 22, 42 + bob);
    setColour(e.cr, ink(e.body));
    cairo_set_line_width(e.cr, kL * 0.8);
    cairo_stroke(e.cr);
    for (double x : {33.0, 40.0}) {
        circlePath(e.cr, x, 28 + bob, 2.4);
        paintFlat(e.cr, e.accent, 0);
    }
}

// imp: a small red devil with a tail and a pitchfork
void impWalker(const Enemy& e, double bob) {
    legs(e, 2, 46, 22, 33, darken(e.body, 0.2));
    cairo_move_to(e.cr, 18, 44 + bob);
    // The tail starts at the body's back edge and is painted before the body, which hides its
    // root. Its end and the arrowhead both shift by phase(), so they move together.
    cairo_curve_to(e.cr, 8, 46, 6, 36, 10, 32 + e.phase());
    setColour(e.cr, ink(e.body));
    cairo_set_line_width(e.cr, 2.2 + 2 * kL);
    cairo_stroke_preserve(e.cr);
    setColour(e.cr, e.body);
    cairo_set_line_width(e.cr, 2.2);
    cairo_stroke(e.cr);
    cairo_move_to(e.cr, 10, 28 + e.phase());
    cairo_line_to(e.cr, 13, 33 + e.phase());
    cairo_line_to(e.cr, 7, 33 + e.phase());
    cairo_close_path(e.cr);
    paintFlat(e.cr, e.body, kL * 0.6);
    roundRectPath(e.cr, 18, 32 + bob, 20, 16, 7);
    paintShaded(e.cr, e.body, kL);
    circlePath(e.cr, 30, 24 + bob, 11);
    paintRound(e.cr, e.body, 30, 24 + bob, 11, kL);
    for (double x : {23.0, 35.0}) {
        cairo_move_to(e.cr, x - 2.5, 16 + bob);
        cairo_line_to(e.cr, x + (x < 30 ? -2 : 2), 8 + bob);
        cairo_line_to(e.cr, x + 2.5, 15 + bob);
        cairo_close_path(e.cr);
        paintShaded(e.cr, e.accent, kL * 0.8);
    }
    eye(e.cr, 32, 23 + bob, 3, true, {1, 0.8, 0.1, 1});
    eye(e.cr, 38, 23.5 + bob, 2.6, true, {1, 0.8, 0.1, 1});
    fangs(e.cr, 35, 29 + bob, 3.5);
    cairo_move_to(e.cr, 44, 50 + bob);
    // The foot of the shaft stays at x 44 while its top moves with phase(), so the fork rocks.
    // Prongs and crossbar use the same 48 + phase() and follow the top.
    cairo_line_to(e.cr, 48 + e.phase(), 18 + bob);
    setColour(e.cr, kInk);
    cairo_set_line_width(e.cr, 3);
    cairo_stroke_preserve(e.cr);
    setColour(e.cr, {0.5, 0.4, 0.45, 1});
    cairo_set_line_width(e.cr, 1.6);
    cairo_stroke(e.cr);
    for (double dx : {-3.0, 0.0, 3.0}) {
        cairo_move_to(e.cr, 48 + e.phase() + dx, 22 + bob);
        cairo_line_to(e.cr, 48 + e.phase() + dx, 15 + bob);
    }
    cairo_move_to(e.cr, 45 + e.phase(), 22 + bob);
    cairo_line_to(e.cr, 51 + e.phase(), 22 + bob);
    setColour(e.cr, {0.5, 0.4, 0.45, 1});
    cairo_set_line_width(e.cr, 1.6);
    cairo_stroke(e.cr);
}

// the walkers by look; a look not in the table is the imp's
WalkerPainter walkerPainter(const std::string& look) {
    static const struct {
        const char*   look;
        WalkerPainter paint;
    } kPainters[] = {{"beetle", beetleWalker}, {"scorpion", scorpionWalker}, {"shroom", shroomWalker},
                     {"golem", golemWalker},   {"imp", impWalker}};
    for (const auto& row : kPainters)
        if (look == row.look) return row.paint;
    return impWalker;
}

void walker(const Enemy& e, const std::string& look) {
    softShadow(e.cr, 28, 54, 20, 2.2);
    // The body lifts by one in frame 2, when the legs are upright and would hold it highest.
    walkerPainter(look)(e, e.frame == 2 ? -1 : 0);
}

void floater(const Enemy& e, const std::string& look) {
    const double bob = e.phase() * 2, cy = 27 + bob;
    softShadow(e.cr, 28, 54, 12, 1.8, 0.15);
    if (look == "fireskull") {
        for (int i = 0; i < 5; ++i) {
            // The lick cycles through 0, 3 and 6: the tongues get 3, 6, 0, 3, 6 in frame 1 and 6,
            // 0, 3, 6, 0 in frame 2, so the flames flicker instead of moving as a block. All five
            // form one path and share one shading.
            const double x = 12 + i * 7, lick = ((i + e.frame) % 3) * 3;
            cairo_move_to(e.cr, x - 5, cy + 2);
            cairo_curve_to(e.cr, x - 4, cy - 10, x - 6 - lick, cy - 14 - lick, x - 8 - lick, cy - 20 - lick);
            cairo_curve_to(e.cr, x + 2, cy - 12, x + 5, cy - 6, x + 5, cy + 2);
            cairo_close_path(e.cr);
        }
        paintShaded(e.cr, e.accent, kL);
        // Skull, then jaw, then sockets and teeth: each covers part of what lies beneath, the
        // flames being the backmost.
        circlePath(e.cr, 30, cy + 4, 13);
        paintRound(e.cr, e.body, 30, cy + 4, 13, kL);
        roundRectPath(e.cr, 26, cy + 12, 14, 8, 3);
        paintShaded(e.cr, e.body, kL);
        for (double x : {28.0, 37.0}) {
            circlePath(e.cr, x, cy + 3, 3.4);
            paintFlat(e.cr, kInk, 0);
            circlePath(e.cr, x + 0.5, cy + 3, 1.3);
            paintFlat(e.cr, {1, 0.6, 0.1, 1}, 0);
        }
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(e.cr, 30 + i * 3.5, cy + 15);
            cairo_line_to(e.cr, 30 + i * 3.5, cy + 20);
        }
        setColour(e.cr, kInk);
        cairo_set_line_width(e.cr, 0.9);
        cairo_stroke(e.cr);
        return;
    }
    // ghost or wisp: a rounded hood with a wavy hem that ripples with the frame
    const double wave = e.frame == 2 ? 0 : e.phase() * 2.5;
    const double width = look == "wisp" ? 15 : 17;
    cairo_move_to(e.cr, 28 - width, cy + 14);
    cairo_curve_to(e.cr, 28 - width, cy - 18, 28 + width, cy - 18, 28 + width, cy + 14);
    for (int i = 0; i < 4; ++i) {
        // The hem runs from front to back in four steps of half the width: for a ghost x is 36.5,
        // 28, 19.5 and 11, where the hood began. Changing the number of steps means changing the
        // divisor too. The wave's sign alternates, so neighbouring folds move against each other.
        const double x = 28 + width - (i + 1) * width / 2;
        cairo_curve_to(e.cr, x + width / 4, cy + 21 + wave * ((i % 2) ? 1 : -1), x + width / 6,
                       cy + 19 - wave * ((i % 2) ? 1 : -1), x, cy + 14);
    }
    cairo_close_path(e.cr);
    if (look == "wisp") {
        cairo_pattern_t* g = cairo_pattern_create_radial(28, cy, 2, 28, cy, 24);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.5, e.body.r, e.body.g, e.body.b, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, e.accent.r, e.accent.g, e.accent.b, 0.8);
        cairo_set_source(e.cr, g);
        cairo_fill_preserve(e.cr);
        // The context holds its own reference to the source, so this only gives up ours.
        cairo_pattern_destroy(g);
        setColour(e.cr, ink(e.accent));
        cairo_set_line_width(e.cr, kL);
        cairo_stroke(e.cr);
    } else {
        paintShaded(e.cr, e.body, kL);
    }
    ellipsePath(e.cr, 31, cy - 1, 2.8, 3.8);
    paintFlat(e.cr, kInk, 0);
    ellipsePath(e.cr, 39, cy - 1, 2.5, 3.4);
    paintFlat(e.cr, kInk, 0);
    ellipsePath(e.cr, 35, cy + 6, 2.6, 3);
    paintFlat(e.cr, e.accent, kL * 0.6);
    ellipsePath(e.cr, 24, cy + 4, 2.2, 1.4);
    setColour(e.cr, {1, 0.5, 0.6, 0.5});
    cairo_fill(e.cr);
}

void cactus(const Enemy& e) {
    // Frame 2 is the leap, frame 3 the landing. The top is at y 12, 7 and 13.5 while the bottom is
    // at 53, 48 and 53, so the squash shortens the trunk from above and the foot stays on the
    // ground.
    const double hop = e.frame == 2 ? -5 : 0, squash = e.frame == 3 ? 1.5 : 0;
    softShadow(e.cr, 28, 54, e.frame == 2 ? 11 : 15, 1.8);
    const double top = 12 + hop + squash, bottom = 53 + hop;
    roundRectPath(e.cr, 20, top, 16, bottom - top, 8);
    paintShaded(e.cr, e.body, kL);
    for (int side : {-1, 1}) {
        // The arms are staggered and move in opposite directions: at y 28 and 32 in frame 1, 26
        // and 34 in frame 3.
        const double ax = side < 0 ? 14 : 38, ay = 30 + hop + side * 3 + e.phase() * side;
        roundRectPath(e.cr, ax - 3, ay - 9, 6, 13, 3);
        paintShaded(e.cr, e.body, kL);
        // This stub has no ink outline on purpose of joining: it bridges the gap from the arm to
        // the trunk and paints over the outlines between them.
        cairo_move_to(e.cr, ax + (side < 0 ? 3 : -3), ay + 2);
        cairo_line_to(e.cr, side < 0 ? 20 : 36, ay + 2);
        setColour(e.cr, e.body);
        cairo_set_line_width(e.cr, 4);
        cairo_stroke(e.cr);
    }
    // Spines on the right sit 3 lower than those on the left. The last one starts at top + 39,
    // which still fits the shortest trunk, 39.5 high in frame 3.
    for (int i = 0; i < 6; ++i) {
        const double y = top + 6 + i * 6;
        cairo_move_to(e.cr, 22, y);
        cairo_line_to(e.cr, 19, y - 1);
        cairo_move_to(e.cr, 34, y + 3);
        cairo_line_to(e.cr, 37, y + 2);
    }
    setColour(e.cr, {1, 1, 0.85, 1});
    cairo_set_line_width(e.cr, 0.9);
    cairo_stroke(e.cr);
    starPath(e.cr, 28, top + 1, 5, 2.2, 5);
    paintFlat(e.cr, e.accent, kL * 0.6);
    eye(e.cr, 30, top + 12, 2.6, true);
    eye(e.cr, 35, top + 12.5, 2.3, true);
    // The upper half of the circle this time, so the mouth turns down.
    cairo_arc(e.cr, 32, top + 18, 2.2, M_PI + 0.3, 2 * M_PI - 0.3);
    setColour(e.cr, kInk);
    cairo_set_line_width(e.cr, 1);
    cairo_stroke(e.cr);
}

// kind "enemy": look=... colour accent frame=1..3
void paintEnemy(PaintJob& job) {
    const std::string look = job.p.choice(
        "look", {"slime", "bee", "beetle", "bird", "bat", "ghost", "shroom", "wisp", "scorpion", "cactus",
                 "vulture", "golem", "imp", "fireskull", "demonbat", "lavablob"});
    Enemy e{job.cr, job.p.colour("colour", {0.4, 0.8, 0.3, 1}), job.p.colour("accent", {1, 0.8, 0.2, 1}),
            job.p.integer("frame", 1)};
    if (e.frame < 1 || e.frame > 3) job.p.fail("frame must be 1, 2 or 3");
    // The smaller side sets the scale, so the whole box fits an image that is not square.
    const double scale = std::min(job.p.width(), job.p.height()) / kSize;
    // drawn facing right, mirrored to face the way enemies travel
    cairo_translate(job.cr, (job.p.width() + kSize * scale) / 2, job.p.height() - kSize * scale);
    cairo_scale(job.cr, -scale, scale);
    if (look == "slime" || look == "lavablob") slime(e, look == "lavablob");
    else if (look == "bee" || look == "bird" || look == "bat" || look == "vulture" || look == "demonbat") flyer(e, look);
    else if (look == "ghost" || look == "wisp" || look == "fireskull") floater(e, look);
    else if (look == "cactus") cactus(e);
    else walker(e, look);
}

} // namespace

// The one function here visible outside, as the painters sit in an unnamed namespace; without this
// call the table has no "enemy" entry from here.
void addEnemyPainters(PainterTable& t) { t["enemy"] = paintEnemy; }

} // namespace artgen
