// Heads of the runners: species shapes (ears, snouts, beaks), faces, hair styles and hats.
#include "CharacterLook.h"
#include "Draw.h"

#include <cmath>

namespace artgen {

namespace {

// Shorthand for the head's centre and radius. Features are placed as offsets from these: y grows
// downwards, so Y - R is the crown, and the face looks towards larger x, which makes smaller x the
// back of the head.
constexpr double X = kHeadX, Y = kHeadY, R = kHeadR;

// Compares whole strings, so a name missing from a list just gives false and the species falls
// through to the caller's next branch.
bool is(const CharacterLook& l, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (l.species == n) return true;
    return false;
}

// Moves the origin to the ear's centre before rotating, so turn pivots the ear about itself. The
// inner ellipse scales with the outer one: a bunny's 4 by 11 ear gets a 2.2 by 6.6 inside, shifted
// 1.32 towards the base.
void ear(cairo_t* cr, double cx, double cy, double rx, double ry, double turn, const Rgba& outer, const Rgba& inner) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    ellipsePath(cr, 0, 0, rx, ry);
    paintShaded(cr, outer, kLine);
    ellipsePath(cr, 0, ry * 0.12, rx * 0.55, ry * 0.6);
    paintFlat(cr, inner, 0);
    cairo_restore(cr);
}

// A triangle of fixed size, 10 wide and 11 tall, with its origin 3 above the base. A negative turn
// leans the tip towards smaller x, the back of the head; a positive one leans it forwards.
void pointedEar(cairo_t* cr, double cx, double cy, double turn, const Rgba& outer, const Rgba& inner) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, -5, 3);
    cairo_line_to(cr, 0, -8);
    cairo_line_to(cr, 5, 3);
    cairo_close_path(cr);
    // Round joins keep an outline on this path from running out to a spike at the sharp tip. The
    // restore at the end drops the setting again.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, outer, kLine);
    cairo_move_to(cr, -2.5, 2);
    cairo_line_to(cr, 0, -4.5);
    cairo_line_to(cr, 2.5, 2);
    cairo_close_path(cr);
    paintFlat(cr, inner, 0);
    cairo_restore(cr);
}

// Called from drawBehind(), so the head painted later covers the ears' inner parts. Monkey, dog
// and sheep get one ear, at the back. Species that match no branch, such as human, frog or duck,
// get none.
void ears(cairo_t* cr, const CharacterLook& l) {
    const Rgba pink{1.0, 0.72, 0.75, 1};
    if (is(l, {"cat", "fox"})) {
        const Rgba inner = l.species == "fox" ? l.belly : pink;
        pointedEar(cr, X - 8, Y - 11, -0.4, l.fur, inner);
        pointedEar(cr, X + 6, Y - 12, 0.3, l.fur, inner);
    } else if (is(l, {"bear", "panda", "tiger", "lion"})) {
        // Panda ears use the same dark colour inside and out, so they read as solid discs.
        const Rgba outer = l.species == "panda" ? Rgba{0.15, 0.14, 0.2, 1} : l.fur;
        ear(cr, X - 9, Y - 10, 4.5, 4.5, 0, outer, l.species == "panda" ? outer : l.belly);
        ear(cr, X + 7, Y - 11.5, 4.5, 4.5, 0, outer, l.species == "panda" ? outer : l.belly);
    } else if (l.species == "mouse") {
        ear(cr, X - 9, Y - 10, 7, 7, 0, l.fur, pink);
        ear(cr, X + 7, Y - 12, 7, 7, 0, l.fur, pink);
    } else if (l.species == "koala") {
        ear(cr, X - 12, Y - 7, 7, 6.5, 0, l.fur, l.belly);
        ear(cr, X + 10, Y - 10, 7, 6.5, 0, l.fur, l.belly);
    } else if (l.species == "monkey") {
        ear(cr, X - 13, Y + 1, 4.5, 5, 0, l.fur, l.belly);
    } else if (l.species == "bunny") {
        ear(cr, X - 6, Y - 19, 4, 11, -0.25, l.fur, pink);
        ear(cr, X + 4, Y - 20, 4, 11, 0.15, l.fur, pink);
    } else if (l.species == "dog") {
        ear(cr, X - 12, Y - 2, 4.5, 9, 0.35, darken(l.fur, 0.25), darken(l.fur, 0.25));
    } else if (l.species == "pig") {
        pointedEar(cr, X - 8, Y - 11, -0.5, l.fur, darken(l.fur, 0.1));
        pointedEar(cr, X + 6, Y - 12, 0.4, l.fur, darken(l.fur, 0.1));
    } else if (is(l, {"alien", "robot"})) {
        // dx sets both the foot and the lean of an antenna: for dx = -5 the foot is at X - 5 and
        // the tip at X - 7, for dx = 5 they are at X + 5 and X + 7, so the pair spreads outwards.
        for (double dx : {-5.0, 5.0}) {
            const double bx = X + dx, by = Y - R + 1;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + dx * 0.4, by - 8);
            setColour(cr, ink(l.fur));
            cairo_set_line_width(cr, kLine);
            cairo_stroke(cr);
            circlePath(cr, bx + dx * 0.4, by - 8.5, 2.2);
            paintRound(cr, l.species == "robot" ? Rgba{1, 0.3, 0.3, 1} : lighten(l.fur, 0.3), bx + dx * 0.4, by - 8.5,
                       2.2, kLine * 0.7);
            // Leaving after the first pass gives the robot a single antenna, the rear one at X -
            // 5.
            if (l.species == "robot") break;
        }
    } else if (l.species == "owl") {
        for (double dx : {-8.0, 7.0}) pointedEar(cr, X + dx, Y - 11, dx < 0 ? -0.6 : 0.6, l.fur, l.belly);
    } else if (l.species == "sheep") {
        ear(cr, X - 12, Y - 3, 5, 2.6, -0.5, darken(l.belly, 0.1), pink);
    }
}

