// The generator writing a folder of images: overrides taken in place of drawings, failures reported,
// and the contact sheet of what was written.
#include "ContactSheet.h"
#include "Generator.h"
#include "ImageProbe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Expects the text to parse, so a slip in a test's own manifest shows up here and not as a
// puzzling result from the generator.
artgen::Manifest manifestOf(const std::string& text) {
    auto r = artgen::parseManifest(text);
    EXPECT_TRUE(r.ok());
    return r.manifest;
}

} // namespace

TEST(Generator, WritesEveryImageAsPngAtTheContentScale) {
    TempFolder dir;
    const auto m = manifestOf("coin.png 20x20 icon name=coin\nPink_Btn.png 120x44 button shape=pill\n"
                              "Gage_Bar.png 300x14 gauge\n");
    // The settings are, in order, the output folder, the override folder, the names to draw and a
    // number that does not change image size: a 20-wide entry gives 40 pixels with 1 as with 2.
    // Nothing here makes the hd folder, so the generator has to.
    const auto result = artgen::generateAll(m, {(fs::path(dir.path()) / "hd").string(), "", "", 2});
    EXPECT_TRUE(result.ok()) << result.errors.front();
    EXPECT_EQ(result.drawn, 3);
    for (const auto& entry : m.images) {
        auto png = artgen::readPng((fs::path(dir.path()) / "hd" / entry.name).string());
        ASSERT_TRUE(png) << entry.name;
        // Manifest sizes are doubled in the file: the 120x44 button is written as 240 x 88 pixels.
        EXPECT_EQ(cairo_image_surface_get_width(png.get()), entry.width * 2);
        EXPECT_EQ(cairo_image_surface_get_height(png.get()), entry.height * 2);
        EXPECT_EQ(cairo_image_surface_get_format(png.get()), CAIRO_FORMAT_ARGB32) << "PNG keeps its alpha";
    }
}

TEST(Generator, AnOverrideImageIsCopiedInsteadOfDrawn) {
    TempFolder dir;
    const auto m = manifestOf("coin.png 20x20 icon name=coin\nGem.png 20x20 icon name=gem\n");
    // a "real" coin: a 3 x 5 red image under the same name
    fs::create_directories(fs::path(dir.path()) / "override");
    // A scale of 1.0 makes this exactly 3 x 5 pixels. A drawn coin would be 40 wide, so the width
    // alone tells which of the two ended up in the output.
    artgen::Canvas real(3, 5, 1.0);
    cairo_set_source_rgb(real.cr(), 1, 0, 0);
    cairo_paint(real.cr());
    std::string error;
    ASSERT_TRUE(real.writePng((fs::path(dir.path()) / "override" / "coin.png").string(), error));

    const auto result =
        artgen::generateAll(m, {(fs::path(dir.path()) / "hd").string(), (fs::path(dir.path()) / "override").string(), "", 1});
    EXPECT_TRUE(result.ok());
    // The counts do not overlap: the coin is only copied and the gem, which has no override, is
    // only drawn.
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(result.drawn, 1);
    auto coin = artgen::readPng((fs::path(dir.path()) / "hd" / "coin.png").string());
    ASSERT_TRUE(coin);
    EXPECT_EQ(cairo_image_surface_get_width(coin.get()), 3);
    // Exactly 1.0, with no tolerance, because the override should arrive with its pixels
    // unchanged.
    EXPECT_EQ(arttest::pixelAt(coin.get(), 1, 1).r, 1.0);
    auto gem = artgen::readPng((fs::path(dir.path()) / "hd" / "Gem.png").string());
    ASSERT_TRUE(gem);
    EXPECT_EQ(cairo_image_surface_get_width(gem.get()), 40);
}

