// Texts kept by what was asked: a label made again with the same text is neither measured nor
// rendered again, any other request is, and the kept texts never outlive their device.
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace engine;

// A texture that is nothing but its size, enough for comparing pointers and measuring labels
// without a graphics context.
struct PlainTexture : Texture {
    PlainTexture(int w, int h) : Texture(w, h) {}
};

// measures a text at half its pixel size per byte, and counts what it is asked to render
class CountingDevice : public GraphicsDevice {
public:
    Texture* loadImage(const std::string&) override { return nullptr; }
    Texture* createTexture(int, int, const uint8_t*) override { return nullptr; }
    bool canUseFont(const std::string&, int) override { return true; }
    RenderedText renderText(const TextRequest& request) override {
        ++renders;
        // An empty text has no texture and no width, but keeps the height of a line.
        if (request.text.empty()) return {nullptr, 0, request.pixelSize};
        // Bytes are counted, not characters: "Coins" at 24 pixels gives 5 * 24 / 2 = 60.
        const int w = static_cast<int>(request.text.size()) * request.pixelSize / 2;
        auto* texture = new PlainTexture(w, request.pixelSize);
        // The pool gives up this reference at its next drain, so whoever wants the texture longer
        // must retain it.
        texture->autorelease();
        return {texture, w, request.pixelSize};
    }
    Texture* createRenderTarget(int, int) override { return nullptr; }
    Renderer* beginTarget(Texture*, bool, Color4B) override { return nullptr; }
    void endTarget() override {}
    bool savePNG(const Texture*, const std::string&) override { return false; }
    void captureNextFrame(const std::string& path, std::function<void(bool, const std::string&)> done) override {
        done(false, path);
    }

    int renders = 0;
};

class TextCacheTest : public ::testing::Test {
protected:
    // The cache is shared by the whole process, so it is emptied before the new device goes in. A
    // scale factor of 2 makes a 12 point label ask for 24 pixels.
    void SetUp() override {
        TextureCache::shared().removeAllTextures();
        GraphicsDevice::install(&device);
        Director::getInstance()->setContentScaleFactor(2);
    }
    // The device is a member and dies with the fixture. Textures are dropped and the pool drained
    // while it is still installed, and only then is the shared pointer to it cleared.
    void TearDown() override {
        TextureCache::shared().removeAllTextures();
        AutoreleasePool::shared().drain();
        GraphicsDevice::install(nullptr);
    }
    // The fields not set here keep their defaults, so two requests from this helper differ in
    // their text alone.
    static TextRequest Ask(const std::string& text) {
        TextRequest request;
        request.text = text;
        request.fontPath = "/fonts/a.ttf";
        request.pixelSize = 24;
        return request;
    }
    static RenderedText Text(const TextRequest& request) { return TextureCache::shared().addText(request); }

    CountingDevice device;
};

TEST_F(TextCacheTest, ALabelMadeAgainWithTheSameTextIsNotMeasuredAgainAndLooksTheSame) {
    RefPtr<Label> first = Label::createWithSystemFont("Level 12", "a.ttf", 12);
    const int afterFirst = device.renders;
    // One render serves both measuring and showing the label, which makes the count a measure of
    // cache misses.
    ASSERT_EQ(afterFirst, 1);
    RefPtr<Label> second = Label::createWithSystemFont("Level 12", "a.ttf", 12);
    EXPECT_EQ(device.renders, afterFirst);
    EXPECT_EQ(second->getContentSize(), first->getContentSize());
    // Eight bytes at 24 pixels are 96 pixels wide, and the scale factor of 2 brings that to 48
    // points.
    EXPECT_FLOAT_EQ(second->getContentSize().width, 8 * 24 / 2 / 2.0f);
    // the first label's going leaves the text for the next one
    first.reset();
    AutoreleasePool::shared().drain();
    RefPtr<Label> third = Label::createWithSystemFont("Level 12", "a.ttf", 12);
    EXPECT_EQ(device.renders, afterFirst);
    EXPECT_EQ(third->getContentSize(), second->getContentSize());
    second->setString("Level 13");
    EXPECT_EQ(device.renders, afterFirst + 1);
    EXPECT_GT(second->getContentSize().width, 0);
}

