// Texture — an image the backend can draw, and the device that makes textures.
//
// A texture knows its size in pixels; its content size is that divided by the content scale.
// The backend installs one GraphicsDevice; without one nothing loads and callers get null.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Node;
class Renderer;
enum class TextHAlignment;

// What a texture's pixels hold, so that drawing can leave out what shows nothing: the part that is
// not fully transparent, and a rectangle that is fully opaque (uv 0..1, v down; kept a texel inside
// and outside the pixels, so filtering near an edge reads only what the rectangle says), and
// whether every texel is the same colour (a plain tint layer), which a fill draws for less.
struct TextureCoverage {
    Rect                visible{0, 0, 1, 1};
    Rect                opaque;                             // empty: nothing is known to be opaque
    bool                uniform = false;                    // every texel is `colour`
    Color4B             colour{};
};

class Texture : public Ref {
public:
    // size
    int                 getPixelWidth() const { return pixelWidth_; }
    int                 getPixelHeight() const { return pixelHeight_; }
    Size                getContentSize() const;            // in design units, at the director's content scale

    // what its pixels hold (by default: anything, nothing known opaque); a backend may learn it
    // late, and `knownCoverage` is what it knows so far, in the same place
    virtual const TextureCoverage& getCoverage() const { return coverage_; }
    const TextureCoverage& knownCoverage() const { return coverage_; }
    void                setCoverage(const TextureCoverage& coverage) { coverage_ = coverage; }

    // where it came from (empty for made textures)
    const std::string&  getPath() const { return path_; }
    void                setPath(const std::string& path) { path_ = path; }

protected:
                        Texture(int pixelWidth, int pixelHeight) : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

private:
    const int           pixelWidth_;
    const int           pixelHeight_;
    std::string         path_;
    TextureCoverage     coverage_;
};

// How a text is to be rendered: white glyphs, the node tints them.
struct TextRequest {
    std::string         text;
    std::string         fontPath;
    int                 pixelSize = 12;
    int                 wrapWidth = 0;                      // pixels; 0 breaks only at '\n'
    TextHAlignment      alignment{};                        // of wrapped lines; {} is LEFT

    // the same for equal requests only: the font path goes with its length, and the text last
    std::string         key() const;
};

struct RenderedText {
    Texture*            texture = nullptr;                  // autoreleased; null for empty text
    int                 pixelWidth = 0;                     // what the text measures
    int                 pixelHeight = 0;
};

class GraphicsDevice {
public:
    static GraphicsDevice* current();                       // null when no backend runs
    static void         install(GraphicsDevice* device);    // not owned; null uninstalls

    virtual             ~GraphicsDevice() = default;

    // images (returned textures are autoreleased; null on failure)
    virtual Texture*    loadImage(const std::string& fullPath) = 0;
    virtual Texture*    createTexture(int pixelWidth, int pixelHeight, const uint8_t* rgba) = 0;
    // a texture's pixels start decoding now, for a frame to come that draws it (which would
    // otherwise wait for them); a device that has them at once ignores it
    virtual void        prefetch(const Texture* texture) { (void)texture; }
    // the same for every image a visit of `root` draws now
    virtual void        prefetchDrawn(Node* root) { (void)root; }

    // text
    virtual bool        canUseFont(const std::string& fontPath, int pixelSize) = 0;
    virtual RenderedText renderText(const TextRequest& request) = 0;

    // render targets (made transparent): begin returns the renderer drawing into the target
    // until end; targets nest
    virtual Texture*    createRenderTarget(int pixelWidth, int pixelHeight) = 0;
    virtual Renderer*   beginTarget(Texture* target, bool clear, Color4B clearColor) = 0;
    virtual void        endTarget() = 0;
    virtual bool        savePNG(const Texture* texture, const std::string& path) = 0;

    // the screen: the next drawn frame is saved to `path`, then `done(ok, path)` runs
    virtual void        captureNextFrame(const std::string& path,
                                         std::function<void(bool ok, const std::string& path)> done) = 0;
};

} // namespace engine
