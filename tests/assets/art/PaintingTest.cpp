// Painting single images from small manifests: sizes in pixels, parameter checking, and the differences
// between images that must differ (pressed buttons, running frames).
#include "ImageProbe.h"

#include <gtest/gtest.h>

namespace {

// Parses a text that is meant to be good. EXPECT is used because an ASSERT cannot stand in a
// function that returns a value; after a failed parse the test is marked failed but goes on with
// whatever images were read.
artgen::Manifest manifestOf(const std::string& text) {
    auto r = artgen::parseManifest(text);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    return r.manifest;
}

// Paints the first image of a one-line manifest and returns what the painter complained about; the
// canvas is dropped. The line must pass the parser first, since manifestOf fails the test
// otherwise, so these messages come from renderImage.
std::vector<std::string> problemsOf(const std::string& line) {
    const auto m = manifestOf(line + "\n");
    std::vector<std::string> errors;
    // The whole manifest goes along with the entry because a parameter may name another image, as
    // a= and b= of a portrait do.
    artgen::renderImage(m.images.at(0), m, errors);
    return errors;
}

// True as soon as one message contains the text; an empty list gives false, so a mistake that goes
// unreported fails the caller's check.
bool mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const auto& e : errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(Painting, DrawsAtTwiceTheDesignSize) {
    // The expected canvases are 40x40, 788x28 and 9x6 pixels; the 4.5 shows that half units are
    // allowed and still land on whole pixels.
    const auto m = manifestOf("Gem.png 20x20 icon name=gem\nwide.png 394x14 gauge\nodd.png 4.5x3 fill colour=#ff0000\n");
    for (const auto& entry : m.images) {
        // A fresh list for each image, so a message from one is not blamed on the next.
        std::vector<std::string> errors;
        auto canvas = artgen::renderImage(entry, m, errors);
        ASSERT_TRUE(canvas) << entry.name;
        EXPECT_TRUE(errors.empty());
        // Rounded rather than cut off, so a product that falls just below a whole number still
        // gives that number.
        EXPECT_EQ(canvas->pixelWidth(), static_cast<int>(std::lround(entry.width * 2))) << entry.name;
        EXPECT_EQ(canvas->pixelHeight(), static_cast<int>(std::lround(entry.height * 2))) << entry.name;
    }
}

TEST(Painting, FillsAreExactAndTransparentStaysTransparent) {
    // The last two hex digits are the opacity: b0 is 176 of 255, about 0.69, and 00 draws nothing
    // visible.
    const auto m = manifestOf("dim.png 4x4 fill colour=#000000b0\nblank.png 4x4 fill colour=#00000000\n");
    std::vector<std::string> errors;
    auto dim = artgen::renderImage(m.images[0], m, errors);
    auto blank = artgen::renderImage(m.images[1], m, errors);
    ASSERT_TRUE(dim && blank);
    // Pixel (3, 3) lies well inside the 8x8 canvas, and 0.01 leaves room for about two steps of an
    // 8-bit channel.
    EXPECT_NEAR(arttest::pixelAt(dim->surface(), 3, 3).a, 0xb0 / 255.0, 0.01);
    EXPECT_EQ(arttest::coverage(blank->surface()), 0.0);
}

TEST(Painting, ManifestMistakesAreReportedNotDrawnOver) {
    struct Case { const char* line; const char* says; };
    // Close pairs test different checks: frame=4 is whole but out of range while 1.5 is not whole,
    // and shield is no parameter of a button while lock is one with a bad value.
    const Case cases[] = {
        {"a.png 10x10 nosuchkind", "unknown kind 'nosuchkind'"},
        {"a.png 10x10 fill colr=#ffffff", "unknown parameter 'colr'"},
        {"a.png 10x10 fill colour=white", "is not a colour"},
        {"a.png 10x10 icon name=unicorn", "unknown icon unicorn"},
        {"a.png 10x10 ball style=rugby", "unknown ball style rugby"},
        {"a.png 50x72 runner species=dragon", "species=dragon is not one of"},
        {"a.png 50x72 runner frame=4", "frame must be 1, 2 or 3"},
        {"a.png 50x72 runner frame=1.5", "whole number"},
        {"a.png 20x20 button shield=yes", "unknown parameter 'shield'"},
        {"a.png 20x20 button lock=maybe", "is not yes or no"},
        {"a.png 86x86 portrait a=Nobody.png b=Nobody.png", "refers to unknown image Nobody.png"},
        {"a.png 140x116 stage_picture layers=Sky.png", "unknown layer Sky.png"},
        {"a.png 394x700 screen_panel box=1,2", "box=1,2 is not 4 numbers"},
        {"a.png 114x34 bar textarea=20,108", "the icon reaches into the text area"},
        {"a.png 90x34 bar textarea=30,89", "the text area must lie inside the bar"},
        {"a.png 90x34 bar textarea=30,x", "is not 2 numbers"},
    };
    for (const auto& c : cases) {
        const auto errors = problemsOf(c.line);
        // All messages are searched, because one line may give several; errors[0] is read only
        // when there is one.
        EXPECT_TRUE(mentions(errors, c.says)) << c.line << (errors.empty() ? " gave no error" : " gave " + errors[0]);
        // Each case is alone in its manifest, so its number is 1.
        EXPECT_TRUE(mentions(errors, "(line 1)")) << c.line;
    }
}

TEST(Painting, PressedAndDisabledButtonsDifferFromNormal) {
    // The three lines differ only in state, so any difference in pixels comes from the state.
    const auto m = manifestOf("n.png 110x44 button shape=pill colour=#4cc46a caption=OK\n"
                              "p.png 110x44 button shape=pill colour=#4cc46a caption=OK state=pressed\n"
                              "d.png 110x44 button shape=pill colour=#4cc46a caption=OK state=disabled\n");
    std::vector<std::string> errors;
    auto normal = artgen::renderImage(m.images[0], m, errors);
    auto pressed = artgen::renderImage(m.images[1], m, errors);
    auto disabled = artgen::renderImage(m.images[2], m, errors);
    ASSERT_TRUE(normal && pressed && disabled);
    EXPECT_GT(arttest::difference(normal->surface(), pressed->surface()), 0.03);
    EXPECT_GT(arttest::difference(normal->surface(), disabled->surface()), 0.03);
    // the disabled face is grey: its centre has little colour left
    const auto centre = arttest::pixelAt(disabled->surface(), 20, 40);
    // The gap between the strongest and weakest channel measures colour. The normal face #4cc46a
    // has 196 - 76 = 120 of 255, about 0.47, far above the limit of 0.12.
    EXPECT_LT(std::max({centre.r, centre.g, centre.b}) - std::min({centre.r, centre.g, centre.b}), 0.12);
}

TEST(Painting, RunningFramesMoveTheLegsNotTheHead) {
    // Only the frame number changes from line to line, so the shirt and species cannot cause a
    // difference.
    const auto m = manifestOf("f1.png 50x72 runner species=cat frame=1 shirt=#5ac86e\n"
                              "f2.png 50x72 runner species=cat frame=2 shirt=#5ac86e\n"
                              "f3.png 50x72 runner species=cat frame=3 shirt=#5ac86e\n");
    std::vector<std::string> errors;
    auto f1 = artgen::renderImage(m.images[0], m, errors);
    auto f2 = artgen::renderImage(m.images[1], m, errors);
    auto f3 = artgen::renderImage(m.images[2], m, errors);
    ASSERT_TRUE(f1 && f2 && f3) << (errors.empty() ? "" : errors[0]);
    // the lowest quarter of the image (pixels 108..144 of 144) holds the legs, the upper half the head
    const auto legs = [](auto& a, auto& b) { return arttest::regionDifference(a->surface(), b->surface(), 0, 108, 100, 144); };
    // Rows 72 to 108 belong to neither region, so movement in the middle of the body counts for
    // neither side.
    const auto head = [](auto& a, auto& b) { return arttest::regionDifference(a->surface(), b->surface(), 0, 0, 100, 72); };
    // All three pairs are compared, so no two frames may share the same legs. The pairs hold
    // addresses, which avoids moving or copying the canvases.
    for (auto [a, b] : {std::pair{&f1, &f2}, std::pair{&f2, &f3}, std::pair{&f1, &f3}}) {
        EXPECT_GT(legs(*a, *b), 0.04);
        // A relative limit: if the head region changed by 0.03, the legs would have to change by
        // more than 0.06.
        EXPECT_GT(legs(*a, *b), 2 * head(*a, *b)) << "the stride, not the head, makes the motion";
    }
}