TEST_F(TextCacheTest, EveryPartOfARequestMakesItAnotherText) {
    const RenderedText base = Text(Ask("Coins"));
    ASSERT_NE(base.texture, nullptr);
    const struct {
        const char* what;
        std::function<void(TextRequest&)> change;
    } cases[] = {
        {"text", [](TextRequest& r) { r.text = "Coin"; }},
        {"font", [](TextRequest& r) { r.fontPath = "/fonts/b.ttf"; }},
        {"size", [](TextRequest& r) { r.pixelSize = 25; }},
        {"wrap", [](TextRequest& r) { r.wrapWidth = 100; }},
        {"alignment", [](TextRequest& r) { r.alignment = TextHAlignment::RIGHT; }},
        // parts that, only run together, would read the same as another request's
        {"font and text run together", [](TextRequest& r) {
             // Joined by line breaks with its size and two zeros, this font path and "ins" give
             // the same string as the font "/fonts/a.ttf" with the text "Co\n24\n0\n0\nins", the
             // request made after the loop. A key built by plain joining would take the two for
             // one.
             r.fontPath = "/fonts/a.ttf\n24\n0\n0\nCo";
             r.text = "ins";
         }},
    };
    for (const auto& c : cases) {
        TextRequest request = Ask("Coins");
        c.change(request);
        // Counted afresh for each case, since earlier cases have already rendered. The first
        // request must add one render, and the repeated one must return the same texture.
        const int before = device.renders;
        const RenderedText other = Text(request);
        EXPECT_EQ(device.renders, before + 1) << c.what;
        EXPECT_NE(other.texture, base.texture) << c.what;
        EXPECT_EQ(Text(request).texture, other.texture) << c.what << ": asked again, it is kept";
    }
    // and the other way round: the same run-together parts, split where the first request's are
    TextRequest split = Ask("Co\n24\n0\n0\nins");
    split.fontPath = "/fonts/a.ttf";
    const int before = device.renders;
    Text(split);
    // The last case of the table has left its text in the cache, so a key that mixed up the two
    // would find it and render nothing.
    EXPECT_EQ(device.renders, before + 1);
    const RenderedText again = Text(Ask("Coins"));
    EXPECT_EQ(again.texture, base.texture);
    EXPECT_EQ(again.pixelWidth, base.pixelWidth);
    EXPECT_EQ(again.pixelHeight, base.pixelHeight);
}

TEST_F(TextCacheTest, ATextStaysWhileItIsAskedForAndGoesOnceTwoRoundsOfOthersPassed) {
    // The number makes each text under a prefix a new one, so every call fills one more place in
    // the round.
    const auto others = [&](const std::string& prefix, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) Text(Ask(prefix + std::to_string(i)));
    };
    Text(Ask("kept"));
    Text(Ask("dropped"));
    // "kept" is asked for now and then, "dropped" never again
    for (int round = 0; round < 4; ++round) {
        // One short of a round, because asking for "kept" afterwards is the last request of it.
        // "kept" is thus used once per round, while "dropped" sees four rounds go by.
        others("round" + std::to_string(round) + "-", TextureCache::kTextsPerRound - 1);
        const int before = device.renders;
        Text(Ask("kept"));
        EXPECT_EQ(device.renders, before) << "round " << round;
    }
    const int before = device.renders;
    Text(Ask("dropped"));
    EXPECT_EQ(device.renders, before + 1);
}

TEST_F(TextCacheTest, KeptTextsGoWithAllTheTexturesAndWithTheirDevice) {
    Text(Ask("Best"));
    TextureCache::shared().removeAllTextures();
    Text(Ask("Best"));
    // One render before the cache was emptied and one after it.
    EXPECT_EQ(device.renders, 2) << "emptied with the textures";
    TextureCache::shared().removeUnusedTextures();
    Text(Ask("Best"));
    EXPECT_EQ(device.renders, 2) << "kept past a scene change: the next scene shows the same texts";

    CountingDevice other;
    GraphicsDevice::install(&other);
    Text(Ask("Best"));
    // The text is still kept from the first device, so a hit here would hand out a texture
    // belonging to another one.
    EXPECT_EQ(other.renders, 1) << "another device renders its own";
    GraphicsDevice::install(nullptr);
    EXPECT_EQ(Text(Ask("Best")).texture, nullptr) << "no device, no text";
    GraphicsDevice::install(&device);
    Text(Ask("Best"));
    // The third render shows that going back to the first device does not bring back what it had
    // rendered before the change.
    EXPECT_EQ(device.renders, 3);
}

} // namespace
