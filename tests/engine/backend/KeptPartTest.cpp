// A texture keeps only the box around what shows of its image (one texel of an image of one
// colour): draws are cut to that box and moved onto it, and look as they did on the whole image.
// What a file was found to hold is remembered, so an image of one colour is decoded once.
#include "BackendFixture.h"

#include "engine/backend/ImageDecoder.h"
#include "engine/backend/KeptPart.h"
#include "engine/backend/SdlTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using engine::Color4B;

SDL_Vertex corner(float x, float y, float u, float v, Uint8 alpha = 255) {
    return {{x, y}, {255, 255, 255, alpha}, {u, v}};
}

double area(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SDL_FPoint a = v[indices[i]].position, b = v[indices[i + 1]].position, c = v[indices[i + 2]].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

// a 100 x 100 image drawn over 200 x 200 pixels, its kept box 20..60 x 10..30 texels
const engine::KeptPart kBox{{20, 10, 40, 20}, {100, 100}, false};
const SDL_Vertex kQuad[4] = {corner(0, 0, 0, 0), corner(200, 0, 1, 0), corner(200, 200, 1, 1), corner(0, 200, 0, 1)};
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

} // namespace

TEST(KeptPart, AQuadOverTheWholeImageIsCutToTheBoxWithCoordinatesOnIt) {
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    engine::drawOnKeptPart(kBox, kQuad, 4, kQuadIndices, 6, v, indices);
    ASSERT_FALSE(indices.empty());
    EXPECT_NEAR(area(v, indices), 80.0 * 40.0, 1e-3);
    for (const SDL_Vertex& c : v) {
        EXPECT_GE(c.position.x, 40 - 1e-3);
        EXPECT_LE(c.position.x, 120 + 1e-3);
        EXPECT_GE(c.position.y, 20 - 1e-3);
        EXPECT_LE(c.position.y, 60 + 1e-3);
        // the same point of the image, now as a fraction of the box
        EXPECT_NEAR(c.tex_coord.x, (c.position.x / 2 - 20) / 40, 1e-5);
        EXPECT_NEAR(c.tex_coord.y, (c.position.y / 2 - 10) / 20, 1e-5);
    }
}

TEST(KeptPart, TurnedTrianglesKeepTheirPartAndTheirColours) {
    // the quad turned by 30 degrees about its centre, as loose triangles, fading left to right
    std::vector<SDL_Vertex> quad;
    const double turn = 30 * M_PI / 180;
    for (int i : kQuadIndices) {
        SDL_Vertex c = kQuad[i];
        const double x = c.position.x - 100, y = c.position.y - 100;
        c.position = {static_cast<float>(100 + x * std::cos(turn) - y * std::sin(turn)),
                      static_cast<float>(100 + x * std::sin(turn) + y * std::cos(turn))};
        c.color.a = static_cast<Uint8>(c.tex_coord.x * 200);
        quad.push_back(c);
    }
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    engine::drawOnKeptPart(kBox, quad.data(), 6, nullptr, 0, v, indices);
    EXPECT_NEAR(area(v, indices), 80.0 * 40.0, 1e-2);
    for (const SDL_Vertex& c : v) {
        EXPECT_GE(c.tex_coord.x, 0.0f);
        EXPECT_LE(c.tex_coord.x, 1.0f);
        EXPECT_GE(c.tex_coord.y, 0.0f);
        EXPECT_LE(c.tex_coord.y, 1.0f);
        const double u = (20 + c.tex_coord.x * 40) / 100;   // back on the whole image
        EXPECT_NEAR(c.color.a, u * 200, 1.0);
    }
}

