/*
 * Renders a string to a texture once and then draws that texture as quads, repeated with offsets
 * for glow and shadow. The two factories settle on a font path, init() stores the settings, and
 * layout() turns them into a texture and a content size. Setters that alter the text's shape run
 * layout() again, while colours and effects are only read by draw(). Fonts and wrapping are
 * measured in pixels, everything else in design units, with the director's content scale between
 * them.
 */
#include "engine/scene/Label.h"

#include "engine/base/Log.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileUtils.h"

#include <cmath>

namespace engine {

namespace {

constexpr const char* kDefaultFonts[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// A plain family name such as "Arial" has no dot and gives false, so no file is searched for it.
// Case matters: ".Ttf" is not matched.
bool looksLikeFontFile(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string ext = name.substr(dot);
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".TTF" || ext == ".OTF";
}

float contentScale() { return Director::getInstance()->getContentScaleFactor(); }

// Rounds to whole pixels and never goes below 1: size 12 at scale 1.5 gives 18, size 0.2 at scale
// 1 gives 1.
int pixelSizeFor(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize * contentScale()))); }

} // namespace

std::string Label::defaultFontPath() {
    for (const char* path : kDefaultFonts)
        if (FileUtils::shared().isFileExist(path)) return path;
    // With neither file present the first path is still returned, so the result is never empty.
    return kDefaultFonts[0];
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    const std::string path = FileUtils::shared().fullPathForFilename(fontFile);
    GraphicsDevice* device = GraphicsDevice::current();
    // The font is tried at the pixel size the current scale gives. With no graphics device there
    // is no label either.
    if (path.empty() || !device || !device->canUseFont(path, pixelSizeFor(fontSize))) {
        logOnce("font:" + fontFile, "Label: font '%s' cannot be used", fontFile.c_str());
        return nullptr;
    }
    return createAutoreleased<Label>(text, path, fontSize, dimensions, hAlign, vAlign);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    std::string path;
    if (looksLikeFontFile(fontName)) path = FileUtils::shared().fullPathForFilename(fontName);
    GraphicsDevice* device = GraphicsDevice::current();
    // An unknown name, a missing file, a refused font and a missing device all end at the default
    // path, which is not tested here.
    if (path.empty() || !device || !device->canUseFont(path, pixelSizeFor(fontSize))) path = defaultFontPath();
    return createAutoreleased<Label>(text, path, fontSize, dimensions, hAlign, vAlign);
}

bool Label::init(const std::string& text, const std::string& fontPath, float fontSize, const Size& dimensions,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontPath_ = fontPath;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    // Last, because it reads all the fields set above.
    layout();
    return true;
}

// ---- text and layout ----------------------------------------------------------

void Label::setString(const std::string& text) {
    // The same text again costs no new rendering, which suits callers that set a label every
    // frame.
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {width, height};
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    hAlign_ = align;
    layout();
}

void Label::setVerticalAlignment(TextVAlignment align) {
    vAlign_ = align;
    layout();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    layout();
}

void Label::layout() {
    // Cleared first, so without a device the label has no texture, measures 0 x 0 and draw()
    // returns early.
    texture_.reset();
    textSize_ = {};
    const float scale = contentScale();
    if (GraphicsDevice::current()) {
        TextRequest request;
        request.text = text_;
        request.fontPath = fontPath_;
        request.pixelSize = pixelSizeFor(fontSize_);
        // The box width goes over in pixels: 100 units at scale 2 wrap at 200. A width of 0 asks
        // for no wrapping.
        request.wrapWidth = dimensions_.width > 0 ? static_cast<int>(std::lround(dimensions_.width * scale)) : 0;
        request.alignment = hAlign_;
        const RenderedText rendered = TextureCache::shared().addText(request);
        texture_ = rendered.texture;
        // Back to design units, so the scale sharpens the glyphs without changing the layout: 180
        // x 48 pixels at scale 2 measure 90 x 24.
        textSize_ = {static_cast<float>(rendered.pixelWidth) / scale, static_cast<float>(rendered.pixelHeight) / scale};
    }
    // a size box keeps its given sides; a side of 0 follows the text
    setContentSize({dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                    dimensions_.height > 0 ? dimensions_.height : textSize_.height});
}

// ---- looks ----------------------------------------------------------------------

void Label::setTextColor(const Color4B& color) {
    setColor({color.r, color.g, color.b});
    // The alpha becomes the node's opacity, so a later setOpacity() replaces it, and it fades glow
    // and shadow as well.
    setOpacity(color.a);
}

void Label::enableShadow(const Color4B& color, const Size& offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::enableGlow(const Color4B& color) {
    glow_ = true;
    glowColor_ = color;
}

void Label::disableEffects() { shadow_ = glow_ = false; }

// ---- drawing --------------------------------------------------------------------

void Label::drawText(Renderer& renderer, const AffineTransform& nodeToWorld, Vec2 offset, Color4B color) const {
    const Size box = getContentSize();
    float x = 0, y = 0;
    // Places the text block within the content box. For a box 100 wide and text 60 wide, CENTER
    // starts at 20 and RIGHT at 40; LEFT stays at 0.
    if (hAlign_ == TextHAlignment::CENTER) x = (box.width - textSize_.width) / 2;
    else if (hAlign_ == TextHAlignment::RIGHT) x = box.width - textSize_.width;
    // y grows upwards, so TOP needs the offset and BOTTOM stays at 0. Text taller than its box
    // gets a negative y under TOP and hangs out below.
    if (vAlign_ == TextVAlignment::TOP) y = box.height - textSize_.height;
    else if (vAlign_ == TextVAlignment::CENTER) y = (box.height - textSize_.height) / 2;
    drawQuad(renderer, texture_.get(), nodeToWorld,
             {x + offset.x, y + offset.y, textSize_.width, textSize_.height}, {0, 0, 1, 1}, color);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    // Scales an effect's alpha by the label's opacity, so effects fade with the text: alpha 128 at
    // opacity 128 gives 64. The product is computed as int and does not overflow a byte.
    const auto faded = [this](Color4B c) {
        return Color4B{c.r, c.g, c.b, static_cast<uint8_t>(c.a * getOpacity() / 255)};
    };
    if (glow_) {
        // a soft ring of copies around the glyphs
        const float r = 1.5f;
        // Half the alpha, since the eight copies overlap and add up: 200 becomes 100 before
        // fading.
        const Color4B ring = faded({glowColor_.r, glowColor_.g, glowColor_.b, static_cast<uint8_t>(glowColor_.a / 2)});
        for (const Vec2 d : {Vec2(r, 0), Vec2(-r, 0), Vec2(0, r), Vec2(0, -r), Vec2(r, r), Vec2(-r, r), Vec2(r, -r),
                             Vec2(-r, -r)})
            drawText(renderer, nodeToWorld, d, ring);
    }
    // Drawn after the glow and before the text, which goes last to lie on top.
    if (shadow_) drawText(renderer, nodeToWorld, {shadowOffset_.width, shadowOffset_.height}, faded(shadowColor_));
    drawText(renderer, nodeToWorld, {}, vertexColor(getColor(), getOpacity()));
}

} // namespace engine