TEST(Generator, ALanguageFormGoesUnderTheSameNameIntoItsLanguageFolder) {
    TempFolder dir;
    const auto m = manifestOf("Start.png 160x50 button shape=pill caption=START caption@ko=시작\n"
                              "coin.png 20x20 icon name=coin\n");
    // a real Korean start button dropped into the override's language folder is taken as it is
    fs::create_directories(fs::path(dir.path()) / "override" / "ko");
    // Left unpainted, since only its width of 3 matters: it tells this file from a drawn button of
    // 320.
    artgen::Canvas real(3, 5, 1.0);
    std::string error;
    ASSERT_TRUE(real.writePng((fs::path(dir.path()) / "override" / "ko" / "Start.png").string(), error));

    // The override folder already exists on disk but is not named in this run, so the Korean
    // button is drawn first and there is something to compare.
    const auto drawn = artgen::generateAll(m, {(fs::path(dir.path()) / "hd").string(), "", "", 2});
    EXPECT_TRUE(drawn.ok()) << drawn.errors.front();
    // Forms are counted, not manifest entries: the shared Start.png, its Korean form and the coin
    // make three out of two lines.
    EXPECT_EQ(drawn.drawn, 3);
    auto shared = artgen::readPng((fs::path(dir.path()) / "hd" / "Start.png").string());
    auto korean = artgen::readPng((fs::path(dir.path()) / "hd" / "ko" / "Start.png").string());
    ASSERT_TRUE(shared && korean);
    EXPECT_EQ(cairo_image_surface_get_width(korean.get()), 320);
    EXPECT_GT(arttest::difference(shared.get(), korean.get()), 0.01) << "the Korean form has its own words";
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "hd" / "ko" / "coin.png")) << "an image without words has one form";

    // Writes into the same hd folder as the first run, so the Korean file drawn there has to be
    // replaced: its width goes from 320 to 3.
    const auto copied =
        artgen::generateAll(m, {(fs::path(dir.path()) / "hd").string(), (fs::path(dir.path()) / "override").string(), "", 1});
    EXPECT_TRUE(copied.ok());
    // Overrides are matched per language. The file lies under override/ko, so it stands in for the
    // Korean form only, and the shared Start.png has no override.
    EXPECT_EQ(copied.copied, 1);
    // Read again from disk, because the surface from the first run still holds the old picture.
    korean = artgen::readPng((fs::path(dir.path()) / "hd" / "ko" / "Start.png").string());
    ASSERT_TRUE(korean);
    EXPECT_EQ(cairo_image_surface_get_width(korean.get()), 3);
    shared = artgen::readPng((fs::path(dir.path()) / "hd" / "Start.png").string());
    ASSERT_TRUE(shared);
    EXPECT_EQ(cairo_image_surface_get_width(shared.get()), 320) << "the shared form is still drawn";
}

TEST(Generator, ABadImageIsReportedAndTheOthersAreStillDrawn) {
    TempFolder dir;
    // An unknown icon name is still valid manifest text, which manifestOf confirms. The fault
    // comes to light only when the image is drawn, and that is the stage tested here.
    const auto m = manifestOf("good.png 20x20 icon name=coin\nbad.png 20x20 icon name=nothing\n");
    const auto result = artgen::generateAll(m, {(fs::path(dir.path()) / "hd").string(), "", "", 2});
    // Must stop on a wrong count, as the next line reads the first error.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("bad.png"), std::string::npos);
    EXPECT_EQ(result.drawn, 1);
    EXPECT_TRUE(fs::exists(fs::path(dir.path()) / "hd" / "good.png"));
    // A failed drawing must leave no file behind, not even a blank one.
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "hd" / "bad.png"));
}

TEST(Generator, OnlyDrawsTheNamesAsked) {
    TempFolder dir;
    const auto m = manifestOf("Hero1_A_01.png 50x72 runner\nHero1_A_02.png 50x72 runner frame=2\ncoin.png 20x20 icon name=coin\n");
    // Part of a name is enough to choose images: Hero1 picks both runner frames. The coin is not
    // written at all, rather than merely left out of the count.
    const auto result = artgen::generateAll(m, {(fs::path(dir.path()) / "hd").string(), "", "Hero1", 2});
    EXPECT_EQ(result.drawn, 2);
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "hd" / "coin.png"));
}

