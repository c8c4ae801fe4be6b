/*
 * Draws recorded calls straight through SDL into the graphics' screen texture, setting just the
 * state each call was recorded with, then leaves the renderer with no clip and the default target.
 */
#include "BareReplay.h"

#include "engine/backend/SdlGraphics.h"
#include "engine/backend/SdlTexture.h"

void ReplayBare(engine::SdlGraphics& graphics, const std::vector<engine::RecordedDraw>& calls) {
    SDL_Renderer* renderer = graphics.sdlRenderer();
    SDL_SetRenderTarget(renderer, static_cast<engine::SdlTexture*>(graphics.screen())->handle());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const engine::RecordedDraw& call : calls) {
        SDL_RenderSetClipRect(renderer, call.clipped ? &call.clip : nullptr);
        if (call.texture) {
            // Blend and scale mode belong to the texture, so they are set again for each call: two
            // calls may share a texture with different modes.
            SDL_SetTextureBlendMode(call.texture, call.blend);
            SDL_SetTextureScaleMode(call.texture, call.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        else SDL_SetRenderDrawBlendMode(renderer, call.blend);
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.empty() ? nullptr : call.indices.data(), static_cast<int>(call.indices.size()));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
}
