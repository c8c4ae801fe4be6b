// Parallax layers scroll as two copies side by side: each must repeat across its width. At the seam the
// last column meets the first; in a layer that repeats, that step is no bigger than the steps between
// neighbouring columns on the same rows, while a shape cut off at an edge makes a jump only at the seam.
#include "ImageProbe.h"

#include <gtest/gtest.h>

namespace {

double step(cairo_surface_t* s, int x0, int x1, int y) {
    const auto p = arttest::pixelAt(s, x0, y), q = arttest::pixelAt(s, x1, y);
    return std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) + std::abs(p.b * p.a - q.b * q.a) +
           std::abs(p.a - q.a);
}

// how much bigger the seam's step is than the neighbouring steps (about 1 for a layer that repeats)
double seamJump(cairo_surface_t* s) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    double seam = 0, neighbours = 0;
    for (int y = 0; y < h; ++y) {
        seam += step(s, w - 1, 0, y);
        neighbours += (step(s, w - 2, w - 1, y) + step(s, 0, 1, y)) / 2;
    }
    return seam / (neighbours + 0.002 * h);
}

double seamJump(const artgen::ImageEntry& entry, const artgen::Manifest& manifest) {
    std::vector<std::string> errors;
    auto image = artgen::renderImage(entry, manifest, errors);
    EXPECT_TRUE(image && errors.empty()) << entry.name;
    return image ? seamJump(image->surface()) : 1e9;
}

} // namespace

TEST(Tiling, EveryStageLayerRepeatsAcrossItsWidth) {
    const auto parsed = artgen::loadManifest(QUORVEL_ART_MANIFEST);
    ASSERT_TRUE(parsed.ok());
    int layers = 0;
    for (const auto& entry : parsed.manifest.images) {
        if (entry.kind.rfind("bg_", 0) != 0) continue;
        ++layers;
        EXPECT_GE(entry.width, 394) << entry.name << " is narrower than the screen";
        EXPECT_LT(seamJump(entry, parsed.manifest), 2.0) << entry.name << " shows a seam";
    }
    EXPECT_EQ(layers, 17);
}

TEST(Tiling, TheSeamCheckSeesAShapeCutOffAtTheEdge) {
    // a sky with one cloud on its right edge: drawn once it is cut off, drawn again a width to the left
    // it continues across the seam
    const auto sky = [](bool wrapped) {
        artgen::Canvas c(100, 50);
        cairo_set_source_rgb(c.cr(), 0.4, 0.7, 1);
        cairo_paint(c.cr());
        for (double x : wrapped ? std::vector<double>{100, 0} : std::vector<double>{100}) {
            cairo_arc(c.cr(), x, 25, 15, 0, 2 * M_PI);
            cairo_set_source_rgb(c.cr(), 1, 1, 1);
            cairo_fill(c.cr());
        }
        return c;
    };
    EXPECT_GT(seamJump(sky(false).surface()), 4.0);
    EXPECT_LT(seamJump(sky(true).surface()), 2.0);
}