TEST(KeptPart, DrawsInsideTheBoxOrOfOneColourKeepTheirCornersAndOutsideDrawNothing) {
    struct Case {
        const char* what;
        engine::KeptPart part;
        SDL_Vertex corners[3];
        std::size_t vertexCount;
        SDL_FPoint firstCoordinate;
    };
    const Case cases[] = {
        {"inside", kBox, {corner(0, 0, 0.3f, 0.15f), corner(10, 0, 0.5f, 0.15f), corner(0, 10, 0.3f, 0.25f)}, 3,
         {0.25f, 0.25f}},
        {"one colour", {{0, 0, 1, 1}, {100, 100}, true},
         {corner(0, 0, 0, 0), corner(10, 0, 1, 0), corner(0, 10, 0, 1)}, 3, {0.5f, 0.5f}},
        {"outside", kBox, {corner(0, 0, 0.7f, 0.5f), corner(10, 0, 0.9f, 0.5f), corner(0, 10, 0.7f, 0.9f)}, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> v;
        std::vector<int> indices;
        engine::drawOnKeptPart(c.part, c.corners, 3, nullptr, 0, v, indices);
        ASSERT_EQ(v.size(), c.vertexCount) << c.what;
        EXPECT_EQ(indices.size(), c.vertexCount) << c.what;
        if (v.empty()) continue;
        EXPECT_EQ(v[0].position.x, c.corners[0].position.x) << c.what;
        EXPECT_NEAR(v[0].tex_coord.x, c.firstCoordinate.x, 1e-6) << c.what;
        EXPECT_NEAR(v[0].tex_coord.y, c.firstCoordinate.y, 1e-6) << c.what;
    }
}

class KeptPartDrawingTest : public BackendFixture {
protected:
    // a w x h RGBA image whose pixel (x, y) is colour(x, y), as a PNG and as its bytes
    std::vector<uint8_t> WriteImage(const std::string& name, int w, int h,
                                    const std::function<Color4B(int, int)>& colour) {
        std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color4B c = colour(x, y);
                uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(IMG_SavePNG(surface, path(name).c_str()), 0);
        SDL_FreeSurface(surface);
        return rgba;
    }

    // the same image shown the ways the game shows images
    void ShowAllWays(const std::function<engine::Sprite*()>& make) {
        const auto show = [&](float x, float y) {
            engine::Sprite* s = make();
            s->setPosition(x, y);
            scene->addChild(s);
            return s;
        };
        show(100, 550);
        show(280.3f, 560.7f)->setScale(1.37f);
        show(110, 330)->setRotation(33);
        show(290, 320)->setOpacity(140);
        engine::Sprite* flipped = show(120, 120);
        flipped->setFlippedX(true);
        flipped->setScaleY(0.6f);
        show(280, 130)->setBlendMode(engine::BlendMode::Additive);
    }
};

TEST_F(KeptPartDrawingTest, AMostlyEmptyImageKeepsItsBoxAndDrawsAsTheWholeImageDoes) {
    // a soft patch in a large empty image, as the clouds and trees of a field are
    const auto patch = [](int x, int y) {
        const bool shows = x >= 50 && x < 130 && y >= 90 && y < 120;
        return Color4B{static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 2), 200,
                       static_cast<uint8_t>(shows ? 40 + (x * 7 + y) % 200 : 0)};
    };
    const std::vector<uint8_t> bytes = WriteImage("patch.png", 160, 200, patch);

    const engine::DecodedImage decoded = engine::decodeImage(path("patch.png"));
    ASSERT_NE(decoded.surface, nullptr);
    EXPECT_EQ(decoded.whole.x, 160);
    EXPECT_EQ(decoded.whole.y, 200);
    // what shows and a texel around it for filtering
    EXPECT_EQ(decoded.kept.x, 49);
    EXPECT_EQ(decoded.kept.y, 89);
    EXPECT_EQ(decoded.kept.w, 82);
    EXPECT_EQ(decoded.kept.h, 32);
    EXPECT_EQ(decoded.surface->w, 82);
    EXPECT_EQ(decoded.surface->h, 32);

    ShowAllWays([] { return engine::Sprite::create("patch.png"); });
    const std::vector<uint8_t> kept = drawScreen();
    const auto* texture = static_cast<const engine::SdlTexture*>(engine::TextureCache::shared().getTextureForKey(path("patch.png")));
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->keepsPart());

    scene->removeAllChildren();
    engine::Texture* whole = engine::GraphicsDevice::current()->createTexture(160, 200, bytes.data());
    ASSERT_NE(whole, nullptr);
    ShowAllWays([whole] { return engine::Sprite::createWithTexture(whole); });
    const std::vector<uint8_t> all = drawScreen();

    // filtering reads the same texels at the same points; where the points' last bits differ a
    // channel may round the other way
    ASSERT_EQ(kept.size(), all.size());
    std::size_t differing = 0, drawn = 0;
    int worst = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const int d = std::abs(kept[i] - all[i]);
        differing += d != 0;
        worst = std::max(worst, d);
        drawn += all[i] != (i % 4 == 3 ? 255 : 0);
    }
    EXPECT_GT(drawn, 20000u) << "the images show";
    EXPECT_LE(worst, 1);
    EXPECT_LT(differing, drawn / 100);
}