// Robot and skeleton replace the round head and return early. The lion's mane and the sheep's wool
// are painted first, so that the plain circle at the end covers their middle and leaves a fringe.
void headShape(cairo_t* cr, const CharacterLook& l) {
    if (l.species == "robot") {
        roundRectPath(cr, X - R, Y - R + 1, 2 * R, 2 * R - 2, 6);
        paintShaded(cr, l.fur, kLine);
        return;
    }
    if (l.species == "lion") {
        // Both radii exceed R, and even the smaller, R + 2, still clears the face circle after the
        // shift of about 1.4 in the centre.
        starPath(cr, X - 1, Y + 1, R + 6, R + 2, 14);
        paintShaded(cr, l.hairColour, kLine);
    }
    if (l.species == "sheep") {
        // Ten puffs, 36 degrees apart, gathered into one path and painted together. The head
        // circle then hides their inner outlines.
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * M_PI / 10;
            circlePath(cr, X - 1 + (R + 1) * std::cos(a), Y + (R + 1) * std::sin(a), 5);
        }
        paintShaded(cr, l.hairColour, kLine);
    }
    if (l.species == "skeleton") {
        circlePath(cr, X, Y - 1, R);
        paintRound(cr, l.fur, X, Y - 1, R, kLine);
        // The jaw spans Y + 6 to Y + 15 and is painted over the skull. The teeth in snout() run
        // from Y + 8 to Y + 13, so moving the jaw means moving them too.
        roundRectPath(cr, X - 4, Y + 6, 14, 9, 3);
        paintShaded(cr, l.fur, kLine);
        return;
    }
    circlePath(cr, X, Y, R);
    paintRound(cr, l.fur, X, Y, R, kLine);
}

