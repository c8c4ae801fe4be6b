// Characters: the runners (three running frames per character: legs, arms and a bob of the body), the
// pair portraits of the friends list and the cross-promotion characters, which are runners too.
#include "CharacterLook.h"
#include "Draw.h"
#include "Painters.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Coordinates are units of the 50 x 72 reference box with y growing downwards, so a smaller y is
// higher on the figure.
struct Point { double x, y; };
// Joint positions before the bob is applied. Near limbs are painted over the torso and far ones
// under it. The drawing functions add bob to hips, shoulders and hands but not to feet, so the
// body rises and sinks while the feet keep their place.
struct Pose {
    Point nearKnee, nearFoot, farKnee, farFoot, nearHand, farHand;
    double bob;
};

// frames 1 and 3 are the two strides, frame 2 the passing position (the game plays 1, 2, 3, 2)
Pose pose(int frame) {
    // the two strides differ: in frame 1 the back foot kicks up high, in frame 3 the front knee lifts
    switch (frame) {
    // Arms swing against the legs: the near foot is ahead at x 37 while the near hand is back at x
    // 17, and the far pair does the opposite.
    case 1: return {{31, 60}, {37, 67}, {18, 60}, {11, 56}, {17, 50}, {33, 45}, 0};
    case 3: return {{19, 61}, {12, 65}, {33, 57}, {36, 64}, {34, 46}, {17, 49}, 0.5};
    // Serves frame 2 and would also accept any other number. The negative bob lifts the body by
    // 1.5 as the legs pass under it.
    default: return {{26, 62}, {25, 69}, {30, 58}, {25, 62}, {25, 52}, {27, 51}, -1.5};
    }
}

// Shared joints at rest. leg() moves the hip 2 units to either side and arm() uses the shoulder as
// it is, both after adding the bob.
constexpr Point kHip{25, 55};
constexpr Point kShoulder{25, 43};

// Strokes one bent path twice, first wide in ink and then narrower in the fill colour, which
// leaves a rim of kLine on both sides. A leg of width 5.5 is stroked at 8.7 and then at 5.5, so
// 1.6 shows at each edge. The first stroke must preserve the path for the second, which then
// clears it.
void limb(cairo_t* cr, Point a, Point b, Point c, const Rgba& colour, double width) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, ink(colour));
    cairo_set_line_width(cr, width + 2 * kLine);
    cairo_stroke_preserve(cr);
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The hip takes the whole bob, the knee half and the foot none, so the leg bends or stretches
// instead of sliding. For the near leg in frame 2 the hip is at y 53.5, the knee at 61.25 and the
// foot still at 69. Far legs are darkened to set them back from the near ones.
void leg(cairo_t* cr, const CharacterLook& l, Point knee, Point foot, double bob, bool far) {
    const Rgba pants = far ? darken(l.pants, 0.18) : l.pants;
    const Point hip{kHip.x + (far ? -2 : 2), kHip.y + bob};
    limb(cr, hip, {knee.x, knee.y + bob * 0.5}, foot, pants, 5.5);
    const Rgba shoes = far ? darken(l.shoes, 0.18) : l.shoes;
    // The shoe sits 1.5 ahead of the ankle so that it points to the right, and it is painted after
    // the limb to cover the round end of the stroke.
    ellipsePath(cr, foot.x + 1.5, foot.y + 0.5, 4.3, 2.8);
    paintShaded(cr, shoes, kLine);
}

