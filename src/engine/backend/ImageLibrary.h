// ImageLibrary — SDL_image's loader, for the image files the engine's own PNG reader leaves to it.
//
// The game's own images never need it (the reader reads every PNG), so SDL_image and
// its codecs are loaded when such a file is first met rather than before main. Loaded once for
// the process, by whichever thread asks first, it stays until the process ends.
#pragma once

#include <SDL_image.h>

#include <string>

namespace engine {

struct ImageLibrary {
    // the library's calls, or null when it cannot be loaded (loadError says why)
    static const ImageLibrary* load();
    static const std::string& loadError();

    decltype(&IMG_Load)                 loadImage;
};

} // namespace engine
