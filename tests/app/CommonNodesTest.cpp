/*
 * Checks what the shared node helpers return when an asset is missing: a label in the default
 * font, or a sprite showing the blank image, rather than null. Each test first loads an asset that
 * exists, so a helper that returned its fallback every time would fail too. The game is launched
 * before any node is made.
 */
#include "common/OrvikCommon.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Keeps only the last part of a path, so the checks don't depend on the folder an asset was found
// in.
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

engine::Label* MakeLabel(const std::string& font) {
    return OrvikCommon::getInstance()->LabelSystemOrTTF("Agree", font, 20, engine::Size(),
                                                        engine::TextHAlignment::CENTER,
                                                        engine::TextVAlignment::CENTER);
}

TEST(CommonNodes, LabelUsesTheFontFileAndFallsBackToTheSystemFont) {
    GameHarness h;
    h.launch();

    engine::Label* ttf = MakeLabel("fonts/NotoSans-Bold.ttf");
    ASSERT_NE(ttf, nullptr);
    EXPECT_EQ(FileName(ttf->getFontPath()), "NotoSans-Bold.ttf");

    // One name looks like a font file and the other is a bare font name; both must end at the same
    // default font.
    for (const char* missing : {"fonts/NoSuchFont.ttf", "Thonburi"}) {
        engine::Label* fallback = MakeLabel(missing);
        ASSERT_NE(fallback, nullptr) << missing;
        EXPECT_EQ(fallback->getFontPath(), engine::Label::defaultFontPath()) << missing;
        EXPECT_EQ(fallback->getString(), "Agree");
        // A width above zero shows the text was really laid out, not merely stored.
        EXPECT_GT(fallback->getContentSize().width, 0) << missing;
    }
}

TEST(CommonNodes, MissingImageGivesTheBlankSprite) {
    GameHarness h;
    h.launch();
    OrvikCommon* common = OrvikCommon::getInstance();

    engine::Sprite* icon = common->GetSprite("game_icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(FileName(icon->getTexture()->getPath()), "game_icon.png");

    engine::Sprite* missing = common->GetSprite("no_such_image.png");
    ASSERT_NE(missing, nullptr);
    ASSERT_NE(missing->getTexture(), nullptr);
    EXPECT_EQ(FileName(missing->getTexture()->getPath()), "blank.png");
}

} // namespace
