// Label — a line or box of text in a TrueType font.
//
// Its content size is what the text measures (or the size box when one is given), so layouts
// that centre a label by its width work. Text renders at the content scale for sharp glyphs.
// Anchor (0.5, 0.5).
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    // making: a TTF label is null (and a log line) when the font cannot be used; a system-font
    // label falls back to a default font and always exists
    static Label*       createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                      const Size& dimensions = {}, TextHAlignment hAlign = TextHAlignment::LEFT,
                                      TextVAlignment vAlign = TextVAlignment::TOP);
    static Label*       createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                             const Size& dimensions = {},
                                             TextHAlignment hAlign = TextHAlignment::LEFT,
                                             TextVAlignment vAlign = TextVAlignment::TOP);
    bool                init(const std::string& text, const std::string& fontPath, float fontSize,
                             const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);
    // the default fonts, in order of preference
    static std::string  defaultFontPath();

    // text and layout
    void                setString(const std::string& text);
    const std::string&  getString() const { return text_; }
    void                setDimensions(float width, float height);   // 0 x 0: as wide as the text
    const Size&         getDimensions() const { return dimensions_; }
    void                setHorizontalAlignment(TextHAlignment align);
    void                setVerticalAlignment(TextVAlignment align);
    void                setFontSize(float size);
    float               getFontSize() const { return fontSize_; }
    const std::string&  getFontPath() const { return fontPath_; }

    // looks: the node colour is the text colour
    void                setTextColor(const Color4B& color);
    void                enableShadow(const Color4B& color = {0, 0, 0, 128}, const Size& offset = {2, -2});
    void                enableGlow(const Color4B& color);
    void                disableEffects();

    void                draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

                        Label() = default;
private:
    void                layout();
    void                drawText(Renderer& renderer, const AffineTransform& nodeToWorld, Vec2 offset,
                                 Color4B color) const;

    std::string         text_;
    std::string         fontPath_;
    float               fontSize_ = 12;
    Size                dimensions_;
    TextHAlignment      hAlign_ = TextHAlignment::LEFT;
    TextVAlignment      vAlign_ = TextVAlignment::TOP;
    RefPtr<Texture>     texture_;
    Size                textSize_;                           // measured, design units
    bool                shadow_ = false;
    Color4B             shadowColor_;
    Size                shadowOffset_;
    bool                glow_ = false;
    Color4B             glowColor_;
};

} // namespace engine
