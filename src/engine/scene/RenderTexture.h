// RenderTexture — draw node trees into an image, show it, save it as PNG; and screen capture.
//
// Between begin and end, visitNode draws a tree with the texture's bottom-left as the origin.
// The node itself shows the texture like a sprite (anchor (0.5, 0.5)).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Texture;

class RenderTexture : public Node {
public:
    // making: width x height in design units, pixels at the content scale; null without a backend
    static RenderTexture* create(int width, int height);
    bool                init(int width, int height);

    // drawing into it
    void                begin();                               // keeps what is there
    void                beginWithClear(float r, float g, float b, float a);
    void                visitNode(Node* node);
    void                end();
    void                clear(float r, float g, float b, float a);
    Renderer*           getRenderer() const { return renderer_; }   // between begin and end

    // the image
    Texture*            getTexture() const { return texture_.get(); }
    // a relative path is in the writable folder; PNG with alpha
    bool                saveToFile(const std::string& path) const;

    void                draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

                        RenderTexture() = default;
                        ~RenderTexture() override;
private:
    void                start(bool clear, Color4B color);

    RefPtr<Texture>     texture_;
    Renderer*           renderer_ = nullptr;
};

// Saves the next drawn frame (design size x content scale) as a PNG named `filename` in the
// writable folder, then calls done(ok, full path).
void captureScreen(std::function<void(bool ok, const std::string& path)> done, const std::string& filename);

// A relative name lands in the writable folder.
std::string writablePathFor(const std::string& name);

} // namespace engine
