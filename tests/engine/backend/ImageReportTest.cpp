// A missing or broken image is reported once, however often the game asks for it, and the file is
// not looked for or decoded again.
#include "BackendFixture.h"

#include "engine/base/Log.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <string>
#include <vector>

namespace {

class ImageReportTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        BackendFixture::TearDown();
    }
    int LinesNaming(const std::string& name) const {
        int n = 0;
        for (const std::string& line : lines) n += line.find(name) != std::string::npos ? 1 : 0;
        return n;
    }
    // every way the game asks for an image
    void AskFor(const std::string& name) {
        engine::Sprite::create(name);
        engine::TextureCache::shared().addImage(name);
        engine::SpriteFrameCache::shared().getSpriteFrameByName(name);
        engine::MenuItemImage::create(name, name, name, [](engine::Ref*) {});
    }
    std::vector<std::string> lines;
};

TEST_F(ImageReportTest, AMissingOrBrokenImageIsReportedOnceAndNeverShown) {
    writeFile("broken.png", "not a picture at all");
    for (const std::string name : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        AskFor(name);
        const int first = LinesNaming(name);
        EXPECT_GE(first, 1);
        for (int i = 0; i < 20; ++i) AskFor(name);
        EXPECT_EQ(LinesNaming(name), first);
        EXPECT_EQ(engine::Sprite::create(name), nullptr);
    }
}

TEST_F(ImageReportTest, AnImageAddedUnderAFailedNameIsUsed) {
    AskFor("late.png");
    writePng("late.png", 4, 4, {255, 0, 0, 255});
    engine::TextureCache::shared().removeAllTextures();   // as a purge does
    EXPECT_NE(engine::Sprite::create("late.png"), nullptr);
}

} // namespace
