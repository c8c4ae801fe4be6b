// Sprite — a node that shows a sprite frame (an image or a rectangle of one).
//
// Its content size is the frame's pixel size over the content scale; it retains the texture and
// frame it shows. Colour tints the image, opacity fades it, flips mirror it. Anchor (0.5, 0.5).
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture;

class Sprite : public Node {
public:
    // making: null (and a log line) when the image is missing
    static Sprite*      create();                                     // shows nothing until given a frame
    static Sprite*      create(const std::string& imageFile);
    static Sprite*      createWithTexture(Texture* texture);
    static Sprite*      createWithSpriteFrame(SpriteFrame* frame);
    static Sprite*      createWithSpriteFrameName(const std::string& frameName);
    bool                init() override;
    bool                initWithSpriteFrame(SpriteFrame* frame);

    // what it shows (the content size follows the frame)
    void                setSpriteFrame(SpriteFrame* frame);
    SpriteFrame*        getSpriteFrame() const { return frame_.get(); }
    void                setTexture(Texture* texture);                 // the whole texture
    bool                setTexture(const std::string& imageFile);     // false when the image is missing
    Texture*            getTexture() const;

    // how it blends into what lies below
    void                setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode           getBlendMode() const { return blend_; }

    void                draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    RefPtr<SpriteFrame> frame_;
    BlendMode           blend_ = BlendMode::Alpha;
};

} // namespace engine
