/*
 * Draws node trees into a texture for as long as renderer_ is set. A begin call gets a renderer
 * for that texture from the current device, visitNode passes trees through it, and end gives the
 * target back, so renderer_ doubles as the flag for an open target. Outside that, the node shows
 * the texture as one quad or has the device save it.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Texture.h"
#include "engine/store/FileUtils.h"

#include <cmath>

namespace engine {

namespace {

// Clamps before scaling, so values outside 0..1 cannot wrap in the byte: 0.5 gives 127.5, rounded
// to 128, and 1.7 gives 255.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); }

} // namespace

std::string writablePathFor(const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    return FileUtils::shared().getWritablePath() + name;
}

RenderTexture* RenderTexture::create(int width, int height) { return createAutoreleased<RenderTexture>(width, height); }

bool RenderTexture::init(int width, int height) {
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device || width <= 0 || height <= 0) {
        log("RenderTexture: cannot make a %d x %d target", width, height);
        return false;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    // Only the pixels follow the content scale: a width of 100 at scale 1.5 makes 150 pixels,
    // while the content size below stays 100.
    texture_ = device->createRenderTarget(static_cast<int>(std::lround(width * scale)),
                                          static_cast<int>(std::lround(height * scale)));
    if (!texture_) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return true;
}

RenderTexture::~RenderTexture() {
    if (renderer_) end();
}

void RenderTexture::start(bool clear, Color4B color) {
    if (renderer_) return;
    if (GraphicsDevice* device = GraphicsDevice::current()) renderer_ = device->beginTarget(texture_.get(), clear, color);
}

void RenderTexture::begin() { start(false, {}); }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    start(true, {channel(r), channel(g), channel(b), channel(a)});
}

void RenderTexture::visitNode(Node* node) {
    if (node && renderer_) node->visit(*renderer_, AffineTransform::identity());
}

void RenderTexture::end() {
    if (!renderer_) return;
    renderer_ = nullptr;
    if (GraphicsDevice* device = GraphicsDevice::current()) device->endTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const bool inside = renderer_ != nullptr;
    // start() ignores a begin on an open target, its clear included, so the target must be ended
    // first. A caller between begin and end gets it back open; otherwise it is closed again below.
    if (inside) end();
    beginWithClear(r, g, b, a);
    if (!inside) end();
}

bool RenderTexture::saveToFile(const std::string& path) const {
    GraphicsDevice* device = GraphicsDevice::current();
    return device && device->savePNG(texture_.get(), writablePathFor(path));
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size size = getContentSize();
    drawQuad(renderer, texture_.get(), nodeToWorld, {0, 0, size.width, size.height}, {0, 0, 1, 1},
             vertexColor(getColor(), getOpacity()));
}

void captureScreen(std::function<void(bool, const std::string&)> done, const std::string& filename) {
    const std::string path = writablePathFor(filename);
    GraphicsDevice* device = GraphicsDevice::current();
    if (!device) {
        log("captureScreen: no screen to capture");
        // Without a device, done runs before captureScreen returns.
        if (done) done(false, path);
        return;
    }
    device->captureNextFrame(path, std::move(done));
}

} // namespace engine