TEST_F(KeptPartDrawingTest, AnImageOfOneColourIsDecodedOnceAndDrawsAsWellTurnedAndFaded) {
    WriteImage("dark.png", 300, 200, [](int, int) { return Color4B{20, 40, 60, 180}; });
    ShowAllWays([] { return engine::Sprite::create("dark.png"); });
    const std::vector<uint8_t> first = drawScreen();

    // a new texture of the file (its scene gone) knows what it holds before anything is decoded
    scene->removeAllChildren();
    frames(1);
    engine::TextureCache::shared().removeUnusedTextures();
    ASSERT_EQ(engine::TextureCache::shared().getTextureForKey(path("dark.png")), nullptr);
    ShowAllWays([] { return engine::Sprite::create("dark.png"); });
    const auto* again = engine::TextureCache::shared().getTextureForKey(path("dark.png"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->knownCoverage().uniform);
    EXPECT_EQ(drawScreen(), first);
    EXPECT_TRUE(near(screenAt(110, 330), {14, 28, 42, 255}, 2)) << "turned, in its middle";
}

TEST_F(KeptPartDrawingTest, AFileWrittenAgainIsReadAgain) {
    WriteImage("sign.png", 40, 40, [](int, int) { return Color4B{255, 0, 0, 255}; });
    engine::Sprite* sign = engine::Sprite::create("sign.png");
    sign->setPosition(200, 350);
    scene->addChild(sign);
    EXPECT_TRUE(near(screenAt(200, 350), {255, 0, 0, 255}));

    scene->removeAllChildren();
    frames(1);
    engine::TextureCache::shared().removeUnusedTextures();
    ASSERT_EQ(engine::TextureCache::shared().getTextureForKey(path("sign.png")), nullptr);
    WriteImage("sign.png", 40, 40, [](int x, int) { return Color4B{0, 0, 255, static_cast<uint8_t>(x < 20 ? 255 : 0)}; });
    sign = engine::Sprite::create("sign.png");
    sign->setPosition(200, 350);
    scene->addChild(sign);
    EXPECT_TRUE(near(screenAt(195, 350), {0, 0, 255, 255}));
    EXPECT_TRUE(near(screenAt(205, 350), {0, 0, 0, 255}));
}

TEST_F(KeptPartDrawingTest, AnImageWithoutAlphaOfOneColourIsKnownOpaqueAndOfOneColour) {
    // as a field's black backdrop is saved: three channels, no alpha
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 120, 80, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 10, 20, 30));
    ASSERT_EQ(IMG_SavePNG(surface, path("backdrop.png").c_str()), 0);
    SDL_FreeSurface(surface);

    const engine::DecodedImage decoded = engine::decodeImage(path("backdrop.png"));
    ASSERT_NE(decoded.surface, nullptr);
    EXPECT_TRUE(decoded.coverage.uniform);
    EXPECT_EQ(decoded.coverage.colour, (Color4B{10, 20, 30, 255}));
    EXPECT_EQ(decoded.coverage.opaque, engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(decoded.surface->w, 1);
    EXPECT_EQ(decoded.whole.x, 120);
}
