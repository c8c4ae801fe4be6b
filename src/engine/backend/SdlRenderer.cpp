/*
 * Turns triangles in design units into pixel-space draws and sends them to SDL in one go at flush.
 * drawTriangles converts the vertices, pairs them with the clip on top of the stack at that moment
 * and adds them to the queue. flush first lets the images take their decoded pixels, then has the
 * queue hand its ready draws to submit, which sets clip, blend and filter before
 * SDL_RenderGeometry. The clip stack holds pixel rectangles already cut to the ones below them, so
 * the top entry alone is the clip in force.
 */
#include "engine/backend/SdlRenderer.h"

#include "engine/backend/KeptPart.h"
#include "engine/backend/SdlTexture.h"

#include <cmath>

namespace engine {

namespace {
// a colour fill: every pixel of it is what the vertex colours say
const TextureCoverage kFill{{0, 0, 1, 1}, {0, 0, 1, 1}};
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int pixelWidth, int pixelHeight, float scale, bool cut)
    : renderer_(renderer), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale),
      queue_(pixelWidth, pixelHeight, cut) {}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend) {
    if (!vertices || vertexCount <= 0) return;
    const auto* image = static_cast<const SdlTexture*>(texture);
    scratch_.resize(static_cast<std::size_t>(vertexCount));
    const float height = static_cast<float>(pixelHeight_);
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // With pixelHeight_ 600 and scale_ 2, the design point (10, 50) lands on pixel (20, 500):
        // y is scaled first, then taken from the height.
        scratch_[static_cast<std::size_t>(i)] = {{v.position.x * scale_, height - v.position.y * scale_},
                                                 {v.color.r, v.color.g, v.color.b, v.color.a},
                                                 {v.uv.x, v.uv.y}};
    }
    SDL_Rect clip;
    const bool clipped = currentClip(clip);
    // its pixels are decoded while the rest of the frame is added; flush waits for them
    if (image) {
        image->requestPixels();
        waiting_.push_back(image);
    }
    // knownCoverage() is passed rather than getCoverage(), which would settle the image and wait
    // here for its decoding.
    queue_.add(image, image ? &image->knownCoverage() : &kFill, blend == BlendMode::Additive, scratch_.data(),
               vertexCount, indices, indices ? indexCount : 0, clipped ? &clip : nullptr,
               image ? SDL_Point{image->getPixelWidth(), image->getPixelHeight()} : SDL_Point{0, 0});
}

void SdlRenderer::flush() {
    // Settling comes before the queue is worked through, because it can change what an image
    // covers. An image drawn twice is listed twice; once its pixels have arrived, settling it
    // again does nothing. The list takes no reference of its own, so the images must still be
    // alive here.
    for (const SdlTexture* image : waiting_) image->settleForDrawing();
    waiting_.clear();
    if (queue_.empty()) return;
    queue_.flush([this](const ReadyDraw& draw) { submit(draw); });
    // The last draw's clip would otherwise stay set on the renderer and cut whatever is drawn
    // there next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::observe(DrawObserver* observer) {
    observer_ = observer;
}

// the one place that draws
void SdlRenderer::submit(const ReadyDraw& draw) {
    // handle() may make the SDL texture right now, and settling inside it can change kept() and
    // whole(), so it has to run before keepsPart() is asked below.
    SDL_Texture* handle = draw.texture ? draw.texture->handle() : nullptr;
    if (draw.texture && !handle) return;   // no pixels, or its device is gone
    SDL_RenderSetClipRect(renderer_, draw.clip);
    if (handle) {
        SDL_SetTextureBlendMode(handle, draw.blend);
        // a texture's filter is its own state, not the draw's: what is queued is drawn first
        const SDL_ScaleMode mode = draw.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = mode;
        // If the query fails, the filter is left as it is.
        if (SDL_GetTextureScaleMode(handle, &current) == 0 && current != mode) {
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(handle, mode);
        }
    } else {
        // Without a texture, SDL_RenderGeometry blends by the renderer's draw blend mode, not by a
        // texture's.
        SDL_SetRenderDrawBlendMode(renderer_, draw.blend);
    }
    const SDL_Vertex* vertices = draw.vertices;
    int vertexCount = draw.vertexCount;
    const int* indices = draw.indices;
    int indexCount = draw.indexCount;
    if (handle && draw.texture->keepsPart()) {
        const SdlTexture& image = *draw.texture;
        const KeptPart part{image.kept(), image.whole(), image.knownCoverage().uniform};
        drawOnKeptPart(part, draw.vertices, draw.vertexCount, draw.indices, draw.indexCount, keptVertices_, keptIndices_);
        vertices = keptVertices_.data();
        vertexCount = static_cast<int>(keptVertices_.size());
        indices = keptIndices_.data();
        indexCount = static_cast<int>(keptIndices_.size());
        // Returning here also means the observer hears nothing of this draw. For draws that do go
        // out it gets both geometries, the one queued and the one sent.
        if (indexCount == 0) return;   // nothing of it reaches what shows
    }
    SDL_RenderGeometry(renderer_, handle, vertices, vertexCount, indices, indexCount);
    if (observer_)
        observer_->drawn({handle, draw.blend, draw.nearest, draw.clip, pixelWidth_, pixelHeight_,
                          {draw.vertices, draw.vertexCount, draw.indices, draw.indexCount},
                          {vertices, vertexCount, indices, indexCount}});
}

// ---- clipping ------------------------------------------------------------------------------

void SdlRenderer::pushClip(const Rect& worldRect) {
    // Edges round outwards, so a pixel the rectangle only partly covers stays inside. The flip
    // makes the top come from getMaxY(): with height 100 and scale 1.5, a rectangle from (1, 1) to
    // (3, 3) gives x 1 to 5 and y 95 to 99, which is {1, 95, 4, 4}.
    const int x0 = static_cast<int>(std::floor(worldRect.getMinX() * scale_));
    const int x1 = static_cast<int>(std::ceil(worldRect.getMaxX() * scale_));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(pixelHeight_) - worldRect.getMaxY() * scale_));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(pixelHeight_) - worldRect.getMinY() * scale_));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, pixelWidth_, pixelHeight_} : clips_.back();
    SDL_Rect inner;
    // No overlap still pushes an entry, of zero size, so that pushes and pops stay paired. Clips
    // nested inside it come out empty as well.
    if (!SDL_IntersectRect(&rect, &outer, &inner)) inner = {outer.x, outer.y, 0, 0};
    clips_.push_back(inner);
}

void SdlRenderer::popClip() {
    // A pop with no matching push is ignored.
    if (!clips_.empty()) clips_.pop_back();
}

bool SdlRenderer::currentClip(SDL_Rect& rect) const {
    // With an empty stack, rect is left unset, so the caller must look at the result before using
    // it.
    if (clips_.empty()) return false;
    rect = clips_.back();
    // SDL treats an empty clip as none; clip to a spot outside the target instead
    if (rect.w == 0 || rect.h == 0) rect = {pixelWidth_ + 1, pixelHeight_ + 1, 1, 1};
    return true;
}

} // namespace engine