void arm(cairo_t* cr, const CharacterLook& l, Point hand, double bob, bool far) {
    const Rgba sleeve = far ? darken(l.shirt, 0.18) : l.shirt;
    const Point shoulder{kShoulder.x, kShoulder.y + bob};
    // The elbow is the midpoint of shoulder and hand, moved 1 back and 2 down to bend the arm. In
    // frame 1 the near arm runs from (25, 43) to (17, 50), which puts the elbow at (20, 48.5). The
    // shoulder already holds the bob and the hand does not, so the average carries half of it and
    // bob * 0.5 adds the rest.
    const Point elbow{(shoulder.x + hand.x) / 2 - 1, (shoulder.y + hand.y) / 2 + 2 + bob * 0.5};
    limb(cr, shoulder, elbow, {hand.x, hand.y + bob}, sleeve, 4.2);
    const Rgba skin = l.species == "robot" ? Rgba{0.7, 0.72, 0.78, 1} : l.fur;
    circlePath(cr, hand.x, hand.y + bob, 2.6);
    paintRound(cr, far ? darken(skin, 0.18) : skin, hand.x, hand.y + bob, 2.6, kLine);
}

// Tails start at or under the left edge of the torso, x 16, and are drawn before body(), which
// hides their roots. A species named in none of the branches gets no tail here.
void tail(cairo_t* cr, const CharacterLook& l, double bob) {
    const std::string& s = l.species;
    const double y = 52 + bob;
    if (s == "cat" || s == "tiger" || s == "monkey" || s == "mouse") {
        cairo_move_to(cr, 17, y);
        cairo_curve_to(cr, 8, y + 2, 6, y - 8, 9, y - 14);
        setColour(cr, ink(l.fur));
        cairo_set_line_width(cr, (s == "mouse" ? 1.8 : 4) + 2 * kLine);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, s == "mouse" ? Rgba{1, 0.7, 0.72, 1} : l.fur);
        cairo_set_line_width(cr, s == "mouse" ? 1.8 : 4);
        cairo_stroke(cr);
    } else if (s == "fox" || s == "lion" || s == "dog") {
        cairo_save(cr);
        cairo_translate(cr, 13, y - 4);
        // With y pointing down, a negative angle lowers the left end of the ellipse, so the tail
        // hangs behind the runner and its right end rises towards the body.
        cairo_rotate(cr, -0.7);
        ellipsePath(cr, 0, 0, s == "fox" ? 8 : 5, s == "fox" ? 4 : 2.6);
        paintShaded(cr, s == "lion" ? l.hairColour : l.fur, kLine);
        if (s == "fox") {
            // In the rotated space the patch reaches from x -8 to -2, and -8 is also the outer end
            // of the fox's tail, so the white lands on the tip.
            ellipsePath(cr, -5, 0, 3, 2.4);
            paintFlat(cr, kWhite, 0);
        }
        cairo_restore(cr);
    } else if (s == "dino") {
        cairo_move_to(cr, 18, y - 6);
        cairo_curve_to(cr, 10, y - 4, 6, y, 2, y + 4);
        cairo_curve_to(cr, 8, y + 4, 13, y + 3, 18, y + 2);
        cairo_close_path(cr);
        paintShaded(cr, l.fur, kLine);
    } else if (s == "bunny" || s == "sheep" || s == "bear" || s == "pig") {
        circlePath(cr, 15, y, 2.6);
        paintRound(cr, s == "bunny" || s == "sheep" ? kWhite : l.fur, 15, y, 2.6, kLine);
    }
}

void body(cairo_t* cr, const CharacterLook& l, double bob) {
    roundRectPath(cr, 16, 37 + bob, 18, 20, 7);
    paintShaded(cr, l.clothed ? l.shirt : l.fur, kLine);
    // A penguin keeps its belly patch even when clothed. The patch is centred at x 27, not 25,
    // because the figure faces right.
    if (!l.clothed || l.species == "penguin") {
        ellipsePath(cr, 27, 48 + bob, 5.5, 7);
        paintFlat(cr, l.belly, 0);
    }
    // The trousers are a plain rectangle clipped to the torso, so they follow its rounded lower
    // corners. They cover the inner half of the outline there, so the torso path is built again
    // and stroked once more. That must come after the restore, or the clip would cut away the
    // outer half of the line.
    if (l.clothed) {
        cairo_save(cr);
        roundRectPath(cr, 16, 37 + bob, 18, 20, 7);
        cairo_clip(cr);
        cairo_rectangle(cr, 15, 51 + bob, 20, 7);
        paintFlat(cr, l.pants, 0);
        cairo_restore(cr);
        roundRectPath(cr, 16, 37 + bob, 18, 20, 7);
        setColour(cr, ink(l.shirt));
        cairo_set_line_width(cr, kLine);
        cairo_stroke(cr);
    }
    if (l.species == "robot") {
        roundRectPath(cr, 21, 42 + bob, 8, 6, 1.5);
        paintFlat(cr, {0.3, 0.9, 0.8, 1}, kLine * 0.6);
    }
}

