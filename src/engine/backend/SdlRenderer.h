// SdlRenderer — the Renderer over SDL_RenderGeometry for one target of a known pixel size.
//
// Design units map to pixels by the content scale, y flipped (design y up, pixels y down). Draws
// wait in a DrawQueue until flush, which the device calls when the target ends (or another begins
// inside it), so what cannot show is left out before anything reaches SDL.
#pragma once

#include "engine/backend/DrawQueue.h"
#include "engine/backend/DrawStats.h"
#include "engine/scene/Renderer.h"

#include <SDL.h>

#include <vector>

namespace engine {

class SdlTexture;

class SdlRenderer : public Renderer {
public:
    // cut: leave out what cannot show (see DrawQueue)
                        SdlRenderer(SDL_Renderer* renderer, int pixelWidth, int pixelHeight, float scale,
                                    bool cut = true);

    // Renderer
    void                drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                      const int* indices, int indexCount, BlendMode blend) override;
    void                pushClip(const Rect& worldRect) override;
    void                popClip() override;

    // sends what waits to SDL (this target must be SDL's current one)
    void                flush();

    // measuring: every call told to `observer` (null: none)
    void                observe(DrawObserver* observer);

private:
    bool                currentClip(SDL_Rect& rect) const;   // false when nothing clips
    void                submit(const ReadyDraw& draw);

    SDL_Renderer*       renderer_;
    const int           pixelWidth_;
    const int           pixelHeight_;
    const float         scale_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_Vertex> keptVertices_;   // a draw moved onto the part of its image a texture keeps
    std::vector<int>    keptIndices_;
    DrawQueue           queue_;
    std::vector<const SdlTexture*> waiting_;   // images of queued draws whose pixels may be on their way
    DrawObserver*       observer_ = nullptr;
};

} // namespace engine
