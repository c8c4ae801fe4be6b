// A line of text is measured without being drawn, and drawn only when it shows: what it measures
// must be what it draws, in every script and shape of line the game shows.
#include "BackendFixture.h"

#include "engine/scene/Label.h"

#include <SDL_ttf.h>

#include <string>

namespace {

class TextMeasureTest : public BackendFixture {};

TEST_F(TextMeasureTest, ALineMeasuresAsItRenders) {
    engine::SdlGraphics& graphics = platform->graphics();
    const char* const lines[] = {"0", "1,234,567", "Best:46", "  spaced out  ", "친구들", "방패 3", "Day 1",
                                 "Try later", "MAX", "x"};
    // the second pass finds each line measured already
    for (int pass = 0; pass < 2; ++pass)
    for (const char* line : lines) {
        for (const int size : {10, 24, 61}) {
            engine::TextRequest request;
            request.text = line;
            request.fontPath = engine::Label::defaultFontPath();
            request.pixelSize = size;
            const engine::RenderedText measured = graphics.renderText(request);
            const engine::DecodedImage drawn = graphics.renderTextPixels(request);
            ASSERT_NE(measured.texture, nullptr) << line;
            ASSERT_NE(drawn.surface, nullptr) << line;
            EXPECT_EQ(measured.pixelWidth, drawn.surface->w) << line << " at " << size;
            EXPECT_EQ(measured.pixelHeight, drawn.surface->h) << line << " at " << size;
            EXPECT_EQ(measured.texture->getPixelWidth(), drawn.surface->w) << line << " at " << size;
        }
    }
}

TEST_F(TextMeasureTest, AScoreChangedUndrawnDrawsItsLastText) {
    const std::vector<uint8_t> without = drawScreen();
    engine::Label* score = engine::Label::createWithSystemFont("0", "", 30);
    ASSERT_NE(score, nullptr);
    scene->addChild(score);
    score->setPosition(197, 350);
    // a score that changes every point between frames: each text is measured, the last one drawn
    for (int point = 1; point <= 50; ++point) score->setString(std::to_string(point));
    const engine::Size fifty = score->getContentSize();
    score->setString("888");
    EXPECT_GT(score->getContentSize().width, fifty.width);
    const std::vector<uint8_t> with = drawScreen();
    ASSERT_EQ(with.size(), without.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < with.size(); ++i) changed += with[i] != without[i];
    EXPECT_GT(changed, 100u) << "the text shows";
}

} // namespace
