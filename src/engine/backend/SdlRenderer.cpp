#include "engine/backend/SdlRenderer.h"

#include "engine/backend/SdlTexture.h"

#include <cmath>

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int pixelWidth, int pixelHeight, float scale)
    : renderer_(renderer), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), scale_(scale) {}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend) {
    if (!vertices || vertexCount <= 0) return;
    SDL_Texture* handle = nullptr;
    if (texture) {
        handle = static_cast<const SdlTexture*>(texture)->handle();
        if (!handle) return;   // its device is gone
    }
    const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (handle) SDL_SetTextureBlendMode(handle, mode);
    else SDL_SetRenderDrawBlendMode(renderer_, mode);
    scratch_.resize(static_cast<std::size_t>(vertexCount));
    const float height = static_cast<float>(pixelHeight_);
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[static_cast<std::size_t>(i)] = {{v.position.x * scale_, height - v.position.y * scale_},
                                                 {v.color.r, v.color.g, v.color.b, v.color.a},
                                                 {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, handle, scratch_.data(), vertexCount, indices, indices ? indexCount : 0);
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    const int x0 = static_cast<int>(std::floor(worldRect.getMinX() * scale_));
    const int x1 = static_cast<int>(std::ceil(worldRect.getMaxX() * scale_));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(pixelHeight_) - worldRect.getMaxY() * scale_));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(pixelHeight_) - worldRect.getMinY() * scale_));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, pixelWidth_, pixelHeight_} : clips_.back();
    SDL_Rect inner;
    if (!SDL_IntersectRect(&rect, &outer, &inner)) inner = {outer.x, outer.y, 0, 0};
    clips_.push_back(inner);
    applyClip();
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() const {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect = clips_.back();
    // SDL treats an empty clip as none; clip to a spot outside the target instead
    if (rect.w == 0 || rect.h == 0) rect = {pixelWidth_ + 1, pixelHeight_ + 1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

} // namespace engine
