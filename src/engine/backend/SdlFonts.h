// SdlFonts — TrueType fonts through SDL_ttf, opened once per (file, pixel size); each file is mapped
// once and every size of it opens from those bytes (only the pages of the glyphs drawn are read).
#pragma once

#include "engine/store/MappedFile.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts {
public:
    // null (and a log line, once) when the file cannot be opened as a font
    TTF_Font*           get(const std::string& path, int pixelSize);
    void                clear() { fonts_.clear(); }

private:
    struct Close {
        void operator()(TTF_Font* font) const;
    };
    const MappedFile*   bytesOf(const std::string& path);   // null when it cannot be read

    std::map<std::string, MappedFile> files_;               // the fonts below read from these
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, Close>> fonts_;   // null entries: failed
};

} // namespace engine
