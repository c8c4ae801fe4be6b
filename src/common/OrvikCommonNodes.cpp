// OrvikCommon's nodes: labels and sprites that fall back instead of failing.
#include "common/OrvikCommon.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/store/FileUtils.h"

namespace {
constexpr const char* kBlankImage = "blank.png";
}

engine::Label* OrvikCommon::LabelSystemOrTTF(const std::string& text, const std::string& font, float size,
                                             const engine::Size& dimensions, engine::TextHAlignment hAlign,
                                             engine::TextVAlignment vAlign) {
    // the font names a file found through the resource paths ("fonts/..." under "hd")
    const std::string fontFile = engine::FileUtils::shared().fullPathForFilename(font);
    if (!fontFile.empty()) {
        if (engine::Label* label = engine::Label::createWithTTF(text, fontFile, size, dimensions, hAlign, vAlign))
            return label;
    }
    return engine::Label::createWithSystemFont(text, font, size, dimensions, hAlign, vAlign);
}

engine::Sprite* OrvikCommon::GetSprite(const std::string& file) {
    if (engine::Sprite* sprite = engine::Sprite::create(file)) return sprite;
    if (engine::Sprite* blank = engine::Sprite::create(kBlankImage)) return blank;
    // not even the blank image: an empty sprite still lets every caller lay out and run
    engine::log("GetSprite: neither %s nor %s could be loaded", file.c_str(), kBlankImage);
    return engine::Sprite::create();
}
