// Backgrounds: the parallax layers of each stage (sky, clouds or stars, far hills, trees or mushrooms or
// rocks, and the ground the runners play on) and the stage pictures of the lists. Every layer repeats
// exactly across its width, so two copies side by side scroll without a seam: shapes near an edge are drawn
// once more a width away, and outlines are sums of whole-period waves.
#include "Draw.h"
#include "Painters.h"

#include <cmath>
#include <random>
#include <vector>

namespace artgen {

namespace {

// a height profile that repeats every width: base + sum of whole-period sine waves
struct Profile {
    double width, base;
    // k has to be a whole number: the wave then makes k full turns across the width and ends at
    // the height it began, which is what hides the seam.
    struct Wave { int k; double amp, phase; };
    std::vector<Wave> waves;
    // The result is a height above the bottom of the image, so callers subtract it from h to get a
    // y.
    double at(double x) const {
        double y = base;
        for (const auto& w : waves) y += w.amp * std::sin(2 * M_PI * w.k * x / width + w.phase);
        return y;
    }
};

Profile makeProfile(double width, double base, double amplitude, std::mt19937& rng, int lowest, int count) {
    std::uniform_real_distribution<double> phase(0, 2 * M_PI), share(0.5, 1.0);
    Profile p{width, base, {}};
    // Later waves are quicker and flatter: for an amplitude of 10 the first three reach at most
    // 10, 5.6 and 3.8. Together they can pass the amplitude asked for, up to 19.4 here, so it is a
    // scale and not a limit. The share is drawn before the phase; swapping them changes every
    // picture made from a given seed.
    for (int i = 0; i < count; ++i) p.waves.push_back({lowest + i, amplitude * share(rng) / (1 + i * 0.8), phase(rng)});
    return p;
}

// Each painter starts its own generator, so a picture does not depend on which others were painted
// before it. The distributions are left to the standard library, so another library may turn the
// same seed into another picture.
std::mt19937 seeded(Params& p) { return std::mt19937(static_cast<unsigned>(p.integer("seed", 1))); }

// calls draw at x and at x one width to either side, so a shape crossing an edge comes in at the other
template <class F> void wrapped(double x, double width, F draw) {
    // With a width of 400 a shape at 5 is drawn at -395, 5 and 405, and the part cut off at the
    // left edge shows at the right. Random values must be drawn before this call and not inside
    // draw, or the copies would differ and the seam would show.
    for (double dx : {-width, 0.0, width}) draw(x + dx);
}

// the filled region under a profile (top of image is y = 0; the profile gives heights from the bottom)
void profilePath(cairo_t* cr, const Profile& p, double w, double h, double step = 2) {
    // The path starts and ends 2 below the image, so a later stroke hides its bottom line outside
    // the picture.
    cairo_move_to(cr, 0, h + 2);
    // The small allowance lets rounding errors still reach x = w. The width should be a multiple
    // of the step, or the last point falls short of the edge and the two sides no longer meet.
    for (double x = 0; x <= w + 0.001; x += step) cairo_line_to(cr, x, h - p.at(x));
    cairo_line_to(cr, w, h + 2);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    // The path is kept so the caller can stroke the same shape; a caller that does not want it
    // must clear it before building the next one.
    cairo_fill_preserve(cr);
    // Drops only this function's reference; the context holds its own while the pattern is its
    // source.
    cairo_pattern_destroy(g);
}

// kind "bg_sky": a vertical gradient with an optional sun or moon
void paintSky(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    cairo_rectangle(cr, 0, 0, w, h);
    verticalGradient(cr, 0, h, job.p.colour("top", {0.35, 0.65, 1.0, 1}), job.p.colour("bottom", {0.8, 0.93, 1, 1}));
    // The gradient leaves the full rectangle as the current path, which would otherwise become
    // part of the glow's shape.
    cairo_new_path(cr);
    const std::string body = job.p.choice("body", {"none", "sun", "moon"});
    // Positions in the parameters are heights from the bottom, while cairo counts y from the top.
    const double bx = job.p.number("bodyx", w * 0.75), by = h - job.p.number("bodyy", 560);
    const Rgba bc = job.p.colour("bodycolour", body == "moon" ? Rgba{1, 0.97, 0.85, 1} : Rgba{1, 0.92, 0.45, 1});
    if (body == "none") return;
    wrapped(bx, w, [&](double x) {
        // The glow fades to nothing at radius 70, the same radius as the circle filled with it, so
        // it has no visible rim.
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, by, 10, x, by, 70);
        cairo_pattern_add_color_stop_rgba(glow, 0, bc.r, bc.g, bc.b, 0.5);
        cairo_pattern_add_color_stop_rgba(glow, 1, bc.r, bc.g, bc.b, 0);
        circlePath(cr, x, by, 70);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        circlePath(cr, x, by, 24);
        paintRound(cr, bc, x, by, 24, 0);
        if (body == "moon") {
            // Offset from the centre and radius of each crater. The farthest reaches 15 from the
            // centre, well inside the disc of 24; larger ones would spill over, as nothing clips
            // them.
            const double craters[3][3] = {{-8, -6, 5}, {7, 4, 6}, {-2, 11, 3}};
            for (const auto& c : craters) {
                circlePath(cr, x + c[0], by + c[1], c[2]);
                setColour(cr, withAlpha(darken(bc, 0.12), 0.6));
                cairo_fill(cr);
            }
        }
    });
}

void cloudShape(cairo_t* cr, double x, double y, double size) {
    // Offset and radius of each puff as shares of the size, so a cloud spans from 1.35 sizes left
    // of x to 1.4 right of it. All five go into one path, and a single fill merges them without
    // darker patches where they overlap in a translucent colour.
    const double puffs[5][3] = {{-0.9, 0.15, 0.45}, {-0.35, -0.2, 0.6}, {0.3, -0.3, 0.7}, {0.9, 0.05, 0.5},
                                {0.1, 0.2, 0.55}};
    cairo_new_sub_path(cr);
    for (const auto& p : puffs) circlePath(cr, x + p[0] * size, y + p[1] * size, p[2] * size);
}

// kind "bg_clouds": soft clouds in a band of the sky (band=from,to in design units from the bottom)
void paintClouds(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    auto rng = seeded(job.p);
    const Rgba c = job.p.colour("colour", {1, 1, 1, 0.92});
    const double low = job.p.number("low", 480), high = job.p.number("high", 660);
    const int count = job.p.integer("count", 6);
    std::uniform_real_distribution<double> ux(0, w), uy(low, high), us(14, 26);
    for (int i = 0; i < count; ++i) {
        // Each cloud has its own slot and moves at most 0.3 of it to the right: with a width of
        // 400 and 4 clouds, the second lies between 100 and 130. This spreads them without clumps.
        const double x = (i + 0.3 * ux(rng) / w) * w / count, y = h - uy(rng), s = us(rng);
        wrapped(x, w, [&](double cx) {
            // A darker, fainter copy set lower by 0.12 of the size goes first and shows beneath
            // the cloud as its shaded underside.
            cloudShape(cr, cx, y + s * 0.12, s);
            setColour(cr, withAlpha(darken(c, 0.12), c.a * 0.6));
            cairo_fill(cr);
            cloudShape(cr, cx, y, s);
            setColour(cr, c);
            cairo_fill(cr);
        });
    }
}

// kind "bg_stars": twinkling stars over the upper sky
void paintStars(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    auto rng = seeded(job.p);
    const Rgba c = job.p.colour("colour", {1, 0.95, 0.75, 1});
    const double low = job.p.number("low", 400);
    // Heights are picked between low and the top of the image, so low must not be above h.
    std::uniform_real_distribution<double> ux(0, w), uy(low, h), u(0, 1);
    const int count = job.p.integer("count", 60);
    for (int i = 0; i < count; ++i) {
        const double x = ux(rng), y = h - uy(rng), big = u(rng);
        wrapped(x, w, [&](double sx) {
            // About 15 stars in 100 are large, with a halo. For the others the same number sets
            // both size and strength: the radius runs from 0.8 to 1.9 and the alpha from 0.5 to
            // 0.93.
            if (big > 0.85) {
                circlePath(cr, sx, y, 6);
                setColour(cr, withAlpha(c, 0.18));
                cairo_fill(cr);
                starPath(cr, sx, y, 5.5, 1.3, 4);
                setColour(cr, c);
                cairo_fill(cr);
            } else {
                circlePath(cr, sx, y, 0.8 + big * 1.3);
                setColour(cr, withAlpha(c, 0.5 + big * 0.5));
                cairo_fill(cr);
            }
        });
    }
}

// kind "bg_hills": far hills or mountains standing on the horizon; style=round|sharp|mesa|volcano
void paintHills(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    auto rng = seeded(job.p);
    const std::string style = job.p.choice("style", {"round", "sharp", "mesa", "volcano"});
    const Rgba c = job.p.colour("colour", {0.45, 0.65, 0.85, 1});
    const Rgba back = job.p.colour("back", lighten(c, 0.3));
    const double peak = job.p.number("peak", h * 0.8), base = job.p.number("base", h * 0.55);

    // The farther range is painted first, and the nearer one covers its lower part. The near range
    // reaches 0.88 of the peak, which has to stay above base or its hills would point down.
    for (int layer = 0; layer < 2; ++layer) {
        const Rgba colour = layer == 0 ? back : c;
        const double top = layer == 0 ? peak : peak * 0.88;
        // The mean lies halfway between base and top: for 385 and 560 that is 472.5, with an
        // amplitude of 87.5. The two layers start from different wave counts, so their crests do
        // not line up.
        Profile p = makeProfile(w, (base + top) / 2, (top - base) / 2, rng, layer == 0 ? 2 : 3, 3);
        if (style == "sharp" || style == "volcano") {
            // peaks: a triangle wave made of whole periods
            const int n = layer == 0 ? 3 : 4;
            const double phase = layer * 0.37;
            p.waves.clear();
            p.base = base;
            cairo_move_to(cr, 0, h + 2);
            for (double x = 0; x <= w + 0.001; x += 2) {
                // t runs from 0 to 1 a whole number of times over the width, and the phase only
                // shifts where it starts, so both edges get the same height.
                const double t = std::fmod(x / w * n + phase, 1.0);
                // 0 at the foot, 1 at t = 0.5 and back to 0: t = 0.25 gives 0.5.
                const double tri = 1 - std::abs(2 * t - 1);
                // Cutting the peak at 0.86 leaves a flat crater. The glow further down starts at
                // 0.84 of the same range, so just a thin strip along the rim lights up; the two
                // numbers have to move together.
                const double flat = style == "volcano" ? std::min(tri, 0.86) : tri;
                // The ripple roughens the straight slopes; its five full periods keep the edges
                // matched.
                cairo_line_to(cr, x, h - (base + (top - base) * flat + 6 * std::sin(2 * M_PI * x * 5 / w)));
            }
            cairo_line_to(cr, w, h + 2);
            cairo_close_path(cr);
        } else if (style == "mesa") {
            cairo_move_to(cr, 0, h + 2);
            const int n = layer == 0 ? 2 : 3;
            for (double x = 0; x <= w + 0.001; x += 2) {
                const double t = std::fmod(x / w * n + layer * 0.5, 1.0);
                // Up a steep side until 0.15, flat until 0.55, down until 0.7, then open plain: t
                // = 0.6 is on the way down, at 0.67.
                const double shape = t < 0.15 ? t / 0.15 : t < 0.55 ? 1 : t < 0.7 ? 1 - (t - 0.55) / 0.15 : 0;
                cairo_line_to(cr, x, h - (base + (top - base) * shape + 4 * std::sin(2 * M_PI * x * 7 / w)));
            }
            cairo_line_to(cr, w, h + 2);
            cairo_close_path(cr);
        } else {
            profilePath(cr, p, w, h);
        }
        // The stroke below uses up the current path, and the shape is needed again as a clip, so a
        // copy is kept.
        cairo_path_t* outline = cairo_copy_path(cr);
        verticalGradient(cr, h - top, h, lighten(colour, 0.15), darken(colour, 0.1));
        setColour(cr, withAlpha(ink(colour), 0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // A mesa gets its bands and a volcano its glow whether or not snow is asked for; white
        // caps are left for the other two styles.
        if (job.p.flag("snow", false) || style == "volcano" || style == "mesa") {
            // snow caps, glowing craters or the layered rock bands, inside the outline
            cairo_save(cr);
            cairo_append_path(cr, outline);
            // A clip can only be narrowed, so the save and restore around it are what let the next
            // layer paint the whole picture again.
            cairo_clip(cr);
            if (style == "mesa") {
                // Bands 4 high, one every 14 units up from base, run the full width and rely on
                // the clip to stop at the rock.
                for (double y = base; y < top; y += 14) {
                    cairo_rectangle(cr, 0, h - y - 4, w, 4);
                    setColour(cr, withAlpha(darken(colour, 0.15), 0.5));
                    cairo_fill(cr);
                }
            } else {
                const Rgba cap = style == "volcano" ? job.p.colour("glow", {1, 0.45, 0.1, 1}) : Rgba{1, 1, 1, 0.95};
                cairo_rectangle(cr, 0, 0, w, h - (top - (top - base) * 0.16));
                setColour(cr, cap);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
        cairo_path_destroy(outline);
    }
}

void roundTree(cairo_t* cr, double x, double ground, double size, const Rgba& leaf, const Rgba& trunk) {
    // The trunk is painted first and runs up to 0.9 of the size, so the crown hides its upper end.
    roundRectPath(cr, x - size * 0.1, ground - size * 0.9, size * 0.2, size * 0.9, 2);
    paintShaded(cr, trunk, 1.4);
    cairo_new_sub_path(cr);
    // The three circles form one path, so the crown is shaded and outlined as a single shape. Its
    // top is at 1.7 sizes above the ground, which is taller than the size alone suggests.
    circlePath(cr, x, ground - size * 1.15, size * 0.55);
    circlePath(cr, x - size * 0.35, ground - size * 0.85, size * 0.4);
    circlePath(cr, x + size * 0.38, ground - size * 0.88, size * 0.4);
    paintShaded(cr, leaf, 1.6);
}

void pineTree(cairo_t* cr, double x, double ground, double size, const Rgba& leaf, const Rgba& trunk) {
    roundRectPath(cr, x - size * 0.08, ground - size * 0.4, size * 0.16, size * 0.4, 1.5);
    paintShaded(cr, trunk, 1.4);
    for (int i = 0; i < 3; ++i) {
        // Tiers go from the bottom up, each narrower and painted over the one below. They start
        // 0.42 sizes apart but are 0.62 high, so they overlap and leave no gap; the tip ends at
        // 1.76 sizes.
        const double y = ground - size * (0.3 + i * 0.42), half = size * (0.5 - i * 0.12);
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x, y - size * 0.62);
        cairo_line_to(cr, x + half, y);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        paintShaded(cr, leaf, 1.5);
    }
}

void deadTree(cairo_t* cr, double x, double ground, double size, const Rgba& trunk) {
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, x, ground - size);
    cairo_move_to(cr, x, ground - size * 0.55);
    cairo_line_to(cr, x - size * 0.35, ground - size * 0.95);
    cairo_move_to(cr, x, ground - size * 0.7);
    cairo_line_to(cr, x + size * 0.4, ground - size * 1.05);
    cairo_move_to(cr, x + size * 0.25, ground - size * 0.86);
    cairo_line_to(cr, x + size * 0.45, ground - size * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, ink(trunk));
    // The same lines are stroked twice, first 3 wider in the ink colour and then in the trunk's,
    // which leaves an outline of 1.5 on each side. The first stroke has to keep the path for the
    // second.
    cairo_set_line_width(cr, size * 0.12 + 3);
    cairo_stroke_preserve(cr);
    setColour(cr, trunk);
    cairo_set_line_width(cr, size * 0.12);
    cairo_stroke(cr);
}

// kind "bg_trees": a row of trees on the horizon; style=round|pine|dead
void paintTrees(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    auto rng = seeded(job.p);
    const std::string style = job.p.choice("style", {"round", "pine", "dead"});
    const Rgba leaf = job.p.colour("colour", {0.35, 0.7, 0.35, 1});
    const Rgba trunk = job.p.colour("trunk", {0.5, 0.33, 0.2, 1});
    const double ground = h - job.p.number("ground", 460);
    const double size = job.p.number("size", 46);
    const int count = job.p.integer("count", 9);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3), scale(0.7, 1.15);
    for (int i = 0; i < count; ++i) {
        // Each tree stays within 0.3 of a slot from the middle of its own: with a width of 900 and
        // 9 trees, the first stands between 20 and 80. The foot moves up or down by at most 3, so
        // the row is not perfectly level.
        const double x = (i + 0.5 + jitter(rng)) * w / count, s = size * scale(rng), g = ground + jitter(rng) * 10;
        // Every second tree is a little darker, so neighbours that overlap can still be told
        // apart.
        const Rgba c = i % 2 ? darken(leaf, 0.08) : leaf;
        wrapped(x, w, [&](double tx) {
            if (style == "round") roundTree(cr, tx, g, s, c, trunk);
            else if (style == "pine") pineTree(cr, tx, g, s, c, trunk);
            else deadTree(cr, tx, g, s, trunk);
        });
    }
}

// kind "bg_mushrooms": giant glowing mushrooms on the horizon of the night stage
void paintMushrooms(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    auto rng = seeded(job.p);
    const Rgba cap = job.p.colour("colour", {0.85, 0.35, 0.75, 1});
    const Rgba stem = job.p.colour("stem", {0.95, 0.88, 0.8, 1});
    const double ground = h - job.p.number("ground", 460);
    const int count = job.p.integer("count", 6);
    std::uniform_real_distribution<double> jitter(-0.25, 0.25), scale(0.6, 1.2);
    for (int i = 0; i < count; ++i) {
        // The size runs from 24 to 48, and all parts below are shares of it, so the shape keeps
        // its proportions.
        const double x = (i + 0.5 + jitter(rng)) * w / count, s = 40 * scale(rng);
        const Rgba c = i % 2 ? mix(cap, {0.4, 0.6, 1, 1}, 0.5) : cap;
        wrapped(x, w, [&](double mx) {
            // The stem reaches 4 below the ground line, which puts its rounded foot lower than the
            // horizon.
            roundRectPath(cr, mx - s * 0.13, ground - s * 1.1, s * 0.26, s * 1.1 + 4, s * 0.1);
            paintShaded(cr, stem, 1.5);
            // Cairo's y points down, so going from pi to 2 pi passes over the top; closing the
            // path draws the flat underside.
            cairo_arc(cr, mx, ground - s * 1.05, s * 0.6, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            paintShaded(cr, c, 1.6);
            for (int k = -1; k <= 1; ++k) {
                // The middle spot sits 0.15 of the size higher than the outer two, following the
                // curve of the cap.
                circlePath(cr, mx + k * s * 0.28, ground - s * (1.3 + (k == 0 ? 0.15 : 0)), s * 0.08);
                setColour(cr, {1, 1, 0.85, 0.9});
                cairo_fill(cr);
            }
        });
    }
}

// kind "bg_rocks": desert boulders and cacti stumps on the horizon
void paintRocks(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    auto rng = seeded(job.p);
    const Rgba c = job.p.colour("colour", {0.8, 0.5, 0.35, 1});
    const double ground = h - job.p.number("ground", 460);
    const int count = job.p.integer("count", 7);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3), scale(0.6, 1.3);
    for (int i = 0; i < count; ++i) {
        const double x = (i + 0.5 + jitter(rng)) * w / count, s = 26 * scale(rng);
        wrapped(x, w, [&](double rx) {
            // Two curves go from the left foot over an uneven top to the right foot, both feet 4
            // below the ground line so no gap shows under the boulder.
            cairo_move_to(cr, rx - s, ground + 4);
            cairo_curve_to(cr, rx - s, ground - s * 0.9, rx - s * 0.3, ground - s * 1.2, rx + s * 0.2, ground - s);
            cairo_curve_to(cr, rx + s * 0.8, ground - s * 0.9, rx + s, ground - s * 0.4, rx + s * 0.9, ground + 4);
            cairo_close_path(cr);
            paintShaded(cr, i % 2 ? darken(c, 0.1) : c, 1.6);
            cairo_move_to(cr, rx - s * 0.3, ground - s * 0.8);
            cairo_line_to(cr, rx, ground - s * 0.4);
            setColour(cr, withAlpha(ink(c), 0.5));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        });
    }
}

// kind "bg_ground": the playing field up to the horizon; style=grass|moss|sand|lava
// one tuft of a ground's style at (x, y), s its size, nearer the viewer as near01 goes to 1; pick
// (0 to 1) chooses between its forms
struct GroundTuft {
    cairo_t* cr;
    double x, y, s, near01, pick;
    // The colours of the whole field. Each painter takes the ones it needs, so all of them share
    // one signature and fit in one table.
    Rgba far, near, detail;
};
using GroundTuftPainter = void (*)(const GroundTuft&);

void grassTuft(const GroundTuft& t) {
    cairo_t* cr = t.cr;
    const double dx = t.x, y = t.y, s = t.s, near01 = t.near01, pick = t.pick;
    if (pick < 0.25) {
        // 1.256 is about a fifth of a full turn, which sets five petals evenly around the centre.
        for (int k = 0; k < 5; ++k) circlePath(cr, dx + s * 0.9 * std::cos(k * 1.256), y + s * 0.9 * std::sin(k * 1.256), s * 0.55);
        // Of 100 tufts about 12 become white flowers, 13 yellow ones and the rest blades of grass,
        // as pick is spread evenly.
        setColour(cr, pick < 0.12 ? Rgba{1, 1, 1, 0.95} : Rgba{1, 0.85, 0.3, 0.95});
        cairo_fill(cr);
        circlePath(cr, dx, y, s * 0.4);
        setColour(cr, {1, 0.6, 0.2, 1});
        cairo_fill(cr);
    } else {
        // Three blades whose tips are farther apart than their feet, so they fan out.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, dx + k * s * 0.6, y);
            cairo_line_to(cr, dx + k * s * 1.1, y - s * 1.6);
        }
        setColour(cr, withAlpha(darken(t.near, 0.2), 0.8));
        cairo_set_line_width(cr, 0.6 + near01 * 0.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void mossTuft(const GroundTuft& t) {
    // About three tufts in ten are larger spots in the detail colour; the others are faint pale
    // dots that only break up the surface.
    circlePath(t.cr, t.x, t.y, t.s * (t.pick < 0.3 ? 0.6 : 0.35));
    setColour(t.cr, t.pick < 0.3 ? withAlpha(t.detail, 0.9) : Rgba{1, 1, 1, 0.15});
    cairo_fill(t.cr);
}

void sandTuft(const GroundTuft& t) {
    cairo_t* cr = t.cr;
    const double dx = t.x, y = t.y, s = t.s;
    // About three in ten are pebbles; the rest are low ripples four sizes wide, drawn in a darker
    // shade of the far colour.
    if (t.pick < 0.3) {
        ellipsePath(cr, dx, y, s * 1.3, s * 0.7);
        paintShaded(cr, t.detail, 0.8);
    } else {
        cairo_move_to(cr, dx - s * 2, y);
        cairo_curve_to(cr, dx - s, y - s * 0.5, dx + s, y - s * 0.5, dx + s * 2, y);
        setColour(cr, withAlpha(darken(t.far, 0.15), 0.5));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

void lavaTuft(const GroundTuft& t) {
    cairo_t* cr = t.cr;
    const double dx = t.x, y = t.y, s = t.s, near01 = t.near01;
    cairo_move_to(cr, dx - s * 2.5, y);
    cairo_line_to(cr, dx - s * 0.5, y - s * 0.4);
    cairo_line_to(cr, dx + s * 0.8, y + s * 0.3);
    cairo_line_to(cr, dx + s * 2.5, y - s * 0.2);
    setColour(cr, withAlpha(t.detail, 0.6));
    // One crack stroked twice: a wide translucent glow, 3 to 6 across depending on nearness, then
    // a bright core of 1 to 2 on the same path.
    cairo_set_line_width(cr, 3 + near01 * 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, {1, 0.85, 0.3, 0.9});
    cairo_set_line_width(cr, 1 + near01);
    cairo_stroke(cr);
}

// the painters by style; a style not in the table is lava's
GroundTuftPainter groundTuftPainter(const std::string& style) {
    // paintGround lists the same four names as its permitted choices, so a new style has to be
    // added in both places.
    static const struct {
        const char* style;
        GroundTuftPainter paint;
    } kPainters[] = {{"grass", grassTuft}, {"moss", mossTuft}, {"sand", sandTuft}, {"lava", lavaTuft}};
    for (const auto& row : kPainters)
        if (style == row.style) return row.paint;
    return lavaTuft;
}

void paintGround(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    auto rng = seeded(job.p);
    const std::string style = job.p.choice("style", {"grass", "moss", "sand", "lava"});
    const GroundTuftPainter tuft = groundTuftPainter(style);
    const Rgba far = job.p.colour("far", {0.55, 0.82, 0.4, 1});
    const Rgba near = job.p.colour("near", {0.35, 0.65, 0.3, 1});
    const Rgba detail = job.p.colour("detail", lighten(far, 0.3));
    const double horizon = job.p.number("horizon", 468);
    // Kept beyond the fill, because the lip at the end follows the same edge.
    Profile edge = makeProfile(w, horizon, 3, rng, 4, 3);
    profilePath(cr, edge, w, h);
    cairo_path_t* outline = cairo_copy_path(cr);
    verticalGradient(cr, h - horizon - 4, h, far, near);
    // The gradient left the field as the current path; it is cleared so the clip is built from the
    // copy alone.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    // broad stripes that lean with the scroll, so the field reads as moving
    const int stripes = job.p.integer("stripes", 4);
    for (int i = 0; i < stripes; ++i) {
        // Stripes and gaps are equally wide: with a width of 800 and 4 stripes, the first covers 0
        // to 100 at the bottom and 40 to 140 at the horizon.
        const double x0 = i * w / stripes;
        wrapped(x0, w, [&](double x) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + w / stripes * 0.5, h);
            cairo_line_to(cr, x + w / stripes * 0.5 + 40, h - horizon);
            cairo_line_to(cr, x + 40, h - horizon);
            cairo_close_path(cr);
        });
    }
    setColour(cr, {1, 1, 1, style == "lava" ? 0.03 : 0.07});
    // All stripes and their copies are filled together in one go, so the faint white is laid on
    // once even where copies touch.
    cairo_fill(cr);
    // Staying 10 below the horizon keeps the tufts off the wavy edge; the horizon must be at least
    // 14 for this range to hold.
    std::uniform_real_distribution<double> ux(0, w), uy(4, horizon - 10), u(0, 1);
    const int count = job.p.integer("count", 40);
    for (int i = 0; i < count; ++i) {
        // Lower on the picture means nearer and larger: at a horizon of 468, a tuft 117 up has
        // near01 = 0.75 and a size of 5.
        const double x = ux(rng), yUp = uy(rng), y = h - yUp, near01 = 1 - yUp / horizon, s = 2 + near01 * 4;
        const double pick = u(rng);
        wrapped(x, w, [&](double dx) {
            tuft({cr, dx, y, s, near01, pick, far, near, detail});
        });
    }
    // The clip has to end before the lip is drawn, or the upper half of its line would be cut
    // away.
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    cairo_new_path(cr);
    // a soft lighter lip along the horizon
    for (double x = 0; x <= w + 0.001; x += 2) {
        // An open line along the top only; stroking the saved outline would also draw the sides of
        // the field and show a seam.
        if (x == 0) cairo_move_to(cr, x, h - edge.at(x));
        else cairo_line_to(cr, x, h - edge.at(x));
    }
    setColour(cr, withAlpha(lighten(far, 0.35), 0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// kind "stage_picture": the stage's own layers, composed small and cropped around the horizon
void paintStagePicture(PaintJob& job) {
    cairo_t* cr = job.cr;
    const double w = job.p.width(), h = job.p.height();
    const double screenH = job.p.number("screenheight", 700), screenW = job.p.number("screenwidth", 394);
    const double showTop = job.p.number("top", 640);
    const std::string layers = job.p.text("layers");
    roundRectPath(cr, 1, 1, w - 2, h - 2, 10);
    cairo_save(cr);
    cairo_clip(cr);
    const double s = w / screenW;
    // The strip of the screen above showTop is pushed out of the picture: with a screen height of
    // 700, a top of 640 and a scale of 0.5, everything moves up by 30.
    const double offset = (screenH - showTop) * s;
    size_t start = 0;
    // Layers are painted in the order listed, so the farthest comes first. An empty list paints
    // none, and a comma at the very end adds no empty name.
    while (start < layers.size()) {
        const size_t comma = layers.find(',', start);
        const std::string name = layers.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Each layer stands on the bottom of the screen: in the same example one 500 high starts
        // at (700 - 500) * 0.5 - 30 = 70.
        if (const ImageEntry* layer = job.manifest.find(name))
            paintNamedScaled(job, name, 0, (screenH - layer->height) * s - offset, s);
        else
            job.p.fail("unknown layer " + name);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    cairo_restore(cr);
    // Drawn after the clip is lifted and inset by half the line width, so the frame shows at its
    // full 2.5 and covers the cut edges of the layers.
    roundRectPath(cr, 1.25, 1.25, w - 2.5, h - 2.5, 10);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    gloss(cr, 8, 4, w - 16, 14, 0.3);
}

} // namespace

void addBackgroundPainters(PainterTable& t) {
    // The painters are local to this source, so the table is the way to reach them. The keys are
    // the kinds named above each painter; a key already in the table is replaced.
    t["bg_sky"] = paintSky;
    t["bg_clouds"] = paintClouds;
    t["bg_stars"] = paintStars;
    t["bg_hills"] = paintHills;
    t["bg_trees"] = paintTrees;
    t["bg_mushrooms"] = paintMushrooms;
    t["bg_rocks"] = paintRocks;
    t["bg_ground"] = paintGround;
    t["stage_picture"] = paintStagePicture;
}

} // namespace artgen