// Runs before the tail, the far limbs and the torso, which therefore cover these shapes. Of the
// cape, which spans x 4 to 20, the part left of the torso at x 16 stays in view.
void behindBody(cairo_t* cr, const CharacterLook& l, double bob) {
    if (l.accessory == "cape") {
        cairo_move_to(cr, 20, 37 + bob);
        cairo_curve_to(cr, 12, 44 + bob, 6, 54 + bob, 4, 60 + bob);
        cairo_line_to(cr, 20, 58 + bob);
        cairo_close_path(cr);
        paintShaded(cr, l.accessoryColour, kLine);
    }
    if (l.accessory == "backpack") {
        roundRectPath(cr, 10, 39 + bob, 9, 14, 3);
        paintShaded(cr, l.accessoryColour, kLine);
    }
}

void neckwear(cairo_t* cr, const CharacterLook& l, double bob) {
    if (l.accessory == "scarf") {
        roundRectPath(cr, 15.5, 36 + bob, 19, 4.5, 2.2);
        paintShaded(cr, l.accessoryColour, kLine);
        roundRectPath(cr, 14, 38 + bob, 4, 9, 2);
        paintShaded(cr, l.accessoryColour, kLine);
    } else if (l.accessory == "bowtie") {
        // Both triangles meet at the knot (28, 39) and go into one path, so a single gradient and
        // outline run across the whole bow.
        cairo_move_to(cr, 28, 39 + bob);
        cairo_line_to(cr, 24, 37 + bob);
        cairo_line_to(cr, 24, 41.5 + bob);
        cairo_close_path(cr);
        cairo_move_to(cr, 28, 39 + bob);
        cairo_line_to(cr, 32, 37 + bob);
        cairo_line_to(cr, 32, 41.5 + bob);
        cairo_close_path(cr);
        paintShaded(cr, l.accessoryColour, kLine * 0.8);
    }
}

void heldItem(cairo_t* cr, const CharacterLook& l, Point hand, double bob) {
    // Adds the bob just as arm() does, which keeps the grip on the hand circle while the body
    // moves.
    const double hx = hand.x, hy = hand.y + bob;
    if (l.accessory == "sword") {
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, hx + 9, hy - 11);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, {0.85, 0.88, 0.95, 1});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The guard runs along (5, 4) and the blade along (9, -11), which is almost a right angle.
        // It passes close to the hand, where the blade begins.
        cairo_move_to(cr, hx - 2, hy - 2);
        cairo_line_to(cr, hx + 3, hy + 2);
        setColour(cr, l.accessoryColour);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (l.accessory == "staff") {
        cairo_move_to(cr, hx, hy + 8);
        cairo_line_to(cr, hx + 2, hy - 16);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        setColour(cr, {0.65, 0.42, 0.25, 1});
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        circlePath(cr, hx + 2, hy - 17, 3);
        paintRound(cr, l.accessoryColour, hx + 2, hy - 17, 3, kLine);
    }
}

