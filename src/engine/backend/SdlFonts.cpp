#include "engine/backend/SdlFonts.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>

namespace engine {

void SdlFonts::Close::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

TTF_Font* SdlFonts::get(const std::string& path, int pixelSize) {
    const auto key = std::make_pair(path, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    if (!font) log("SdlFonts: cannot open '%s' at %d px: %s", path.c_str(), pixelSize, TTF_GetError());
    fonts_[key].reset(font);
    return font;
}

} // namespace engine
