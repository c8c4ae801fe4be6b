/*
 * Looks up a font by path and size, and on a miss maps the file through bytesOf and opens that
 * size from its bytes.
 */
#include "engine/backend/SdlFonts.h"

#include "engine/base/Log.h"

#include <SDL_ttf.h>

namespace engine {

void SdlFonts::Close::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

const MappedFile* SdlFonts::bytesOf(const std::string& path) {
    const MappedFile& bytes = files_.try_emplace(path, path).first->second;
    return bytes.empty() ? nullptr : &bytes;
}

TTF_Font* SdlFonts::get(const std::string& path, int pixelSize) {
    const auto key = std::make_pair(path, pixelSize);
    if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* font = nullptr;
    if (TTF_WasInit()) {
        // The 1 lets SDL_ttf close the stream; the bytes under it stay with files_.
        if (const MappedFile* bytes = bytesOf(path))
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
        else TTF_SetError("cannot read the file");
    }
    if (!font) log("SdlFonts: cannot open '%s' at %d px: %s", path.c_str(), pixelSize, TTF_GetError());
    // A failure is stored as null too, so the next request returns at once without logging.
    fonts_[key].reset(font);
    return font;
}

} // namespace engine