// Paints from back to front, so the order of calls decides what overlaps what: the near arm and
// its item come last and pass over the head. The shadow gets no bob because it belongs to the
// ground.
void drawRunner(cairo_t* cr, const CharacterLook& l, int frame) {
    const Pose p = pose(frame);
    softShadow(cr, 25, 70.5, 15, 1.8, 0.22);
    behindBody(cr, l, p.bob);
    tail(cr, l, p.bob);
    leg(cr, l, p.farKnee, p.farFoot, p.bob, true);
    arm(cr, l, p.farHand, p.bob, true);
    body(cr, l, p.bob);
    leg(cr, l, p.nearKnee, p.nearFoot, p.bob, false);
    neckwear(cr, l, p.bob);
    cairo_save(cr);
    // drawBehind() and drawHead() take no bob, so the whole space is moved for them. The restore
    // has to come before arm() and heldItem(), which add the bob themselves and would otherwise
    // apply it twice.
    cairo_translate(cr, 0, p.bob);
    drawBehind(cr, l);
    drawHead(cr, l);
    cairo_restore(cr);
    arm(cr, l, p.nearHand, p.bob, false);
    heldItem(cr, l, p.nearHand, p.bob);
}

// kind "runner": a character running to the right; frame=1..3
void paintRunner(PaintJob& job) {
    const CharacterLook look = readLook(job.p);
    const int frame = job.p.integer("frame", 1);
    // pose() would quietly draw frame 2 for a number out of range, so the range is checked here.
    if (frame < 1 || frame > 3) job.p.fail("frame must be 1, 2 or 3");
    const double scale = std::min(job.p.width() / kRefWidth, job.p.height() / kRefHeight);
    // The smaller ratio keeps the figure whole and in proportion; spare width is split evenly and
    // spare height goes above the head. A 100 x 180 image gives scale 2, a drawing of 100 x 144
    // and offsets 0 and 36. Translating before scaling keeps the offsets in image units.
    cairo_translate(job.cr, (job.p.width() - kRefWidth * scale) / 2, job.p.height() - kRefHeight * scale);
    cairo_scale(job.cr, scale, scale);
    drawRunner(job.cr, look, frame);
}

// kind "portrait": the pair's picture in the friends list, both characters' heads over a coloured card,
// with a dark band at the top where the list writes the pair's name
void paintPortrait(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const Rgba c = job.p.colour("colour", {0.5, 0.75, 1.0, 1});
    // The inset is half the 2.5 line width, so the outline ends at the image edge instead of being
    // cut off.
    roundRectPath(cr, 1.25, 1.25, w - 2.5, h - 2.5, 10);
    paintShaded(cr, c, 2.5);
    cairo_save(cr);
    roundRectPath(cr, 2.5, 2.5, w - 5, h - 5, 9);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        // Six faint discs wander across the card: their centres run from 0.1 to 0.95 of the width,
        // and the sine keeps them between 0.25 and 0.65 of the height.
        circlePath(cr, w * (0.1 + i * 0.17), h * (0.45 + 0.2 * std::sin(i * 1.7)), w * 0.09);
        setColour(cr, {1, 1, 1, 0.16});
        cairo_fill(cr);
    }
    const double s = job.p.number("zoom", 1.15);
    paintNamedScaled(job, job.p.text("a"), -w * 0.1, h * 0.22, s);
    // Mirrors the placement of the first character. With w = 100 and zoom 1.15 a box is 57.5 wide,
    // so a is placed at -10 and b at 52.5, which is 57.5 short of 110. The clip trims what hangs
    // over the card.
    paintNamedScaled(job, job.p.text("b"), w * 1.1 - kRefWidth * s, h * 0.22, -s);
    // Painted after the characters so that it darkens whatever part of them reaches into the band.
    cairo_rectangle(cr, 0, h * 0.13, w, h * 0.18);
    setColour(cr, {0.12, 0.08, 0.2, 0.55});
    cairo_fill(cr);
    cairo_restore(cr);
    // Stroked again once the clip is gone, so the frame's inner edge lies over artwork that runs
    // right up to it.
    roundRectPath(cr, 1.25, 1.25, w - 2.5, h - 2.5, 10);
    setColour(cr, ink(c));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

} // namespace

// The painters have internal linkage, so other files reach them through the entries made here.
void addCharacterPainters(PainterTable& t) {
    t["runner"] = paintRunner;
    t["portrait"] = paintPortrait;
}

} // namespace artgen
