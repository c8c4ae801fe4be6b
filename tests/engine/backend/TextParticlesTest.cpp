// Labels measure their text; particle systems load, end and remove themselves; frame
// animations step through their frames.
#include "BackendFixture.h"

#include "engine/actions/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"

#include <filesystem>

namespace {

// Checks labels, particle systems and sprite animations by running them in the fixture's scene.
// Input files are written first under short names, then loaded by those names, and time moves only
// as far as the tests ask through frames(), at about 1/60 s a frame. Results are read from the
// objects themselves or, for text colour, from the pixels of a drawn screen. Objects that leave
// the scene during a test are held by a RefPtr so they can still be asked about their parent.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// Emission lasts 0.2 s and a particle lives 0.3 s, so a system made from this is over after about
// 0.5 s. The tests choose their frame counts from these two numbers.
const std::string kBurst = plist(
    "<key>maxParticles</key><integer>20</integer><key>duration</key><real>0.2</real>"
    "<key>particleLifespan</key><real>0.3</real><key>speed</key><real>50</real>"
    "<key>startParticleSize</key><real>8</real><key>gravityy</key><real>-100</real>"
    "<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>"
    "<key>textureFileName</key><string>dot.png</string>");

} // namespace

class TextParticlesTest : public BackendFixture {};

TEST_F(TextParticlesTest, LongerTextMeasuresWider) {
    engine::Label* shortText = engine::Label::createWithSystemFont("Hi", "", 20);
    engine::Label* longText = engine::Label::createWithSystemFont("Hi there, runner", "", 20);
    ASSERT_NE(shortText, nullptr);
    ASSERT_NE(longText, nullptr);
    EXPECT_GT(shortText->getContentSize().width, 0);
    // 16 characters against 2, so a factor of three leaves room for narrow letters and spaces.
    EXPECT_GT(longText->getContentSize().width, shortText->getContentSize().width * 3);
    EXPECT_GT(shortText->getContentSize().height, 15);

    // Taken before setString, because the label measures itself again when its text changes.
    const float before = shortText->getContentSize().width;
    shortText->setString("Hi there, runner");
    EXPECT_NEAR(shortText->getContentSize().width, longText->getContentSize().width, 0.01);
    EXPECT_GT(shortText->getContentSize().width, before);
}

TEST_F(TextParticlesTest, SizeBoxIsTheContentSizeAndWrapsText) {
    engine::Label* boxed = engine::Label::createWithSystemFont("one two three four five six seven", "", 20,
                                                               {120, 200}, engine::TextHAlignment::CENTER,
                                                               engine::TextVAlignment::CENTER);
    // With both sides given, the box is the content size, however much room the text takes.
    EXPECT_EQ(boxed->getContentSize(), engine::Size(120, 200));
    // A height of 0 leaves the height open: the width stays 120 and the label grows downwards with
    // its wrapped lines.
    engine::Label* line = engine::Label::createWithSystemFont("one two three four five six seven", "", 20,
                                                              {120, 0});
    EXPECT_EQ(line->getContentSize().width, 120);
    EXPECT_GT(line->getContentSize().height, 2 * engine::Label::createWithSystemFont("one", "", 20)->getContentSize().height)
        << "wrapped onto several lines";
}

TEST_F(TextParticlesTest, TtfNeedsAUsableFontAndSystemFontFallsBack) {
    writeFile("bad.ttf", "not a font");
    EXPECT_EQ(engine::Label::createWithTTF("x", "missing.ttf", 20), nullptr);
    EXPECT_EQ(engine::Label::createWithTTF("x", "bad.ttf", 20), nullptr);
    // The same unusable file that makes createWithTTF return null is replaced here by the default
    // font, so a system-font label still comes out with a size.
    engine::Label* fallback = engine::Label::createWithSystemFont("x", "bad.ttf", 20);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getFontPath(), engine::Label::defaultFontPath());
    EXPECT_GT(fallback->getContentSize().width, 0);

    // A copy of the default font gives the test a usable file under a name of its own. copy_file
    // fails if the target already exists.
    std::filesystem::copy_file(engine::Label::defaultFontPath(), path("mine.ttf"));
    engine::Label* ttf = engine::Label::createWithTTF("x", "mine.ttf", 20);
    ASSERT_NE(ttf, nullptr);
    // The label reports the full path that the short name was resolved to, not the name it was
    // given.
    EXPECT_EQ(ttf->getFontPath(), path("mine.ttf"));
}

TEST_F(TextParticlesTest, TextIsDrawnInItsColourWithinItsBox) {
    engine::Label* label = engine::Label::createWithSystemFont("MMMM", "", 40);
    label->setPosition(197, 350);
    label->setTextColor({0, 255, 0, 255});
    scene->addChild(label);
    const engine::Rect box = label->getBoundingBox();
    const std::vector<uint8_t> rgba = drawScreen();
    int inside = 0, outside = 0;
    // The label sits at design point (197, 350), which is pixel (394, 700) on a screen 788 pixels
    // wide. The scan covers a region around it that is larger than the text, so stray glyph pixels
    // would be found.
    for (int y = 600; y < 800; ++y)
        for (int x = 100; x < 688; ++x) {
            const engine::Color4B c = pixel(rgba, 788, x, y);
            // Only strongly green pixels count; faint, blended glyph edges and other colours are
            // passed over.
            if (c.g < 200 || c.r > 60) continue;
            // There are two pixels to a design unit, and y runs down in pixels but up in the
            // design: pixel (100, 600) is design point (50, 400).
            const engine::Vec2 design{static_cast<float>(x) / 2, 700 - static_cast<float>(y) / 2};
            (box.containsPoint(design) ? inside : outside)++;
        }
    EXPECT_GT(inside, 500) << "green glyphs";
    EXPECT_EQ(outside, 0) << "nothing drawn outside the measured box";
}

