// What a headless frame shows: sprites by position, rotation, colour, opacity and clip; screen
// capture and render-to-texture files; missing images.
#include "BackendFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

using engine::Color4B;

namespace {
// These tests write small PNGs, build sprites from them, draw headless frames and compare single
// pixels with expected colours. The scene is measured in units with y up, while captured pixels
// have y down and two pixels to a unit, so a 788 by 1400 frame shows 394 by 700 units. Nodes have
// to be in the scene before a frame is drawn, except for the render texture, which is handed its
// sprite directly. Colours are compared with a tolerance through near.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
}

class DrawingTest : public BackendFixture {};

TEST_F(DrawingTest, SpriteSizeIsPixelsOverContentScale) {
    writePng("wide.png", 200, 100, kRed);
    engine::Sprite* sprite = engine::Sprite::create("wide.png");
    ASSERT_NE(sprite, nullptr);
    // At two pixels to a unit, 200 by 100 pixels become 100 by 50 units.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(DrawingTest, KnownSceneHasExpectedColoursAtKnownPlaces) {
    writePng("red.png", 80, 40, kRed);       // 40 x 20 units
    writePng("white.png", 40, 40, kWhite);   // 20 x 20 units

    engine::Sprite* plain = engine::Sprite::create("red.png");
    plain->setPosition(100, 600);
    scene->addChild(plain);

    // turned a quarter: 20 wide, 40 tall
    engine::Sprite* turned = engine::Sprite::create("red.png");
    turned->setPosition(300, 600);
    turned->setRotation(90);
    scene->addChild(turned);

    engine::Sprite* tinted = engine::Sprite::create("white.png");
    tinted->setPosition(100, 400);
    // A tint multiplies the image's own colour, so a white image shows the tint itself.
    tinted->setColor({0, 255, 0});
    scene->addChild(tinted);

    engine::Sprite* faded = engine::Sprite::create("white.png");
    faded->setPosition(300, 400);
    // Over the black background 255 * 128 / 255 leaves 128 in each colour channel, while the
    // screen's alpha stays full.
    faded->setOpacity(128);
    scene->addChild(faded);

    // Probes sit just inside and just outside each edge. The plain sprite spans x 80..120 and y
    // 590..610, so 118 is red and 125 is black; turned, it spans x 290..310 and y 580..620, so 617
    // is red above the centre and 315 is black beside it.
    struct Case {
        const char* what;
        float x, y;
        Color4B expected;
    };
    const Case cases[] = {
        {"plain centre", 100, 600, kRed},
        {"plain inside its right edge", 118, 600, kRed},
        {"right of plain", 125, 600, kBlack},
        {"above plain", 100, 615, kBlack},
        {"turned, above its centre", 300, 617, kRed},
        {"turned, beside its centre", 315, 600, kBlack},
        {"tinted green", 100, 400, {0, 255, 0, 255}},
        {"half opacity over black", 300, 400, {128, 128, 128, 255}},
        {"empty screen", 200, 100, kBlack},
    };
    // One frame serves all the cases, so they all judge the same picture.
    const std::vector<uint8_t> rgba = drawScreen();
    // Units become pixels by doubling, and y is turned over: the point (100, 600) is read at
    // column 200, row 1400 - 1200 = 200.
    for (const Case& c : cases)
        EXPECT_TRUE(near(pixel(rgba, 788, static_cast<int>(c.x * 2), static_cast<int>(1400 - c.y * 2)), c.expected))
            << c.what;
}

