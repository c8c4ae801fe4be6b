// What the draw queue sends on: what cannot show is left out by whole pixels, what can is drawn
// with the vertices it came with.
#include "engine/backend/DrawQueue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::DrawQueue;
using engine::ReadyDraw;
using engine::TextureCoverage;

// These tests queue textured quads on a 100 by 200 target, flush them, and check which draws come
// out, in what order, and with which blend mode, clip and vertices. Add hands a quad to the queue
// under test and Flush copies whatever it emits into Sent records, so expectations can be checked
// after the callback is over. Queue order is drawing order: a quad added later lies on top and may
// hide an earlier one. Each texture's coverage tells the queue which part of it shows and which
// part is opaque.
constexpr int kWidth = 100, kHeight = 200;
// Two triangles share the diagonal from vertex 0 to vertex 2, so the four corners must come in
// order around the quad.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
const TextureCoverage kAnything{};                              // nothing known: blended whole
const TextureCoverage kOpaque{{0, 0, 1, 1}, {0, 0, 1, 1}};     // every pixel opaque
const TextureCoverage kEmpty{{}, {}};                           // no pixel shows

// stand-ins for textures: only compared, never drawn
const engine::SdlTexture* const kFirst = reinterpret_cast<const engine::SdlTexture*>(0x10);
const engine::SdlTexture* const kSecond = reinterpret_cast<const engine::SdlTexture*>(0x20);

// The vertices are held by value, so a record stays valid whatever becomes of the pointers handed
// to the flush callback.
struct Sent {
    const engine::SdlTexture* texture;
    SDL_BlendMode       blend;
    SDL_Rect            clip;
    std::vector<SDL_Vertex> vertices;
};

// an image quad over pixels x0..x1, y0..y1 (y down), the whole texture upright on it
std::vector<SDL_Vertex> Upright(float x0, float y0, float x1, float y1, Uint8 alpha = 255) {
    // Opacity travels in the vertex colour, not in the coverage, so one opaque texture can serve
    // both solid and faded quads.
    const SDL_Color c{255, 255, 255, alpha};
    // Corners run bottom-left, bottom-right, top-right, top-left; v is 1 at y1 because y grows
    // downwards, which keeps the texture's first row at the top.
    return {{{x0, y1}, c, {0, 1}}, {{x1, y1}, c, {1, 1}}, {{x1, y0}, c, {1, 0}}, {{x0, y0}, c, {0, 0}}};
}

// the same quad turned a little about its centre
std::vector<SDL_Vertex> Turned(float x0, float y0, float x1, float y1) {
    std::vector<SDL_Vertex> q = Upright(x0, y0, x1, y1);
    // Each corner slides 2 pixels along a side: for 0..100 by 0..200 they become (2,200),
    // (100,198), (98,0) and (0,2), so no side is parallel to an axis any more.
    q[0].position.x += 2;
    q[1].position.y -= 2;
    q[2].position.x -= 2;
    q[3].position.y += 2;
    return q;
}

class DrawQueueTest : public ::testing::Test {
protected:
    void Add(const engine::SdlTexture* texture, const TextureCoverage& coverage, const std::vector<SDL_Vertex>& quad,
             const SDL_Rect* clip = nullptr, bool additive = false) {
        // The counts are fixed at 4 vertices and 6 indices, so the quad passed in must hold at
        // least four vertices.
        queue.add(texture, &coverage, additive, quad.data(), 4, kQuad, 6, clip);
    }
    std::vector<Sent> Flush() {
        std::vector<Sent> sent;
        queue.flush([&](const ReadyDraw& d) {
            // A draw without a clip is recorded as -1 in all four fields, which no real clip here
            // equals, so a test can tell it from an empty rectangle.
            sent.push_back({d.texture, d.blend, d.clip ? *d.clip : SDL_Rect{-1, -1, -1, -1},
                            std::vector<SDL_Vertex>(d.vertices, d.vertices + d.vertexCount)});
        });
        return sent;
    }
    DrawQueue queue{kWidth, kHeight};
};

