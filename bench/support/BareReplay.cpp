/*
 * Issues recorded SDL geometry calls again through the game's own renderer, either into the screen
 * target or straight into the window. Both entry points bind their target, clear it to opaque
 * black, run the shared loop over the calls and then put back the state they changed for the next
 * drawing. Only the window path presents; the other leaves its picture in the screen texture. The
 * texture pointers in the calls are used as recorded, so the textures must still exist at replay.
 */
#include "BareReplay.h"

#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlTexture.h"
#include "engine/system/WindowFit.h"

#include <cmath>

namespace {

// Clip and blend are set anew for each call, so no call depends on what the one before it left
// behind. Calls without a texture take their blend mode from the renderer instead of the texture.
void Issue(SDL_Renderer* renderer, const std::vector<engine::RecordedDraw>& calls) {
    for (const engine::RecordedDraw& call : calls) {
        SDL_RenderSetClipRect(renderer, call.clipped ? &call.clip : nullptr);
        if (call.texture) {
            SDL_SetTextureBlendMode(call.texture, call.blend);
            // a filter is set at once, not queued: what was asked of the texture before is drawn first
            const SDL_ScaleMode mode = call.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
            // Flushing only when the filter really changes lets SDL go on batching neighbouring
            // calls; a flush per call would make the replay slower than it need be.
            SDL_ScaleMode current = mode;
            if (SDL_GetTextureScaleMode(call.texture, &current) == 0 && current != mode) {
                SDL_RenderFlush(renderer);
                SDL_SetTextureScaleMode(call.texture, mode);
            }
        }
        else SDL_SetRenderDrawBlendMode(renderer, call.blend);
        // Empty indices are passed as null with a count of 0, which SDL reads as vertices taken in
        // order, three to a triangle.
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.empty() ? nullptr : call.indices.data(), static_cast<int>(call.indices.size()));
    }
}

} // namespace

void ReplayBare(engine::SdlGraphics& graphics, const std::vector<engine::RecordedDraw>& calls) {
    SDL_Renderer* renderer = graphics.sdlRenderer();
    SDL_SetRenderTarget(renderer, static_cast<engine::SdlTexture*>(graphics.screen())->handle());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Issue(renderer, calls);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
}

void ReplayBareInWindow(engine::SdlGraphics& graphics, const std::vector<engine::RecordedDraw>& calls) {
    SDL_Renderer* renderer = graphics.sdlRenderer();
    SDL_SetRenderTarget(renderer, nullptr);
    // A null viewport means the whole output, so nothing set earlier shifts what follows.
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const engine::Texture* screen = graphics.screen();
    const engine::Placement placed =
        engine::placePicture({static_cast<float>(w), static_cast<float>(h)},
                             {static_cast<float>(screen->getPixelWidth()), static_cast<float>(screen->getPixelHeight())});
    const SDL_Rect place{static_cast<int>(std::lround(placed.x)), static_cast<int>(std::lround(placed.y)),
                         static_cast<int>(std::lround(placed.width)), static_cast<int>(std::lround(placed.height))};
    // SDL takes vertices and clip rectangles relative to the viewport, so the recorded coordinates
    // land inside the picture's place without being changed.
    SDL_RenderSetViewport(renderer, &place);
    Issue(renderer, calls);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderPresent(renderer);
}