TEST_F(TextParticlesTest, ParticleSystemEndsAndRemovesItself) {
    writePng("dot.png", 8, 8, {255, 255, 255, 255});
    writeFile("burst.plist", kBurst);
    engine::ParticleSystem* kept = engine::ParticleSystem::create("burst.plist");
    // held here only to look at it after it has left the scene
    engine::RefPtr<engine::ParticleSystem> removed = engine::ParticleSystem::create("burst.plist");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->getConfig().blend, engine::BlendMode::Additive);
    EXPECT_EQ(removed->getTotalParticles(), 20);
    removed->setAutoRemoveOnFinish(true);
    scene->addChild(kept);
    scene->addChild(removed.get());

    // 0.1 s, still inside the 0.2 s of emission, so there must be living particles.
    frames(6);
    EXPECT_GT(removed->getParticleCount(), 0u);
    EXPECT_EQ(removed->getParent(), scene);
    frames(60);   // 0.2 s of emission, then 0.3 s of life
    EXPECT_EQ(removed->getParent(), nullptr);
    // Both systems have finished by now, but only the one with auto-remove has left, so one child
    // remains.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_TRUE(kept->isFinished());
    EXPECT_EQ(kept->getParent(), scene) << "without auto-remove it stays";
}

TEST_F(TextParticlesTest, SetDurationAndLifeShortenTheSystem) {
    writeFile("burst.plist", kBurst);
    engine::RefPtr<engine::ParticleSystem> system = engine::ParticleSystem::create("burst.plist");
    // Emission and life now add up to 0.1 s. Nine frames are 0.15 s, enough for the shortened
    // system to go but far short of the 0.5 s the plist asks for.
    system->setDuration(0.05f);
    system->setLife(0.05f);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system.get());
    frames(9);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(TextParticlesTest, MalformedPlistGivesNull) {
    // The last two cases go through plist(), so their XML is well formed and only the dictionary's
    // content is at fault: a key with nothing after it, and no maxParticles.
    const std::pair<const char*, std::string> cases[] = {
        {"not xml", "<plist><dict><key>maxParticles"},
        {"no dict", "<?xml version=\"1.0\"?><plist></plist>"},
        {"key without value", plist("<key>maxParticles</key>")},
        {"no particles", plist("<key>duration</key><real>1</real>")},
    };
    for (const auto& [what, text] : cases) {
        writeFile("bad.plist", text);
        EXPECT_EQ(engine::ParticleSystem::create("bad.plist"), nullptr) << what;
    }
    EXPECT_EQ(engine::ParticleSystem::create("missing.plist"), nullptr);
}

TEST_F(TextParticlesTest, AnimateShowsEachFrameForItsDelayAndCanRestore) {
    writePng("f1.png", 4, 4, {255, 0, 0, 255});
    writePng("f2.png", 4, 4, {0, 255, 0, 255});
    writePng("f3.png", 4, 4, {0, 0, 255, 255});
    writePng("still.png", 4, 4, {9, 9, 9, 255});
    engine::Animation* animation = engine::Animation::create();
    for (const char* f : {"f1.png", "f2.png", "f3.png"}) ASSERT_TRUE(animation->addSpriteFrameWithFile(f));
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    // The duration is that of one loop, 3 frames of 0.1 s, although two loops are set.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.3f);

    engine::Sprite* sprite = engine::Sprite::create("still.png");
    scene->addChild(sprite);
    // Must be read before the action runs, since the action replaces the sprite's frame.
    engine::SpriteFrame* still = sprite->getSpriteFrame();
    // Names the frame now showing by comparing pointers with the cache, where each animation frame
    // is found under its file name. "?" means the sprite shows something the test did not expect.
    auto frameName = [&]() -> std::string {
        for (const char* f : {"f1.png", "f2.png", "f3.png"})
            if (sprite->getSpriteFrame() == engine::SpriteFrameCache::shared().getSpriteFrameByName(f)) return f;
        return sprite->getSpriteFrame() == still ? "still" : "?";
    };
    sprite->runAction(engine::Animate::create(animation));
    frames(1);
    EXPECT_EQ(frameName(), "f1.png");
    frames(6);   // 0.117 s
    EXPECT_EQ(frameName(), "f2.png");
    frames(6);   // 0.217 s
    EXPECT_EQ(frameName(), "f3.png");
    frames(6);   // 0.317 s: the second loop
    EXPECT_EQ(frameName(), "f1.png");
    // 39 frames in all, or 0.65 s, which is past the 0.6 s of two loops, so the original frame is
    // back.
    frames(20);  // done
    EXPECT_EQ(frameName(), "still");
    EXPECT_EQ(engine::Animate::create(engine::Animation::create()), nullptr) << "an empty animation";
}