TEST_F(DrawingTest, FlipMirrorsTheImage) {
    // left half red, right half white
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    // The left 20 of 40 pixels are painted over the white fill, so the order of the two fills
    // matters.
    SDL_Rect left{0, 0, 20, 20};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    IMG_SavePNG(surface, path("halves.png").c_str());
    SDL_FreeSurface(surface);

    engine::Sprite* sprite = engine::Sprite::create("halves.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite is 20 by 10 units, so it spans x 190..210; 195 and 205 are the middles of its two
    // halves, clear of the seam at 200.
    sprite->setPosition(200, 300);
    scene->addChild(sprite);
    EXPECT_TRUE(near(screenAt(195, 300), kRed));
    sprite->setFlippedX(true);
    EXPECT_TRUE(near(screenAt(195, 300), kWhite));
    EXPECT_TRUE(near(screenAt(205, 300), kRed));
}

TEST_F(DrawingTest, ScrollViewClipsItsContentToTheView) {
    writePng("big.png", 400, 400, kRed);   // 200 x 200 units
    engine::ScrollView* view = engine::ScrollView::create({100, 100});
    view->setPosition(50, 50);
    engine::Sprite* content = engine::Sprite::create("big.png");
    // A sprite is centred on its position by default; with this anchor it grows up and right from
    // the view's corner, covering 50..250 both ways while the view ends at 150.
    content->setAnchorPoint({0, 0});
    view->addChild(content);
    view->setContentSize({200, 200});
    scene->addChild(view);

    EXPECT_TRUE(near(screenAt(100, 100), kRed));
    EXPECT_TRUE(near(screenAt(200, 100), kBlack)) << "the content reaches here but lies outside the view";
    EXPECT_TRUE(near(screenAt(100, 200), kBlack));
}

TEST_F(DrawingTest, TheWindowHoldsColourWithoutDepthOrStencil) {
    drawScreen();
    // SDL keeps the renderer with its window, so the test can reach it without the platform
    // handing it out.
    SDL_Renderer* renderer = SDL_GetRenderer(platform->window());
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);   // the window's own buffers, not the screen target
    // the renderer's compatibility context answers the plain bit-count queries
    using GetIntegers = void (*)(GLenum, GLint*);
    // The function is looked up at run time through SDL, which needs a GL context to exist; hence
    // the frame drawn first.
    const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(getIntegers, nullptr);
    // Starting at -1 keeps a query that wrote nothing from passing as the expected zero.
    GLint red = -1, depth = -1, stencil = -1;
    getIntegers(GL_RED_BITS, &red);
    getIntegers(GL_DEPTH_BITS, &depth);
    getIntegers(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(red, 8);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(stencil, 0);
}

TEST_F(DrawingTest, ScreenCaptureIsVisibleSizeTimesContentScale) {
    writePng("red.png", 20, 20, kRed);
    engine::Sprite* sprite = engine::Sprite::create("red.png");
    // The sprite is 10 by 10 units, so centred here it covers x 0..10 and y 690..700, right up to
    // the top-left pixel.
    sprite->setPosition(5, 695);   // top-left corner
    scene->addChild(sprite);

    bool called = false, ok = false;
    std::string saved;
    // The callback writes to these locals by reference, so it has to run before the test returns;
    // the two frames below bring it.
    engine::captureScreen([&](bool success, const std::string& p) { called = true; ok = success; saved = p; },
                          "shot.png");
    EXPECT_FALSE(called) << "the capture waits for the next drawn frame";
    frames(1);
    EXPECT_FALSE(called) << "the frame that captures only reads its pixels; the file is written off it";
    frames(1);
    ASSERT_TRUE(called) << "headless, the frame after the capture brings its answer";
    EXPECT_TRUE(ok);
    EXPECT_EQ(saved, path("shot.png"));

    SDL_Surface* image = IMG_Load(saved.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 788);
    EXPECT_EQ(image->h, 1400);
    // A PNG may load in another pixel layout, so it is converted before its bytes are read as red,
    // green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_TRUE(near({px[0], px[1], px[2], px[3]}, kRed)) << "row 0 of the file is the top of the screen";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

TEST_F(DrawingTest, RenderTextureSavesWhatWasDrawnWithAlpha) {
    writePng("white.png", 20, 20, kWhite);   // 10 x 10 units
    engine::RenderTexture* target = engine::RenderTexture::create(50, 50);
    ASSERT_NE(target, nullptr);
    // 50 units at two pixels each give a texture 100 pixels wide.
    EXPECT_EQ(target->getTexture()->getPixelWidth(), 100);
    engine::Sprite* sprite = engine::Sprite::create("white.png");
    sprite->setPosition(5, 5);   // the bottom-left corner of the texture
    // Clearing to zero alpha makes untouched pixels transparent in the file, which the last check
    // depends on.
    target->beginWithClear(0, 0, 0, 0);
    // The sprite has no parent; visiting it between begin and end is what draws it into the
    // texture.
    target->visitNode(sprite);
    target->end();
    ASSERT_TRUE(target->saveToFile("target.png"));

    SDL_Surface* image = IMG_Load(path("target.png").c_str());
    ASSERT_NE(image, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    const auto at = [rgba](int x, int y) {
        // Rows are stepped by pitch, not by width * 4, since SDL may pad each row.
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    // The sprite covers 10 by 10 units at the bottom left, which is columns 0..19 and rows 80..99
    // of the file, with (10, 90) in the middle.
    EXPECT_TRUE(near(at(10, 90), kWhite)) << "bottom-left, where the sprite is";
    EXPECT_EQ(at(80, 10).a, 0) << "the rest stays transparent";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

TEST_F(DrawingTest, MissingImageGivesNullAndALogLine) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    // This file exists but has no PNG header, so it takes a different path to failure than the
    // name that is not there at all.
    writeFile("broken.png", "not a png");
    EXPECT_EQ(engine::Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(engine::Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::shared().addImage("nowhere.png"), nullptr);
    // The sink refers to the local list, so it is taken out before that list is destroyed.
    engine::setLogSink(nullptr);
    bool named = false;
    for (const std::string& line : lines) named = named || line.find("nowhere.png") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(DrawingTest, PurgingTheCacheKeepsTexturesInUse) {
    writePng("kept.png", 4, 4, kRed);
    writePng("dropped.png", 4, 4, kWhite);
    // Being a child of the scene keeps this sprite, and through it its texture, alive over the
    // frame below.
    engine::Sprite* shown = engine::Sprite::create("kept.png");
    scene->addChild(shown);
    ASSERT_NE(engine::Sprite::create("dropped.png"), nullptr);
    frames(1);   // the pool lets go of the unused sprite

    engine::TextureCache& cache = engine::TextureCache::shared();
    cache.removeUnusedTextures();
    // The lookup only asks whether the key is held; addImage here would load the file again and
    // hide the purge.
    EXPECT_EQ(cache.getTextureForKey("dropped.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("kept.png"), shown->getTexture());
    // Getting the same pointer back shows that the cached texture is reused instead of a second
    // copy being made.
    EXPECT_EQ(cache.addImage("kept.png"), shown->getTexture()) << "loaded once";
}
