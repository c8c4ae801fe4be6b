// Images load lazily and go when their scene goes: a PNG's texture knows its size at once and is
// decoded on a worker when it is drawn; replacing a scene gives back what only that scene showed.
#include "BackendFixture.h"
#include "support/PngChunks.h"

#include "engine/backend/ImageDecoder.h"
#include "engine/backend/SdlTexture.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <sys/resource.h>

#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};

class ImageLoadingTest : public BackendFixture {};

TEST_F(ImageLoadingTest, APngStatesItsSizeAndNothingElseDoes) {
    writePng("wide.png", 30, 20, kBlue);
    writeFile("text.png", "not a picture at all, though long enough to hold a header");
    writeFile("short.png", "\x89PNG");
    int w = 0, h = 0;
    EXPECT_TRUE(engine::readPngSize(path("wide.png"), w, h));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    EXPECT_FALSE(engine::readPngSize(path("text.png"), w, h));
    EXPECT_FALSE(engine::readPngSize(path("short.png"), w, h));
    EXPECT_FALSE(engine::readPngSize(path("nowhere.png"), w, h));
}

TEST_F(ImageLoadingTest, ManyImagesDecodeOnWorkersIntoWhatTheyHold) {
    engine::ImageDecoder decoder(3);
    std::vector<std::future<engine::DecodedImage>> jobs;
    for (int i = 1; i <= 12; ++i) {
        const std::string name = std::to_string(i).append(".png");
        writePng(name, i, 8 + 2 * i, kGreen);
        jobs.push_back(decoder.decode(path(name)));
    }
    jobs.push_back(decoder.decode(path("nowhere.png")));
    for (int i = 1; i <= 12; ++i) {
        engine::DecodedImage image = jobs[static_cast<std::size_t>(i - 1)].get();
        ASSERT_NE(image.surface, nullptr) << i;
        EXPECT_EQ(image.whole.x, i);
        EXPECT_EQ(image.whole.y, 8 + 2 * i);
        EXPECT_EQ(image.surface->format->format, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(image.coverage.opaque, engine::Rect(0, 0, 1, 1));
        // all one green: one texel of it is kept
        EXPECT_TRUE(image.coverage.uniform);
        EXPECT_EQ(image.surface->w, 1);
        EXPECT_EQ(image.surface->h, 1);
    }
    engine::DecodedImage missing = jobs.back().get();
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(ImageLoadingTest, PixelsReleasedAreFreedByAWorkerInTurn) {
    engine::ImageDecoder decoder(1);
    writePng("after.png", 4, 4, kGreen);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(pixels, nullptr);
    ++pixels->refcount;   // this test's own hold, so the worker's free leaves it readable
    decoder.release(engine::SurfacePtr(pixels));
    // one worker takes its jobs in turn: once the decode queued after it is done, the free is too
    ASSERT_NE(decoder.decode(path("after.png")).get().surface, nullptr);
    EXPECT_EQ(pixels->refcount, 1);
    SDL_FreeSurface(pixels);
}

TEST_F(ImageLoadingTest, ATextureKnowsItsSizeBeforeItsPixelsAndShowsThemWhenDrawn) {
    writePng("blue.png", 40, 60, kBlue);
    engine::Sprite* sprite = engine::Sprite::create("blue.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(20, 30));
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    EXPECT_TRUE(near(screenAt(100, 100), kBlue));
}

TEST_F(ImageLoadingTest, PrefetchingASceneDecodesWhatItDrawsAndNothingElse) {
    writePng("shown.png", 40, 40, kBlue);
    writePng("hidden.png", 40, 40, kGreen);
    engine::Sprite* shown = engine::Sprite::create("shown.png");
    engine::Sprite* hidden = engine::Sprite::create("hidden.png");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    shown->setPosition(100, 100);
    hidden->setVisible(false);
    scene->addChild(shown);
    scene->addChild(hidden);
    const auto waits = [](engine::Sprite* sprite) {
        return static_cast<const engine::SdlTexture*>(sprite->getTexture())->waitsInFile();
    };
    ASSERT_TRUE(waits(shown));
    engine::GraphicsDevice::current()->prefetchDrawn(scene);
    EXPECT_FALSE(waits(shown));
    EXPECT_TRUE(waits(hidden));
    // what was fetched ahead draws as it would have
    EXPECT_TRUE(near(screenAt(100, 100), kBlue));
}

// headless, the renderer is made on a thread while the game launches: the first frame hands its
// images to the decoders before it waits for it, whatever it is drawn into
TEST_F(ImageLoadingTest, TheFirstFrameAsksForItsImagesBeforeItWaitsForTheRenderer) {
    writePng("blue.png", 40, 40, kBlue);
    writePng("green.png", 40, 40, kGreen);
    engine::Sprite* blue = engine::Sprite::create("blue.png");
    engine::Sprite* green = engine::Sprite::create("green.png");
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(green, nullptr);
    blue->setPosition(100, 100);
    green->setPosition(300, 100);
    scene->addChild(blue);
    scene->addChild(green);
    platform->drawNextFrame();
    platform->step();
    EXPECT_EQ(platform->graphics().imagesAskedBeforeRenderer(), 2u);
    EXPECT_TRUE(near(screenAt(100, 100), kBlue));
    EXPECT_TRUE(near(screenAt(300, 100), kGreen));
}

TEST_F(ImageLoadingTest, APngBrokenPastItsHeaderDrawsNothingAndIsNamedOnce) {
    writePng("green.png", 40, 40, kGreen);
    writePng("whole.png", 40, 40, kBlue);
    std::string bytes;
    {
        std::ifstream in(path("whole.png"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    writeFile("cut.png", bytes.substr(0, 40));   // the header and the start of its data
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::Sprite* under = engine::Sprite::create("green.png");
    engine::Sprite* cut = engine::Sprite::create("cut.png");
    ASSERT_NE(under, nullptr);
    ASSERT_NE(cut, nullptr);
    under->setPosition(100, 100);
    cut->setPosition(100, 100);
    scene->addChild(under);
    scene->addChild(cut);
    EXPECT_TRUE(near(screenAt(100, 100), kGreen)) << "the broken image shows nothing";
    drawScreen();
    engine::setLogSink(nullptr);
    int named = 0;
    for (const std::string& line : lines) named += line.find("cut.png") != std::string::npos;
    EXPECT_EQ(named, 1);
}

TEST_F(ImageLoadingTest, ReplacingASceneGivesBackWhatOnlyItShowed) {
    for (const char* name : {"old.png", "both.png", "new.png"}) writePng(name, 8, 8, kBlue);
    scene->addChild(engine::Sprite::create("old.png"));
    scene->addChild(engine::Sprite::create("both.png"));
    frames(1);
    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::Sprite::create("both.png"));
    next->addChild(engine::Sprite::create("new.png"));
    director()->replaceScene(next);
    frames(1);
    engine::TextureCache& cache = engine::TextureCache::shared();
    EXPECT_EQ(cache.getTextureForKey("old.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("both.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("new.png"), nullptr);
}

// A PNG is read by the engine's own reader whatever its name (an interlaced one too), and a PNG it
// refuses goes nowhere else; what is not a PNG, even under a .png name, SDL_image reads.
TEST_F(ImageLoadingTest, EveryPngGoesThroughTheReaderAndOnlyOtherFormatsToSdlImage) {
    using png_test::Assemble;
    using png_test::Bytes;
    // 2 x 1 RGBA, red then blue; interlaced, the red pixel is the first pass and the blue the sixth
    const Bytes red{0, 255, 0, 0, 255}, blue{0, 0, 0, 255, 255};
    Bytes interlacedRows = red;
    interlacedRows.insert(interlacedRows.end(), blue.begin(), blue.end());
    const Bytes interlaced = Assemble({png_test::Header(2, 1, 8, 6, 1), {"IDAT", png_test::Pack(interlacedRows, png_test::kPackings[2])}, {"IEND", {}}});
    // a whole image whose comment's CRC is wrong: SDL_image passes over it, the reader refuses it
    Bytes flat = red;
    flat.insert(flat.end(), red.begin() + 1, red.end());
    Bytes badComment = Assemble({png_test::Header(2, 1, 8, 6), {"tEXt", {'a', 0, 'b'}}, {"IDAT", png_test::Pack(flat, png_test::kPackings[2])}, {"IEND", {}}});
    badComment[8 + 25 + 4 + 4 + 3] ^= 1;
    const auto write = [&](const std::string& name, const Bytes& bytes) { writeFile(name, std::string(bytes.begin(), bytes.end())); };
    write("interlaced.png", interlaced);
    write("comment.PNG", badComment);
    write("comment.image", badComment);
    // a JPEG under a PNG's name
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(green, nullptr);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SaveJPG(green, path("photo.png").c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(green);

    const engine::DecodedImage two = engine::decodeImage(path("interlaced.png"));
    ASSERT_NE(two.surface, nullptr) << two.error;
    ASSERT_EQ(two.whole.x, 2);
    const auto* p = static_cast<const uint8_t*>(two.surface->pixels);
    EXPECT_EQ(Bytes(p, p + 8), (Bytes{255, 0, 0, 255, 0, 0, 255, 255}));

    for (const char* name : {"comment.PNG", "comment.image"}) {
        const engine::DecodedImage refused = engine::decodeImage(path(name));
        EXPECT_EQ(refused.surface, nullptr) << name;
        EXPECT_EQ(refused.error, "a chunk's CRC is wrong") << name;
    }
    const engine::DecodedImage photo = engine::decodeImage(path("photo.png"));
    ASSERT_NE(photo.surface, nullptr) << photo.error;
    EXPECT_EQ(photo.whole.x, 16);
    const auto* q = static_cast<const uint8_t*>(photo.surface->pixels);
    EXPECT_TRUE(q[0] < 10 && q[1] > 245 && q[2] < 10 && q[3] == 255) << int(q[0]) << " " << int(q[1]) << " " << int(q[2]);
}

// A tiny file that claims the largest image is refused from its header: nothing is allocated for
// it and nobody else is asked to try.
TEST_F(ImageLoadingTest, ASizeBombIsRefusedAtOnceAndCostsNoMemory) {
    using png_test::Bytes;
    const Bytes bomb = png_test::Assemble({png_test::Header(16384, 16384, 8, 6), {"IDAT", png_test::Pack(Bytes(64, 0), png_test::kPackings[2])}, {"IEND", {}}});
    ASSERT_LT(bomb.size(), 100u);
    writeFile("bomb.png", std::string(bomb.begin(), bomb.end()));
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto started = std::chrono::steady_clock::now();
    const engine::DecodedImage refused = engine::decodeImage(path("bomb.png"));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(refused.surface, nullptr);
    EXPECT_EQ(refused.error, "too large");
    EXPECT_LT(ms, 10.0);
    // the peak of what the process held, in kilobytes
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 10 * 1024);
    int w = 0, h = 0;
    EXPECT_FALSE(engine::readPngSize(path("bomb.png"), w, h)) << "no texture of its size waits to be decoded";
}

} // namespace