TEST(ContactSheet, ShowsEveryImageInAGridAndNamesTheMissing) {
    TempFolder dir;
    const auto m = manifestOf("a.png 20x20 icon name=coin\nb.png 40x10 gauge\nc.png 394x700 fill colour=#ff0000\n"
                              "gone.png 10x10 fill\n");
    // The same list without gone.png. Only these three are written to hd, so the sheet, made from
    // the longer list, meets one image with no file.
    auto drawn = manifestOf("a.png 20x20 icon name=coin\nb.png 40x10 gauge\nc.png 394x700 fill colour=#ff0000\n");
    ASSERT_TRUE(artgen::generateAll(drawn, {(fs::path(dir.path()) / "hd").string(), "", "", 1}).ok());

    std::vector<std::string> errors;
    const std::string sheet = (fs::path(dir.path()) / "sheet.png").string();
    // Reads the images from hd and writes the sheet beside that folder; the last two numbers are
    // the columns and the cell size in pixels.
    artgen::writeContactSheet(m, {(fs::path(dir.path()) / "hd").string(), sheet, "", 2, 100}, errors);
    // The missing image gives one error but does not stop the sheet, which is read back below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gone.png"), std::string::npos);
    auto png = artgen::readPng(sheet);
    ASSERT_TRUE(png);
    // two columns, two rows of 100-pixel cells with padding and a caption line
    EXPECT_EQ(cairo_image_surface_get_width(png.get()), 2 * (100 + 12));
    // Four entries in two columns take two rows, the missing image keeping its place. Each row is
    // 100 + 12 + 16 = 128 pixels high, so the sheet is 256 high and, at 112 a column, 224 wide.
    EXPECT_EQ(cairo_image_surface_get_height(png.get()), 2 * (100 + 12 + 16));
    // the big red image is shrunk into its cell: its centre is red
    const auto centre = arttest::pixelAt(png.get(), 6 + 50, 128 + 6 + 50);
    // c.png is third, so it starts the second row, at y = 128. Half the padding (6) and half a
    // cell (50) lead to the point 56, 184. The limits are loose because shrinking may blend
    // colours a little.
    EXPECT_GT(centre.r, 0.9);
    EXPECT_LT(centre.g, 0.1);
}

TEST(Generator, AnOverrideOfAnotherSizeThanTheManifestsIsNamed) {
    TempFolder dir;
    const auto m = manifestOf("coin.png 20x20 icon name=coin\nGem.png 20x20 icon name=gem\nStar.png 10x10 icon name=star\n");
    fs::create_directories(fs::path(dir.path()) / "override");
    std::string error;
    // Sizes are in pixels here: 40 x 40 is just what a 20x20 entry asks for at double scale, while
    // 3 x 5 is not.
    artgen::Canvas small(3, 5, 1.0), right(40, 40, 1.0);
    ASSERT_TRUE(small.writePng((fs::path(dir.path()) / "override" / "coin.png").string(), error));
    ASSERT_TRUE(right.writePng((fs::path(dir.path()) / "override" / "Gem.png").string(), error));
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the generator looks at it.
    std::ofstream(fs::path(dir.path()) / "override" / "Star.png") << "not a PNG, maybe a JPEG";

    const auto result = artgen::generateAll(m, {(fs::path(dir.path()) / "hd").string(), (fs::path(dir.path()) / "override").string(), "", 1});
    // A wrong or unreadable size is a warning, not an error: the result stays ok and all three
    // overrides are copied, even the one that is no PNG.
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.copied, 3);
    ASSERT_EQ(result.warnings.size(), 2u);
    std::string all;
    // Joined into one text so that the checks below do not depend on the order of the warnings.
    for (const auto& w : result.warnings) all += w + "\n";
    EXPECT_NE(all.find("coin.png: the override is 3 x 5, the manifest asks for 40 x 40"), std::string::npos) << all;
    EXPECT_NE(all.find("Star.png: the override's size cannot be checked"), std::string::npos) << all;
    EXPECT_EQ(all.find("Gem.png"), std::string::npos) << "one of the right size is not named";
}