// Each quad has exactly one reason to vanish and would otherwise be sent, so a single failing rule
// shows up as a non-empty flush.
TEST_F(DrawQueueTest, NothingFullyTransparentIsSent) {
    Add(kFirst, kAnything, Upright(10, 10, 50, 50, 0));                            // faded out
    Add(kFirst, kEmpty, Upright(10, 10, 50, 50));                                  // an empty image
    Add(kFirst, kAnything, Upright(-80, -80, -10, -10));                           // off the target
    const SDL_Rect closed{20, 20, 0, 0};
    Add(kFirst, kAnything, Upright(10, 10, 50, 50), &closed);                      // clipped away
    EXPECT_TRUE(Flush().empty());
}

TEST_F(DrawQueueTest, WhatIsSentKeepsItsVerticesAndReachesEveryPixelItCouldTouch) {
    const auto quad = Upright(10.25f, 20.75f, 40.5f, 60);
    Add(kFirst, kAnything, quad);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].blend, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[0].vertices[i].position.x, quad[i].position.x);
        EXPECT_EQ(sent[0].vertices[i].position.y, quad[i].position.y);
    }
    // The clip must hold the quad's bounds rounded outwards: 10.25 to 10, 40.5 to 41, 20.75 to 20.
    // The checks are inequalities because a wider clip is still correct, while a narrower one
    // could cut edge pixels.
    const SDL_Rect& c = sent[0].clip;
    EXPECT_LE(c.x, 10);
    EXPECT_GE(c.x + c.w, 41);
    EXPECT_LE(c.y, 20);
    EXPECT_GE(c.y + c.h, 60);
}

TEST_F(DrawQueueTest, AnOpaqueImageDrawnLaterHidesWhatLiesUnderIt) {
    Add(kFirst, kAnything, Upright(20, 30, 60, 90));
    Add(kSecond, kOpaque, Upright(0, 0, kWidth, kHeight));
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].texture, kSecond);
    // With every pixel opaque and full vertex alpha, blending would give the same result as plain
    // copying, so the mode drops to none.
    EXPECT_EQ(sent[0].blend, SDL_BLENDMODE_NONE);
}

// In each case the lower quad, 20..60 by 30..90, lies well inside the cover, so only the cover's
// alpha, slant or additive mode can keep it from being hidden.
TEST_F(DrawQueueTest, CoversLoseTheirPowerWhenTheyCannotBeTrusted) {
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> cover;
        bool additive;
    };
    const Case cases[] = {
        {"half transparent", Upright(0, 0, kWidth, kHeight, 128), false},
        {"turned", Turned(0, 0, kWidth, kHeight), false},
        {"adding light", Upright(0, 0, kWidth, kHeight), true},
    };
    for (const Case& c : cases) {
        // One queue serves all the cases, so the expected size of 2 also relies on each flush
        // leaving it empty.
        Add(kFirst, kAnything, Upright(20, 30, 60, 90));
        Add(kSecond, kOpaque, c.cover, nullptr, c.additive);
        const auto sent = Flush();
        ASSERT_EQ(sent.size(), 2u) << c.what;
        EXPECT_EQ(sent[0].texture, kFirst) << c.what;
    }
}

// The cover hides rows 120 to 199 across all 100 columns, and what remains of the first quad is
// still one rectangle, rows 0 to 119, which a single clip can express.
TEST_F(DrawQueueTest, ACoverAcrossTheWholeWidthTakesTheRowsItHides) {
    Add(kFirst, kAnything, Upright(0, 0, kWidth, kHeight));
    Add(kSecond, kOpaque, Upright(0, 120, kWidth, kHeight));
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].texture, kFirst);
    EXPECT_EQ(sent[0].clip.y, 0);
    EXPECT_EQ(sent[0].clip.y + sent[0].clip.h, 120) << "only the rows above the cover";
    EXPECT_EQ(sent[0].clip.w, kWidth);
}

TEST_F(DrawQueueTest, ImagesTiledSideBySideCoverTogether) {
    Add(kFirst, kAnything, Upright(0, 50, kWidth, 150));
    // a background in two copies that meet at x = 37.3
    Add(kSecond, kOpaque, Upright(-62.7f, 0, 37.3f, kHeight));
    // Pixel 37 has its centre at 37.5, right of the seam, so this copy takes it while the first
    // ends with pixel 36. Together they own every column from 0 to 99, though neither alone hides
    // the quad beneath.
    Add(kSecond, kOpaque, Upright(37.3f, 0, 137.3f, kHeight));
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].texture, kSecond);
    EXPECT_EQ(sent[1].texture, kSecond);
}

