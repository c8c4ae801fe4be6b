// DrawExport — a recorded frame written to a folder that another renderer can replay: each texture
// its calls draw as a PNG, and a text list of the calls in the target's pixels.
//
// The list, one item a line, numbers in plain decimal:
//     frame W H                                  the target's size in pixels
//     texture ID FILE W H                        a texture, its PNG beside the list
//     draw ID|- none|blend|add nearest|linear X Y W H|- VERTICES INDICES
//       then VERTICES lines "x y u v r g b a" (position in pixels from the top-left, texture
//       coordinates 0..1, colour 0..255) and, when INDICES > 0, one line of INDICES vertex numbers
// A draw with no texture ("-") is a fill of its vertex colours; a clip of "-" is none. Blending is
// SDL's: "blend" mixes by the source's alpha, "add" adds the colour times its alpha, "none" writes.
#pragma once

#include "engine/backend/DrawStats.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

// the calls as they were made into a target of `width` x `height` pixels, each moved by `offset`
// (where their viewport sat in it); the textures are read back through `renderer`, which must be
// the one that drew them. False (and `error` says why) when a file cannot be written or a texture read.
bool                    exportDraws(SDL_Renderer* renderer, const std::vector<RecordedDraw>& calls, int width, int height,
                                    SDL_Point offset, const std::string& folder, std::string& error);

// the names the list uses
const char*             blendName(SDL_BlendMode blend);
constexpr const char*   kDrawListFile = "draws.txt";

} // namespace engine