// Frog, robot and skeleton draw their own eyes and return. Panda and owl only lay a backing under
// the ordinary eyes and carry on, so those blocks must stay ahead of the shared loop.
void eyes(cairo_t* cr, const CharacterLook& l) {
    const bool big = is(l, {"alien", "owl", "frog"});
    const double ex1 = X + 3.5, ex2 = X + 10.5, ey = Y - 1;
    if (l.species == "frog") {
        // Eyeballs of radius 5 centred 2 below the crown stick out 3 above it. White and pupil
        // shift step by step towards larger x, so the frog looks ahead.
        for (double ex : {X - 2.0, X + 9.0}) {
            circlePath(cr, ex, Y - R + 2, 5);
            paintRound(cr, l.fur, ex, Y - R + 2, 5, kLine);
            circlePath(cr, ex + 0.8, Y - R + 2, 3);
            paintFlat(cr, kWhite, 0);
            circlePath(cr, ex + 1.5, Y - R + 2, 1.6);
            paintFlat(cr, kInk, 0);
        }
        return;
    }
    if (l.species == "panda")
        for (double ex : {ex1, ex2}) {
            ellipsePath(cr, ex, ey + 0.5, 3.6, 4.2);
            paintFlat(cr, {0.15, 0.14, 0.2, 1}, 0);
        }
    if (l.species == "owl")
        for (double ex : {ex1 - 0.5, ex2}) {
            circlePath(cr, ex, ey, 4.6);
            paintFlat(cr, l.belly, kLine * 0.6);
        }
    if (l.species == "robot") {
        // The visor runs from X - 2 to X + 13 and Y - 6 to Y + 2. The two lamps sit evenly about
        // its centre at X + 5.5, Y - 2.
        roundRectPath(cr, X - 2, Y - 6, 15, 8, 3);
        paintFlat(cr, {0.15, 0.2, 0.3, 1}, kLine * 0.6);
        for (double ex : {X + 2.5, X + 8.5}) {
            circlePath(cr, ex, Y - 2, 1.8);
            paintFlat(cr, {0.4, 1, 0.9, 1}, 0);
        }
        return;
    }
    if (l.species == "skeleton") {
        for (double ex : {ex1, ex2}) {
            ellipsePath(cr, ex, ey, 3, 3.4);
            paintFlat(cr, kInk, 0);
            circlePath(cr, ex + 0.6, ey, 1);
            paintFlat(cr, {0.5, 1, 0.6, 1}, 0);
        }
        return;
    }
    const double rx = big ? 3.0 : 1.8, ry = big ? 3.4 : 2.5;
    for (double ex : {ex1, ex2}) {
        ellipsePath(cr, ex, ey, rx, ry);
        paintFlat(cr, kInk, 0);
        // The glint scales with the eye and sits up and forward: an ordinary 1.8 by 2.5 eye gets
        // one of radius 0.81, offset by 0.63 and -1.
        circlePath(cr, ex + rx * 0.35, ey - ry * 0.4, rx * 0.45);
        paintFlat(cr, kWhite, 0);
    }
    if (l.species == "zombie") {
        // A slanted brow over the rear eye only, which makes the face lopsided.
        cairo_move_to(cr, ex1 - 2.5, ey - 4);
        cairo_line_to(cr, ex1 + 2, ey - 3);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Picks one mouth per species; the animal, beak, frog, skeleton and robot branches return when
// done. What matches none of them, panda and bunny included, ends at the plain smile.
void snout(cairo_t* cr, const CharacterLook& l) {
    const Rgba nose{0.22, 0.15, 0.2, 1};
    if (is(l, {"dog", "bear", "koala", "monkey", "lion", "tiger", "fox", "cat", "mouse", "sheep", "pig", "dino"})) {
        const bool wide = is(l, {"dog", "bear", "pig", "dino", "monkey"});
        ellipsePath(cr, X + 8, Y + 6, wide ? 6.5 : 5, wide ? 4.5 : 3.5);
        paintFlat(cr, l.species == "pig" ? darken(l.fur, 0.08) : l.belly, l.species == "pig" ? kLine * 0.8 : 0);
        if (l.species == "pig") {
            for (double dx : {-1.8, 1.8}) {
                ellipsePath(cr, X + 9 + dx, Y + 6, 1, 1.5);
                paintFlat(cr, nose, 0);
            }
        } else if (l.species != "dino") {
            const double nx = X + 11, ny = Y + 3.5;
            ellipsePath(cr, nx, ny, l.species == "koala" ? 3 : 2, l.species == "koala" ? 2.6 : 1.5);
            paintFlat(cr, is(l, {"cat", "mouse"}) ? Rgba{1, 0.55, 0.6, 1} : nose, 0);
        } else {
            circlePath(cr, X + 12, Y + 4.5, 0.8);
            paintFlat(cr, nose, 0);
        }
        if (is(l, {"cat", "tiger", "mouse", "fox"})) {
            // Whiskers start 1.2 apart and end 2.6 apart, so they fan out: the top one goes from Y
            // + 4.8 to Y + 2.4, the bottom one from Y + 7.2 to Y + 7.6. One stroke for the three
            // keeps their transparency even.
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, X + 12, Y + 6 + i * 1.2);
                cairo_line_to(cr, X + 18, Y + 5 + i * 2.6);
            }
            setColour(cr, withAlpha(kInk, 0.7));
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
        // With y downwards, angles between 0 and pi trace the lower half of a circle, hence a
        // smile. cairo_arc draws a line from any current point, so the path has to be empty at
        // this point.
        cairo_arc(cr, X + 9, Y + 7, 2.4, 0.3, M_PI - 0.6);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        return;
    }
    if (is(l, {"duck", "chick", "owl", "penguin"})) {
        const Rgba beak{1.0, 0.65, 0.15, 1};
        if (l.species == "duck") {
            ellipsePath(cr, X + 13, Y + 5, 6.5, 3);
            paintShaded(cr, beak, kLine * 0.8);
        } else {
            cairo_move_to(cr, X + 9, Y + 2);
            cairo_line_to(cr, X + 16, Y + 5);
            cairo_line_to(cr, X + 9, Y + 8);
            cairo_close_path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            paintShaded(cr, beak, kLine * 0.8);
        }
        return;
    }
    if (l.species == "frog") {
        cairo_arc(cr, X + 4, Y + 3, 8, 0.3, M_PI - 0.9);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        return;
    }
    if (l.species == "skeleton") {
        // Four upright strokes, 3 apart from X + 1 to X + 10, suggest teeth on the jaw from
        // headShape().
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, X + 1 + i * 3, Y + 8);
            cairo_line_to(cr, X + 1 + i * 3, Y + 13);
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        return;
    }
    if (l.species == "robot") {
        cairo_rectangle(cr, X + 1, Y + 6, 10, 2.4);
        paintFlat(cr, {0.3, 0.3, 0.35, 1}, 0);
        return;
    }
    // human, alien, zombie, ghost-like faces: a small smile
    cairo_arc(cr, X + 8, Y + 5.5, 2.8, 0.2, M_PI - 0.5);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Runs after headShape() and before the hair, eyes and snout, so markings lie on the fur but under
// the features.
void markings(cairo_t* cr, const CharacterLook& l) {
    if (l.species == "tiger") {
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, X - 6 + i * 5, Y - R + 0.5);
            cairo_line_to(cr, X - 5 + i * 5, Y - R + 5);
        }
        setColour(cr, {0.2, 0.12, 0.1, 1});
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    // Penguin, fox and owl get a pale face patch; the second test keeps the chick out.
    if (is(l, {"penguin", "fox", "owl", "chick"}) && l.species != "chick") {
        ellipsePath(cr, X + 6, Y + 3, 8, 8.5);
        paintFlat(cr, l.belly, 0);
    }
    if (l.species == "dino") {
        for (int i = 0; i < 4; ++i) {
            // Spikes stand about 31 degrees apart, from 180 degrees at the back of the head to
            // about 272, just past the crown. The extra -1 and -2 on the tip tilt it back and up.
            const double a = M_PI * (1.0 + i * 0.17);
            const double bx = X + R * std::cos(a), by = Y + R * std::sin(a);
            cairo_move_to(cr, bx - 2, by + 1);
            cairo_line_to(cr, bx + 3 * std::cos(a) - 1, by + 3 * std::sin(a) - 2);
            cairo_line_to(cr, bx + 2, by - 1);
            cairo_close_path(cr);
        }
        paintFlat(cr, l.belly, kLine * 0.6);
    }
    if (l.species == "chick") {
        cairo_move_to(cr, X - 1, Y - R);
        cairo_curve_to(cr, X - 3, Y - R - 5, X + 2, Y - R - 6, X + 1, Y - R - 2);
        setColour(cr, ink(l.fur));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    if (l.species == "zombie") {
        // Two strokes that cross at X - 5, Y + 4. Stroking them as one path keeps the translucent
        // ink from doubling at the crossing.
        cairo_move_to(cr, X - 7, Y + 2);
        cairo_line_to(cr, X - 3, Y + 6);
        cairo_move_to(cr, X - 6, Y + 5);
        cairo_line_to(cr, X - 4, Y + 3);
        setColour(cr, withAlpha(kInk, 0.6));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// A single translucent blush on the front cheek, laid after snout() so that it tints the muzzle
// instead of being hidden by it.
void cheeks(cairo_t* cr, const CharacterLook& l) {
    if (is(l, {"robot", "skeleton", "zombie", "alien"})) return;
    ellipsePath(cr, X + 12.5, Y + 4, 2.2, 1.5);
    setColour(cr, {1, 0.45, 0.5, 0.45});
    cairo_fill(cr);
}

// Hair is for humans and zombies only. Curly is built from circles alone; other styles start from
// the cap, and spiky, bun and bob add to it. Short, long and pony stop at the cap, with the
// hanging part of long and pony coming from drawBehind().
void hairTop(cairo_t* cr, const CharacterLook& l) {
    const Rgba c = l.hairColour;
    const std::string& s = l.hair;
    if (s == "none" || !(l.species == "human" || l.species == "zombie")) return;
    if (s == "curly") {
        for (int i = 0; i < 7; ++i) {
            // Curls go from 171 degrees at the back, over the crown, to about 365 degrees, just
            // below eye-centre height at the front.
            const double a = M_PI * (0.95 + i * 0.18);
            circlePath(cr, X + (R - 1) * std::cos(a), Y + (R - 1) * std::sin(a), 4.2);
        }
        paintShaded(cr, c, kLine);
        return;
    }
    // a cap of hair over the crown, falling lower at the back of the head
    cairo_move_to(cr, X + R + 0.5, Y - 2);
    // cairo_arc_negative lowers the end angle by full turns until it is below the start, so pi +
    // 0.5 becomes about -2.64. The arc thus runs from the front over the crown to the back;
    // cairo_arc would go round under the chin.
    cairo_arc_negative(cr, X, Y, R + 0.8, -0.15, M_PI + 0.5);
    cairo_line_to(cr, X - R + 3, Y + 2);
    // The curve back to the starting point is the hairline, which leaves the face clear.
    cairo_curve_to(cr, X - 4, Y - 6, X + 4, Y - 9, X + R + 0.5, Y - 2);
    cairo_close_path(cr);
    paintShaded(cr, c, kLine);
    if (s == "spiky") {
        for (int i = 0; i < 5; ++i) {
            const double a = M_PI * (1.05 + i * 0.2);
            const double bx = X + R * std::cos(a), by = Y + R * std::sin(a);
            // The spike's base reaches 3 either way along the head's tangent, and its tip stands 5
            // out. Taking 0.3 off the angle sweeps the tip towards the back.
            cairo_move_to(cr, bx - 3 * std::sin(a), by + 3 * std::cos(a));
            cairo_line_to(cr, bx + 5 * std::cos(a - 0.3), by + 5 * std::sin(a - 0.3));
            cairo_line_to(cr, bx + 3 * std::sin(a), by - 3 * std::cos(a));
        }
        paintShaded(cr, c, kLine);
    }
    if (s == "bun") {
        circlePath(cr, X - 3, Y - R - 2, 4.5);
        paintRound(cr, c, X - 3, Y - R - 2, 4.5, kLine);
    }
    if (s == "bob") {
        // A thick open stroke down the front edge of the face, in plain hair colour without an
        // outline.
        cairo_move_to(cr, X + R - 2, Y - 6);
        cairo_curve_to(cr, X + R + 2, Y, X + R, Y + 6, X + R - 2, Y + 8);
        setColour(cr, c);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// one hat in colour c, sat on the head whose top is at top
using HatPainter = void (*)(cairo_t* cr, const Rgba& c, double top);

// Hats that wrap the head are placed from X, Y and R, and here top only positions the button. The
// arc from pi to 2 pi is the upper half circle, and closing it gives the flat lower edge. The peak
// reaches forward to X + 21.
void capHat(cairo_t* cr, const Rgba& c, double top) {
    cairo_arc(cr, X, Y - 3, R - 0.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    paintShaded(cr, c, kLine);
    roundRectPath(cr, X + 4, Y - 5, 17, 3.5, 1.7);
    paintShaded(cr, darken(c, 0.15), kLine);
    circlePath(cr, X, top + 2, 1.5);
    paintFlat(cr, lighten(c, 0.4), 0);
}

void beanieHat(cairo_t* cr, const Rgba& c, double top) {
    cairo_arc(cr, X, Y - 2, R, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    paintShaded(cr, c, kLine);
    roundRectPath(cr, X - R - 0.5, Y - 5, 2 * R + 1, 5, 2);
    paintShaded(cr, darken(c, 0.12), kLine);
    // The dome's highest point is Y - 2 - R, the same as top - 2, so the bobble is centred right
    // on it.
    circlePath(cr, X - 1, top - 2, 3.2);
    paintRound(cr, kWhite, X - 1, top - 2, 3.2, kLine);
}

void crownHat(cairo_t* cr, const Rgba& c, double top) {
    cairo_move_to(cr, X - 8, top + 4);
    cairo_line_to(cr, X - 9, top - 6);
    cairo_line_to(cr, X - 4, top - 1);
    cairo_line_to(cr, X, top - 8);
    cairo_line_to(cr, X + 4, top - 1);
    cairo_line_to(cr, X + 9, top - 6);
    cairo_line_to(cr, X + 8, top + 4);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, c, kLine);
    circlePath(cr, X, top + 1, 1.6);
    paintFlat(cr, {0.9, 0.2, 0.3, 1}, 0);
}

// Brim first, then the tube down to top + 3, which hides the middle of the brim's upper edge, then
// the band across the tube's foot.
void topHat(cairo_t* cr, const Rgba& c, double top) {
    roundRectPath(cr, X - 12, top + 2, 24, 3.5, 1.5);
    paintShaded(cr, c, kLine);
    roundRectPath(cr, X - 8, top - 12, 16, 15, 2);
    paintShaded(cr, c, kLine);
    cairo_rectangle(cr, X - 8, top - 1, 16, 3);
    paintFlat(cr, {0.9, 0.25, 0.3, 1}, 0);
}

void helmetHat(cairo_t* cr, const Rgba& c, double top) {
    cairo_arc(cr, X, Y - 1, R + 1.5, M_PI, 2 * M_PI);
    // The two lines extend the dome straight down by 2 to form a rim before the path closes.
    cairo_line_to(cr, X + R + 1.5, Y + 1);
    cairo_line_to(cr, X - R - 1.5, Y + 1);
    cairo_close_path(cr);
    paintShaded(cr, c, kLine);
    cairo_move_to(cr, X, top - 2);
    cairo_line_to(cr, X, Y - 1);
    setColour(cr, ink(c));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, X - 2, top - 1);
    // The plume sweeps backwards from the crown and stays red whatever the hat's colour.
    cairo_curve_to(cr, X - 6, top - 9, X - 12, top - 6, X - 14, top - 9);
    setColour(cr, {0.9, 0.25, 0.3, 1});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void bowHat(cairo_t* cr, const Rgba& c, double top) {
    // side mirrors one loop of the bow about the knot at X - 6, reaching X - 13 and X + 1. The
    // knot comes last to cover the point where the loops meet.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, X - 6, top + 2);
        cairo_line_to(cr, X - 6 + side * 7, top - 3);
        cairo_line_to(cr, X - 6 + side * 7, top + 6);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paintShaded(cr, c, kLine);
    }
    circlePath(cr, X - 6, top + 2, 2.3);
    paintFlat(cr, darken(c, 0.1), kLine * 0.8);
}

// top goes unused because the band lies across the brow, from Y - 8 to Y - 4. Two tails trail from
// the back of the head.
void headbandHat(cairo_t* cr, const Rgba& c, double) {
    roundRectPath(cr, X - R, Y - 8, 2 * R, 4, 2);
    paintShaded(cr, c, kLine);
    cairo_move_to(cr, X - R, Y - 6);
    cairo_line_to(cr, X - R - 6, Y - 3);
    cairo_move_to(cr, X - R, Y - 6);
    cairo_line_to(cr, X - R - 5, Y + 1);
    setColour(cr, c);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

// a cone hat's shell: the tip leans over by tipX and stands tipUp above the head's top
void coneShell(cairo_t* cr, const Rgba& c, double top, double tipX, double tipUp) {
    cairo_move_to(cr, X - 11, top + 4);
    cairo_line_to(cr, X + tipX, top - tipUp);
    cairo_line_to(cr, X + 10, top + 4);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paintShaded(cr, c, kLine);
}

// The tip leans 8 backwards. The brim is painted after the shell because it has to cover the
// cone's base line at top + 4.
void wizardHat(cairo_t* cr, const Rgba& c, double top) {
    coneShell(cr, c, top, -8, 16);
    starPath(cr, X, top - 2, 3, 1.3, 5);
    paintFlat(cr, {1, 0.9, 0.3, 1}, 0);
    roundRectPath(cr, X - 14, top + 2, 28, 3.5, 1.7);
    paintShaded(cr, c, kLine);
}

void partyHat(cairo_t* cr, const Rgba& c, double top) {
    coneShell(cr, c, top, 1, 13);
    // Stripes shorten as the cone narrows: the lower runs from X - 8 to X + 7, the upper from X -
    // 4 to X + 4. Both stay inside the shell, so a change to the cone's tip needs new ends here.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, X - 8 + i * 4, top + (i ? -4 : 1));
        cairo_line_to(cr, X + 7 - i * 3, top + (i ? -6 : 0));
    }
    setColour(cr, kWhite);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The bobble repeats the tip passed to coneShell(), 1 across and 13 up; change both together.
    circlePath(cr, X + 1, top - 13, 2.5);
    paintRound(cr, {1, 0.9, 0.3, 1}, X + 1, top - 13, 2.5, kLine * 0.8);
}

void flowerHat(cairo_t* cr, const Rgba& c, double top) {
    // Five petals, 72 degrees apart, lie 2.6 from the centre with radius 2.2. That leaves a small
    // gap in the middle, which the yellow disc of radius 1.6 fills.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        circlePath(cr, X - 7 + 2.6 * std::cos(a), top + 3 + 2.6 * std::sin(a), 2.2);
    }
    paintFlat(cr, c, kLine * 0.7);
    circlePath(cr, X - 7, top + 3, 1.6);
    paintFlat(cr, {1, 0.85, 0.2, 1}, 0);
}

void hornsHat(cairo_t* cr, const Rgba& c, double top) {
    for (double dx : {-7.0, 6.0}) {
        cairo_move_to(cr, X + dx - 2.5, top + 3);
        cairo_curve_to(cr, X + dx - 2, top - 2, X + dx + 1, top - 4, X + dx + 2, top - 6);
        cairo_curve_to(cr, X + dx + 2.5, top - 2, X + dx + 3, top, X + dx + 2.5, top + 3);
        cairo_close_path(cr);
        paintShaded(cr, c, kLine);
    }
}

// Stays white, so the hat colour is ignored. The puffs reach down to top + 0.5, and the band
// painted after them hides their lower edges.
void chefHat(cairo_t* cr, const Rgba&, double top) {
    for (double dx : {-6.0, 0.0, 6.0}) circlePath(cr, X + dx, top - 5, 5.5);
    paintShaded(cr, kWhite, kLine);
    roundRectPath(cr, X - 9, top - 3, 18, 7, 2);
    paintShaded(cr, kWhite, kLine);
}

void haloHat(cairo_t* cr, const Rgba& c, double top) {
    // Stroked but not filled, so whatever lies behind shows through the ring. Its lower edge ends
    // about 1.5 above the crown.
    ellipsePath(cr, X, top - 5, 8, 2.4);
    setColour(cr, c);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void bandanaHat(cairo_t* cr, const Rgba& c, double) {
    cairo_arc(cr, X, Y - 2, R + 0.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    paintShaded(cr, c, kLine);
    for (int i = 0; i < 4; ++i) {
        // Dots alternate between Y - 8 and Y - 5, which gives a zigzag across the cloth.
        circlePath(cr, X - 8 + i * 5, Y - 8 + (i % 2) * 3, 1.1);
        paintFlat(cr, kWhite, 0);
    }
    cairo_move_to(cr, X - R, Y - 3);
    cairo_line_to(cr, X - R - 5, Y + 2);
    cairo_line_to(cr, X - R + 1, Y + 1);
    cairo_close_path(cr);
    paintShaded(cr, c, kLine);
}

// the hats by name; "none", or a name not in the table, draws none
HatPainter hatPainter(const std::string& name) {
    // These names have to match the hat choices in readLook(); one added there without a row here
    // would silently draw no hat.
    static const struct {
        const char* name;
        HatPainter  paint;
    } kPainters[] = {
        {"cap", capHat},       {"beanie", beanieHat}, {"crown", crownHat},       {"tophat", topHat},
        {"helmet", helmetHat}, {"bow", bowHat},       {"headband", headbandHat}, {"wizard", wizardHat},
        {"flower", flowerHat}, {"horns", hornsHat},   {"party", partyHat},       {"chef", chefHat},
        {"halo", haloHat},     {"bandana", bandanaHat},
    };
    for (const auto& row : kPainters)
        if (name == row.name) return row.paint;
    return nullptr;
}

void hat(cairo_t* cr, const CharacterLook& l) {
    // A null painter means a bare head. The hat's reference height is Y - R for all species,
    // whatever shape headShape() drew.
    if (const HatPainter paint = hatPainter(l.hat)) paint(cr, l.hatColour, Y - R);
}

void glasses(cairo_t* cr, const CharacterLook& l) {
    if (l.accessory != "glasses") return;
    // The lenses share the centres of the ordinary eyes in eyes(), so the two must move together.
    // At 7 apart with radius 3.4 they leave a gap of 0.2, which the short bridge from X + 6.9 to X
    // + 7.1 closes.
    for (double ex : {X + 3.5, X + 10.5}) circlePath(cr, ex, Y - 1, 3.4);
    setColour(cr, {1, 1, 1, 0.25});
    // Preserving the path lets the same circles be stroked as rims after the faint glass tint.
    cairo_fill_preserve(cr);
    setColour(cr, l.accessoryColour);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_move_to(cr, X + 6.9, Y - 1);
    cairo_line_to(cr, X + 7.1, Y - 1);
    cairo_move_to(cr, X + 0.1, Y - 1);
    cairo_line_to(cr, X - 5, Y - 2.5);
    cairo_stroke(cr);
}

} // namespace

// Has to run before drawHead(), which paints over the inner parts of what is drawn here. Back hair
// goes down before the ears, and only for long and pony styles on humans and zombies.
void drawBehind(cairo_t* cr, const CharacterLook& l) {
    if ((l.species == "human" || l.species == "zombie") && (l.hair == "long" || l.hair == "pony")) {
        if (l.hair == "long") {
            roundRectPath(cr, X - R - 1, Y - 6, 16, 26, 7);
        } else {
            cairo_move_to(cr, X - R + 1, Y - 6);
            cairo_curve_to(cr, X - R - 9, Y - 4, X - R - 8, Y + 10, X - R - 3, Y + 14);
            cairo_curve_to(cr, X - R - 4, Y + 6, X - R - 1, Y + 1, X - R + 2, Y + 1);
            cairo_close_path(cr);
        }
        paintShaded(cr, l.hairColour, kLine);
    }
    ears(cr, l);
}

// Paints back to front, so the order is what decides visibility: markings lie under hair and eyes,
// glasses go over the eyes, and the hat comes last to cover the hair.
void drawHead(cairo_t* cr, const CharacterLook& l) {
    headShape(cr, l);
    markings(cr, l);
    hairTop(cr, l);
    eyes(cr, l);
    snout(cr, l);
    cheeks(cr, l);
    glasses(cr, l);
    hat(cr, l);
}

// Reading order matters, since later defaults build on earlier results: belly and shirt fall back
// on fur, and pants on shirt.
CharacterLook readLook(Params& p) {
    CharacterLook l;
    l.species = p.choice("species", {"human", "cat", "dog", "bear", "bunny", "frog", "penguin", "robot", "alien",
                                     "fox", "panda", "duck", "monkey", "pig", "koala", "lion", "owl", "dino",
                                     "mouse", "tiger", "sheep", "chick", "zombie", "skeleton"});
    l.fur = p.colour("fur", {1.0, 0.84, 0.68, 1});
    l.belly = p.colour("belly", lighten(l.fur, 0.55));
    // Recorded separately because an absent shirt takes the fur colour, so the colour alone could
    // not tell a bare character from a dressed one.
    l.clothed = p.has("shirt");
    l.shirt = p.colour("shirt", l.fur);
    // Without a shirt the legs default to plain fur; with one, to a darker shade of the shirt.
    l.pants = p.colour("pants", l.clothed ? darken(l.shirt, 0.35) : l.fur);
    l.shoes = p.colour("shoes", {0.95, 0.3, 0.3, 1});
    // hairTop() and drawBehind() compare against these exact words. "short" is tested nowhere and
    // simply yields the basic cap, as would a new style added only here.
    l.hair = p.choice("hair", {"none", "short", "spiky", "long", "bob", "pony", "bun", "curly"});
    l.hairColour = p.colour("haircolour", {0.4, 0.25, 0.15, 1});
    l.hat = p.choice("hat", {"none", "cap", "beanie", "crown", "tophat", "helmet", "bow", "headband", "wizard",
                             "flower", "horns", "party", "chef", "halo", "bandana"});
    l.hatColour = p.colour("hatcolour", {0.9, 0.3, 0.3, 1});
    l.accessory = p.choice("acc", {"none", "scarf", "glasses", "backpack", "bowtie", "cape", "sword", "staff"});
    l.accessoryColour = p.colour("acccolour", {0.3, 0.3, 0.4, 1});
    return l;
}

} // namespace artgen
