// SdlRenderer — the Renderer over SDL_RenderGeometry for one target of a known pixel size.
//
// Design units map to pixels by the content scale, y flipped (design y up, pixels y down).
#pragma once

#include "engine/scene/Renderer.h"

#include <SDL.h>

#include <vector>

namespace engine {

class SdlRenderer : public Renderer {
public:
                        SdlRenderer(SDL_Renderer* renderer, int pixelWidth, int pixelHeight, float scale);

    void                drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount, BlendMode blend) override;
    void                pushClip(const Rect& worldRect) override;
    void                popClip() override;

    // sets the SDL clip of this target again (after another target was drawn)
    void                applyClip() const;

private:
    SDL_Renderer*       renderer_;
    const int           pixelWidth_;
    const int           pixelHeight_;
    const float         scale_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> scratch_;
};

} // namespace engine
