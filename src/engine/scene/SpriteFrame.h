// SpriteFrame — a rectangle of a texture, in pixels, that a sprite shows.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Texture;

class SpriteFrame : public Ref {
public:
    // making: the whole texture, a pixel rectangle of it, or a whole image file
    static SpriteFrame* createWithTexture(Texture* texture);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& pixelRect);
    static SpriteFrame* create(const std::string& imageFile);            // null when the image is missing
    bool                init(Texture* texture, const Rect& pixelRect);

    // reading
    Texture*            getTexture() const { return texture_.get(); }
    const Rect&         getRectInPixels() const { return rect_; }
    Size                getContentSize() const;                            // design units
    Rect                getUV() const;                                     // 0..1 of the texture

                        SpriteFrame() = default;
private:
    RefPtr<Texture>     texture_;
    Rect                rect_;
};

} // namespace engine