TEST_F(DrawQueueTest, ACoverWithAPixelCentreUncoveredBesideItHidesNothingThere) {
    Add(kFirst, kAnything, Upright(0, 50, kWidth, 150));
    // a gap from 37.3 to 38.7 holds the centre of column 37 (37.5) and of 38 (38.5)
    Add(kSecond, kOpaque, Upright(-62.7f, 0, 37.3f, kHeight));
    Add(kSecond, kOpaque, Upright(38.7f, 0, 138.7f, kHeight));
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 3u);
    ASSERT_EQ(sent[0].texture, kFirst);
    // Columns 37 and 38 must both stay inside the clip, so it has to start at 37 or before and end
    // at 39 or beyond.
    EXPECT_LE(sent[0].clip.x, 37);
    EXPECT_GE(sent[0].clip.x + sent[0].clip.w, 39);
}

TEST_F(DrawQueueTest, ASparseImageIsDrawnOnlyWhereItsPixelsShow) {
    // only rows 0.25..0.5 of the texture show (a texel of margin included)
    const TextureCoverage band{{0, 0.25f, 1, 0.25f}, {}};
    // On 200 rows the band 0.25 to 0.5 is rows 50 to 100. The checks below allow up to 2 rows more
    // on either side but none less, since losing a visible row would be an error.
    Add(kFirst, band, Upright(0, 0, kWidth, kHeight));
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_GE(sent[0].clip.y, 48);
    EXPECT_LE(sent[0].clip.y, 50);
    EXPECT_GE(sent[0].clip.y + sent[0].clip.h, 100);
    EXPECT_LE(sent[0].clip.y + sent[0].clip.h, 102);
}

TEST_F(DrawQueueTest, OpaqueRowsGoUnblendedBetweenBlendedEdges) {
    // The whole texture may show but only v from 0.5 to 1 is opaque, which is rows 100 to 200 of
    // this quad. One added image therefore comes out as two draws.
    const TextureCoverage lowerHalf{{0, 0, 1, 1}, {0, 0.5f, 1, 0.5f}};
    Add(kFirst, lowerHalf, Upright(0, 0, kWidth, kHeight));
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].blend, SDL_BLENDMODE_BLEND);
    EXPECT_EQ(sent[1].blend, SDL_BLENDMODE_NONE);
    // the parts meet without a gap or an overlap, and together reach every row
    EXPECT_EQ(sent[0].clip.y + sent[0].clip.h, sent[1].clip.y);
    EXPECT_LE(sent[0].clip.y, 0);
    EXPECT_GE(sent[1].clip.y + sent[1].clip.h, kHeight);
    EXPECT_NEAR(sent[1].clip.y, 100, 1);
}

TEST_F(DrawQueueTest, AnExistingClipStillBounds) {
    const SDL_Rect clip{10, 10, 30, 30};
    Add(kFirst, kAnything, Upright(0, 0, kWidth, kHeight), &clip);
    const auto sent = Flush();
    ASSERT_EQ(sent.size(), 1u);
    // The quad fills the target, so its overlap with the caller's clip is that clip exactly,
    // neither widened nor shrunk.
    EXPECT_TRUE(SDL_RectEquals(&sent[0].clip, &clip));
}

TEST_F(DrawQueueTest, UncutEverythingGoesAsItCame) {
    // The third argument turns the cutting off: the quad with zero alpha is still sent, and the
    // opaque cover is still blended rather than copied.
    DrawQueue uncut(kWidth, kHeight, false);
    const auto hidden = Upright(20, 30, 60, 90, 0);
    const auto cover = Upright(0, 0, kWidth, kHeight);
    uncut.add(kFirst, &kAnything, false, hidden.data(), 4, kQuad, 6, nullptr);
    uncut.add(kSecond, &kOpaque, false, cover.data(), 4, kQuad, 6, nullptr);
    std::vector<SDL_BlendMode> blends;
    uncut.flush([&](const ReadyDraw& d) { blends.push_back(d.blend); });
    EXPECT_EQ(blends, (std::vector<SDL_BlendMode>{SDL_BLENDMODE_BLEND, SDL_BLENDMODE_BLEND}));
}

} // namespace
